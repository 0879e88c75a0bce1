#pragma once

#include "platform/Rendering/Bitmap.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/Passes/MeshPainter.h"

namespace Platform {

/// Takes the pictures of models that screens show.
class PortraitPainter {
public:
    /// A square on a clear background. It may be called in the middle of another pass, whose state it keeps.
    Bitmap Paint(const Model& model, int size);

private:
    /// Not the world's, whose view must stay set.
    MeshPainter _meshes;
};

} // namespace Platform

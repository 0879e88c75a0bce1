#pragma once

#include "platform/Rendering/Drawn.h"
#include "platform/Rendering/Tinted.h"

namespace Platform {

/// While enabled, draws a rim of its colour around the meshes of its object and the objects below.
class Outline final : public Drawn<Outline, Tinted> {
public:
    /// In world units.
    float width = 0.06f;
};

} // namespace Platform

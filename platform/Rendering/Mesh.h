#pragma once

#include <span>

#include "platform/Core/Math.h"

namespace Platform {

/// Triangles merged from a model's shapes. Meshes are shared and live as long as the process.
class Mesh {
public:
    std::span<const Vector3> Vertices() const;
    const Bounds& GetBounds() const;
};

} // namespace Platform

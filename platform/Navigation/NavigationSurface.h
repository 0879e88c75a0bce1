#pragma once

#include "platform/Navigation/NavigationMesh.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

/// The floor that agents walk on: the solid colliders without a body on this object and below it, as they
/// stand when it is built. It counts while it is enabled.
class NavigationSurface final : public Component {
public:
    WalkerSize walker;

    /// A room that has been built before in this process costs nothing.
    void Build();
    /// Null until built.
    const NavigationMesh* Mesh() const { return _mesh.get(); }

    /// The enabled surface that has the point nearest to `point`, if that is within `maxDistance`.
    static NavigationSurface* Nearest(Vector3 point, float maxDistance);

private:
    std::shared_ptr<const NavigationMesh> _mesh;
};

/// Questions to all enabled surfaces.
namespace Navigation {

std::optional<Vector3> NearestPoint(Vector3 point, float maxDistance);
/// The corners of the meshes' polygons.
std::vector<Vector3> Vertices();

} // namespace Navigation

} // namespace Platform

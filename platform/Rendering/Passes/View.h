#pragma once

#include <array>

#include "platform/Rendering/Atmosphere.h"

namespace Platform {

class ShaderProgram;

/// One look at the world: from where, through what lens and in what light.
struct View {
    View(const Matrix4& worldToEye, const Matrix4& projection, int pixelHeight, const Ambience& light);

    Matrix4 viewProjection;
    Vector3 eye;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    /// Half the view's width and height, one unit ahead.
    Vector2 halfExtent;
    Ambience ambience;

    float Depth(Vector3 point) const { return glm::dot(point - eye, forward); }
    float PixelsPerUnit(Vector3 point) const;
    /// 1 in clear air, falling to 0 at the end of the fog.
    float Clearness(Vector3 point) const;
    /// False for a ball that is out of sight, lost in the fog or smaller than a pixel.
    bool Sees(Vector3 center, float radius) const;

    /// Gives the program in use the lens, the sky and the lights.
    void Apply(const ShaderProgram& program) const;

private:
    float _pixelsPerUnitAhead;
    /// Of the four sides, pointing out of the view.
    std::array<Vector3, 4> _sideNormals;
};

} // namespace Platform

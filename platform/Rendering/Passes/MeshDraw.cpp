/*
 * Condenses a mesh, its material and its transform into one draw record. The material decides the
 * kind, and the values that may differ within a batch go into the instance. The record holds
 * pointers, so mesh and material must outlive it.
 */
#include "platform/Rendering/Passes/MeshDraw.h"

namespace Platform {
namespace {

MeshDraw::Kind KindOf(const Material& material, float alpha) {
    using enum MeshDraw::Kind;
    if (material.shader == Shader::Liquid) return Liquid;
    if (material.shader == Shader::Additive) return Light;
    // An otherwise solid material with an alpha below 1 ends up here, and its pattern then plays
    // no part.
    if (material.shader == Shader::Transparent || alpha < 1.0f) return Glass;
    return material.pattern == Pattern::None ? Solid : Patterned;
}

} // namespace

MeshDraw::MeshDraw(const Mesh& drawn, const Material& shading, const Matrix4& toWorld, float viewDepth)
    : mesh(&drawn),
      material(&shading),
      depth(viewDepth),
      isMirrored(glm::determinant(glm::mat3(toWorld)) < 0.0f) {
    const Color color = shading.GetColor("_BaseColor");
    kind = KindOf(shading, color.a);
    const bool isUnlit = shading.shader == Shader::Unlit || kind == Kind::Light;
    instance = {.toWorldRows = glm::mat3x4(glm::transpose(toWorld)),
                .color = color.WithAlpha(Clamp01(color.a)),
                .glow = isUnlit ? 1.0f : shading.GetFloat("_Glow"),
                .flash = shading.GetFloat("_Flash"),
                .cover = kind == Kind::Light ? 0.0f : 1.0f};
}

MeshDraw MeshDraw::AsOutline(Color color, float width) const {
    MeshDraw outline = *this;
    outline.kind = Kind::Outline;
    outline.instance.color = color;
    outline.instance.glow = 1.0f;
    outline.instance.outlineWidth = width;
    return outline;
}

bool MeshDraw::BatchesWith(const MeshDraw& other) const {
    // Materials may differ within a batch, since colour and glow travel with each instance;
    // patterns and liquids also set uniforms, which hold for a whole call. So does the front face,
    // which mirroring flips.
    const bool hasOwnUniforms = kind == Kind::Patterned || kind == Kind::Liquid;
    return !hasOwnUniforms && kind == other.kind && mesh == other.mesh && isMirrored == other.isMirrored;
}

} // namespace Platform

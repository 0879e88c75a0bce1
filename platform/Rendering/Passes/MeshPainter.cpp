/*
 * Draws a list of mesh records with instanced calls. The instance data of the whole list goes into
 * one buffer, then each run of neighbours that can batch gets its render state and program from
 * Prepare and one call from DrawBatch. A mesh is uploaded when it is first drawn and found again
 * by its address, so it must not change or move afterwards. SetView has to come before drawing,
 * because the view is stored in the programs.
 */
#include "platform/Rendering/Passes/MeshPainter.h"

#include <map>
#include <tuple>

namespace Platform {
namespace {

using Kind = MeshDraw::Kind;

constexpr GLuint kFirstInstanceAttribute = 4;
// An instance is passed as whole Vector4s: three rows, the colour and four single floats make 5
// attributes, at locations 4 to 8. Its size must stay a multiple of a Vector4.
constexpr GLuint kInstanceAttributes = sizeof(MeshDraw::Instance) / sizeof(Vector4);
/// Vertices within one cell of this size are one corner.
constexpr float kWeldDistance = 0.001f;
constexpr float kChevronSlope = 0.6f;
constexpr Vector4 kDefaultPatternColor{1.0f, 1.0f, 1.0f, 0.6f};
/// So far above any mesh that a liquid is full.
constexpr Vector4 kBrimful{0.0f, 1000.0f, 0.0f, 0.0f};
constexpr float kSurfacePaleness = 0.35f;

template <class T>
void Fill(GLenum target, const GlBuffer& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

void Point(GLuint attribute, int floats, int stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

/// The faces that meet at a sharp corner get one normal there, so that they stay joined when pushed out.
std::vector<MeshVertex> Welded(std::span<const MeshVertex> vertices) {
    const auto cornerOf = [](const MeshVertex& vertex) {
        const Vector3 cell = vertex.position / kWeldDistance;
        return std::tuple(RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z));
    };
    std::map<std::tuple<int, int, int>, Vector3> normals;
    // Summing blends the faces: at a cube's corner the three axis normals add up to (1, 1, 1), so
    // each copy of the corner gets about 0.577 along each axis. The vertices keep their number and
    // order, so the mesh's indices still fit.
    for (const MeshVertex& vertex : vertices) normals[cornerOf(vertex)] += vertex.normal;

    std::vector<MeshVertex> welded(vertices.begin(), vertices.end());
    for (MeshVertex& vertex : welded) {
        // Back to back, two faces cancel out.
        const Vector3 shared = Normalized(normals[cornerOf(vertex)]);
        if (shared != Vector3()) vertex.normal = shared;
    }
    return welded;
}

void SetPattern(const ShaderProgram& program, const Material& material) {
    program.Set("uPattern", Vector3(material.GetVector("_Tiling", Vector4(1.0f)).x,
                                    glm::fract(material.GetTextureOffset("_BaseMap").x),
                                    material.pattern == Pattern::Chevrons ? kChevronSlope : 0.0f));
    program.Set("uSecondColor", material.GetVector("_PatternColor", kDefaultPatternColor));
}

void SetLevel(const ShaderProgram& program, const MeshDraw& draw) {
    const Material& material = *draw.material;
    const Vector3 origin = Vector4(0.0f, 0.0f, 0.0f, 1.0f) * draw.instance.toWorldRows;
    const Vector3 onSurface = origin + Vector3(material.GetVector("_FillAmount", kBrimful));
    const Vector3 normal(material.GetFloat("_WobbleX"), 1.0f, material.GetFloat("_WobbleZ"));
    // A plane in world space, positive above the surface. With the origin at height 2, a fill of
    // 0.5 and no wobble it is (0, 1, 0, -2.5), which is zero at height 2.5. The normal's y stays
    // 1, so a wobble of 0.1 tilts the surface by 0.1 per unit.
    program.Set("uLevel", Vector4(normal, -glm::dot(normal, onSurface)));

    // The first vertex speaks for the whole mesh, which therefore needs at least one.
    const Color body = draw.instance.color * draw.mesh->ShadedVertices().front().color;
    const Color pale = Lerp(body, kWhite, kSurfacePaleness);
    program.Set("uSecondColor", material.GetVector("_TopColor", {pale.r, pale.g, pale.b, 1.0f}));
}

} // namespace

MeshPainter::Uploaded::Uploaded(const Mesh& mesh, bool isHull) {
    // Must be bound before the buffers are filled, because the vertex array records the index
    // buffer and the attribute pointers set while it is bound.
    glBindVertexArray(layout.Name());
    if (isHull) {
        Fill<MeshVertex>(GL_ARRAY_BUFFER, vertices, Welded(mesh.ShadedVertices()), GL_STATIC_DRAW);
    } else {
        Fill(GL_ARRAY_BUFFER, vertices, mesh.ShadedVertices(), GL_STATIC_DRAW);
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.Indices(), GL_STATIC_DRAW);
    Point(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Point(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Point(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    Point(3, 2, sizeof(MeshVertex), offsetof(MeshVertex, glow));
    for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
}

void MeshPainter::SetView(const View& view) {
    for (const ShaderProgram* program : {&_solid, &_patterned, &_liquid, &_outline, &_blended}) {
        program->Use();
        view.Apply(*program);
    }
}

void MeshPainter::DrawInAnyOrder(std::vector<MeshDraw>& draws, DrawStats& stats) {
    std::unordered_map<const Mesh*, float> nearest;
    for (const MeshDraw& draw : draws) {
        float& depth = nearest.try_emplace(draw.mesh, draw.depth).first->second;
        depth = std::min(depth, draw.depth);
    }
    // Each mesh is ranked by its nearest copy, so its copies stay together: with A at 5 and 20 and
    // B at 10, the order is A, A, B. Within a kind this runs from near to far, so see-through
    // draws that must blend from far to near should go straight to Draw.
    std::ranges::sort(draws, {}, [&](const MeshDraw& draw) {
        return std::tuple(draw.kind, nearest[draw.mesh], draw.mesh, draw.isMirrored, draw.depth);
    });
    Draw(draws, stats);
}

void MeshPainter::Draw(std::span<const MeshDraw> draws, DrawStats& stats) {
    _instances.clear();
    for (const MeshDraw& draw : draws) _instances.push_back(draw.instance);
    if (!draws.empty())
        Fill<MeshDraw::Instance>(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);

    for (std::size_t first = 0, end = 0; first < draws.size(); first = end) {
        // Only neighbours are joined, so the given order is kept. Instances lie in the buffer in
        // the order of the draws, which makes `first` the batch's place in it too.
        for (end = first + 1; end < draws.size() && draws[first].BatchesWith(draws[end]);) ++end;
        Prepare(draws[first]);
        DrawBatch(draws[first], first, static_cast<int>(end - first), stats);
    }
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
}

void MeshPainter::Prepare(const MeshDraw& draw) const {
    Switch(GL_BLEND, draw.IsSeenThrough());
    Switch(GL_CULL_FACE, draw.kind != Kind::Liquid);
    glDepthMask(!draw.IsSeenThrough());
    glFrontFace(draw.isMirrored ? GL_CCW : GL_CW);
    // An outline shows only the far side of its swollen hull, which the mesh itself covers except
    // around the rim.
    glCullFace(draw.kind == Kind::Outline ? GL_FRONT : GL_BACK);
    switch (draw.kind) {
        case Kind::Solid: _solid.Use(); break;
        case Kind::Patterned:
            _patterned.Use();
            SetPattern(_patterned, *draw.material);
            break;
        case Kind::Liquid:
            _liquid.Use();
            SetLevel(_liquid, draw);
            break;
        case Kind::Outline: _outline.Use(); break;
        case Kind::Glass:
        case Kind::Light: _blended.Use(); break;
    }
}

void MeshPainter::DrawBatch(const MeshDraw& draw, std::size_t firstInstance, int count, DrawStats& stats) {
    const Mesh& mesh = *draw.mesh;
    const bool isHull = draw.kind == Kind::Outline;
    glBindVertexArray(
        (isHull ? _hulls : _uploaded).try_emplace(&mesh, mesh, isHull).first->second.layout.Name());
    // Comes after the lookup above, because uploading a new mesh leaves that mesh's vertex buffer
    // bound, and Point reads from whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        // The draw call takes no first instance, so the pointers start at the batch instead. With
        // 80 bytes an instance, the second attribute of a batch that starts at instance 2 begins
        // at 160 + 16 = 176.
        Point(kFirstInstanceAttribute + i, 4, sizeof(MeshDraw::Instance),
              firstInstance * sizeof(MeshDraw::Instance) + i * sizeof(Vector4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.TriangleCount() * 3, GL_UNSIGNED_INT, nullptr, count);
    stats.Count(mesh.TriangleCount() * count);
}

} // namespace Platform

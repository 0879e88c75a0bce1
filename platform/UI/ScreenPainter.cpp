/*
 * Turns the elements on the screens into quads and sends them to OpenGL in batches. `Draw` first
 * fills `_mesh` from all elements and only then issues draw calls, so layers can still join
 * earlier batches or be dropped. Within an element the image comes first, then the label, then the
 * particles; immediate labels go last, over everything. Geometry is worked out in the element's
 * own space, while most measures for the shader are scaled to screen pixels. An opaque element
 * that fills the screen discards what was gathered before it.
 */
#include "platform/UI/ScreenPainter.h"

#include "platform/Engine/Application.h"
#include "platform/Time/Time.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/ImmediateLabel.h"
#include "platform/UI/Label.h"
#include "platform/UI/ParticleImage.h"

namespace Platform {
namespace {

// Images, labels and whole elements with less alpha than this are skipped.
constexpr float kLeastOpacity = 0.004f;
constexpr Color kShadowColor = Color::Hex(0x120A2A, 0.38f);
/// Reference pixels beyond its rectangle in which an element may still draw.
constexpr float kOverhang = 32.0f;
/// A shape with more plain face than this, in square reference pixels, has that drawn by the flat brush.
constexpr float kLargeFace = 30000.0f;
/// How far down from a face's top its gloss may reach.
constexpr float kGlossDepth = 4.0f;

/// A shine crosses in the first share of each period. At `kNoShine` the band is far away.
constexpr double kShinePeriod = 2.6;
// With a period of 2.6 seconds the crossing takes 0.78, and the band stays outside for the rest.
constexpr float kShineShare = 0.3f;
constexpr float kShineHalfWidth = 22.0f;
constexpr float kShineSlant = 0.45f;
constexpr float kNoShine = 100.0f;

/// A text's outline hangs this share of its width low, which reads as a shadow.
constexpr float kOutlineDrop = 0.4f;
// The field's value on a letter's edge. Outlines use a lower one, which lies further out.
constexpr float kGlyphEdge = 0.5f;
/// The distance field's change over one em.
constexpr float kFieldPerEm = 0.5f / FontAtlas::kSpread;

// Also builds a rectangle around a centre, when `rect` has no size and `margin` is half of the
// size wanted.
Rect Grown(const Rect& rect, Vector2 margin) {
    return {rect.position - margin, rect.size + 2.0f * margin};
}

Rect Between(Vector2 low, Vector2 high) {
    return {low, high - low};
}

/// The point that is to `to` what `point` is to `from`.
Vector2 Remap(Vector2 point, const Rect& from, const Rect& to) {
    // Divides by the size of `from`, so neither side may be zero. The callers here run it on
    // corners from `ScreenMesh::Add`, which skips empty rectangles.
    return to.position + (point - from.position) / from.size * to.size;
}

/// The same formula as in Screen.frag: a little lighter and cooler than true grey.
Color Greyed(Color color, float amount) {
    // White has a light of 0.85 and the full lift of 0.15, which gives 0.97, 0.97 and 1.03. Black
    // has no lift and stays black.
    const float light = 0.85f * (0.3f * color.r + 0.55f * color.g + 0.15f * color.b);
    const float lift = std::min(light, 0.15f);
    return Lerp(color, Color{light + lift * 0.8f, light + lift * 0.8f, light + lift * 1.2f, color.a}, amount);
}

/// Screen pixels for each of the element's own.
float PixelScale(const Element& element) {
    // The determinant is the change in area, so its root is the mean scale: 2 across and 8 up give
    // 4. Turning does not change it, and a mirrored basis counts the same.
    return std::sqrt(std::abs(glm::determinant(element.basis)));
}

/// Sets one image into the mesh.
class ImageSketch {
public:
    // Keeps references to the image, the element and the mesh, so it must not outlive them.
    // `_rect` is a copy because `DrawPicture` may shrink it. The stronger of the image's and the
    // group's grey wins.
    ImageSketch(const Image& image, const Element& element, ScreenMesh& mesh)
        : _image(image),
          _element(element),
          _mesh(mesh),
          _rect(element.rect),
          _color(image.color * element.tint),
          _grayscale(std::max(image.grayscale, element.grayscale)),
          _fill(Clamp01(image.fillAmount)),
          _pixels(PixelScale(element)) {}

    void Draw(SpriteAtlas& sprites) {
        // An empty rectangle has to stop here, since `VertexAt` divides by the height.
        if (!(_fill > 0.0f) || _color.a < kLeastOpacity || _rect.size.x * _rect.size.y <= 0.0f) return;
        if (_image.sprite) {
            DrawPicture(sprites);
        } else {
            DrawShape();
        }
    }

private:
    /// Calls `add` for each convex piece of the filled share.
    template <class Add>
    void Layer(const Rect& bounds, Brush brush, unsigned texture, Add add) {
        // `Begin` clears the cuts, so those for the fill can only follow it.
        _mesh.Begin(_element, bounds, brush, texture);
        if (_fill < 1.0f && _image.fillMethod != FillMethod::Radial) {
            const Vector2 axis = _image.fillMethod == FillMethod::Horizontal ? Vector2(1, 0) : Vector2(0, 1);
            // Keeps the points up to the filled share: a width of 200 that starts at -100 and is
            // filled to 0.25 is cut at -50.
            _mesh.Cut({-axis, -glm::dot(axis, _rect.position + _rect.size * _fill)});
        } else if (_fill < 1.0f) {
            const auto cutThroughCentre = [&](Vector2 normal) {
                _mesh.Cut({normal, glm::dot(normal, _rect.Center())});
            };
            // A radial fill starts at the top and runs clockwise, so the right half comes first.
            cutThroughCentre({1.0f, 0.0f});
            // Cuts leave only convex pieces, and more than half a disc is not convex. So the right
            // half is added whole, and a second layer takes the rest from the left half. `add` may
            // therefore run twice.
            if (_fill > 0.5f) {
                add();
                _mesh.Begin(_element, bounds, brush, texture);
                cutThroughCentre({-1.0f, 0.0f});
            }
            // At 0.25 the normal is (0, 1), which leaves the upper right quarter. At 0.75 it is
            // (0, -1), which leaves the lower left quarter beside the full right half.
            cutThroughCentre({-std::cos(_fill * 2.0f * kPi), std::sin(_fill * 2.0f * kPi)});
        }
        add();
    }

    ScreenVertex VertexAt(Vector2 point) const {
        // 0 at the bottom and 1 at the top of the whole image, even for a slice or a strip, so
        // that the shading runs on across the pieces.
        const float height = (point.y - _rect.position.y) / _rect.size.y;
        return {.color = _color * Lerp(_image.shape.shade, kWhite, height), .shine = ShineAt(point)};
    }

    /// The distance from the band's middle, in half widths.
    float ShineAt(Vector2 point) const {
        if (!_image.shines || _grayscale > 0.0f) return kNoShine;
        // The remainder is taken in double precision, since a growing clock would lose its small
        // steps in a float.
        const float progress =
            static_cast<float>(std::fmod(Time::RealNow() / kShinePeriod, 1.0)) / kShineShare;
        // Half the rectangle's extent along the slanted direction, plus half the band. At progress
        // 0 and 1 the band is thus just outside opposite corners.
        const float reach = (_rect.size.x + _rect.size.y * kShineSlant) * 0.5f + kShineHalfWidth;
        const float along = glm::dot(point - _rect.Center(), Vector2(1.0f, -kShineSlant));
        // Progress 0 puts the band's middle at -reach, 0.5 at the centre and 1 at +reach; beyond 1
        // it moves further away. The result is linear in `point`, so blending it between vertices
        // stays exact.
        return (along - reach * (2.0f * progress - 1.0f)) / kShineHalfWidth;
    }

    void DrawPicture(SpriteAtlas& sprites) {
        const Vector2 own = sprites.SizeOf(_image.sprite);
        const bool isTiled = _image.tileSize > 0.0f;
        const bool isSliced = !isTiled && _image.slice > 0.0f;
        Rect uv = _image.uvRect;
        // A uv beyond 0 to 1 would leave the sprite's own region in the texture, so such images
        // need a repeating one. Tiling takes precedence over slicing.
        const bool repeats = isTiled || !Rect{Vector2(0.0f), Vector2(1.0f)}.Contains(uv.position) ||
                             uv.Max().x > 1.0f || uv.Max().y > 1.0f;
        if (isTiled) {
            // A width of 300 with tiles of 100 gives a uv width of 3, so three repeats.
            uv.size = _rect.size / _image.tileSize;
        } else if (_image.keepsAspect && !isSliced && !repeats) {
            const Vector2 shown = own * uv.size;
            const Vector2 fit = _rect.size / shown;
            // A picture of 200 by 100 in a square of 100 has the fits 0.5 and 1; the smaller gives
            // 100 by 50 around the same centre. `_rect` itself changes, so the fill and the
            // shading follow the picture that is shown.
            _rect = Grown({_rect.Center(), {}}, shown * std::min(fit.x, fit.y) * 0.5f);
        }

        // Painted for its size at rest, so that it is not painted again and again while it pops or pulses.
        const float resting = Canvas::ScaleFactor();
        // With a resting scale of 2, a swell to 2.5 still uses the picture painted for 2, and one
        // to 3 gets its own. An element below its resting scale keeps the resting size.
        const float pixels = _pixels > resting * 1.3f ? _pixels : resting;
        // The size at which the whole sprite would appear, though only part of it may show. A
        // slice of 0.25 drawn 20 wide means 80 for the whole; a uv width of 0.5 across 100 means
        // 200.
        const Vector2 whole = isSliced ? Vector2(_image.sliceSize / _image.slice) : _rect.size / uv.size;
        const SpriteRegion region = repeats ? sprites.FindRepeating(_image.sprite, whole * pixels)
                                            : sprites.Find(_image.sprite, whole * pixels);
        // From shares of the sprite to shares of the texture that holds it.
        uv = {region.uv.position + uv.position * region.uv.size, uv.size * region.uv.size};
        Layer(_rect, Brush::Picture, region.texture,
              [&] { isSliced ? AddSlices(uv) : AddPicture(_rect, uv); });
    }

    void AddPicture(const Rect& area, const Rect& uv) {
        _mesh.Add(area, [&](Vector2 point) {
            ScreenVertex vertex = VertexAt(point);
            vertex.point = Remap(point, area, uv);
            // The texture's colour is known only in the shader, so a picture is greyed there,
            // whereas flat faces, shapes and text are greyed at their vertices.
            vertex.style.x = _grayscale;
            return vertex;
        });
    }

    void AddSlices(const Rect& uv) {
        // Four lines on each axis bound three cells, with row 0 at the bottom. The same split
        // serves the rectangle and the uv, so corners keep their size and the cells between them
        // stretch.
        const auto cell = [](const Rect& whole, Vector2 edge, int column, int row) {
            const Vector2 lines[] = {whole.position, whole.position + edge, whole.Max() - edge, whole.Max()};
            return Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
        };
        // Corners may not cross: in a width of 30, a slice size of 20 becomes 15, and the middle
        // column is empty and adds nothing.
        const Vector2 edge = glm::min(_rect.size * 0.5f, _image.sliceSize);
        for (int i = 0; i < 9; ++i) {
            AddPicture(cell(_rect, edge, i % 3, i / 3), cell(uv, uv.size * _image.slice, i % 3, i / 3));
        }
    }

    void DrawShape() {
        const Shape& shape = _image.shape;
        Rect body = _rect;
        // Sinking takes height from the top, and below the same amount from the lip, so the face
        // only moves down. With height 60, lip 6 and sink 4 the body is 56, the lip 2, and the
        // face keeps its 54.
        body.size.y -= shape.sink;
        const float radius = std::min({shape.cornerRadius, body.size.x * 0.5f, body.size.y * 0.5f});
        if (_fill < 1.0f && _image.fillMethod != FillMethod::Radial) {
            // A bar keeps its rounded end as it fills.
            const int axis = static_cast<int>(_image.fillMethod);
            // The cast uses the fill method's number as an axis, so `Horizontal` must be 0 and
            // `Vertical` 1. With width 200, radius 10 and fill 0.05 the body stays 20 wide, and
            // the cut in `Layer` shows its first 10.
            body.size[axis] = std::max(body.size[axis] * _fill, 2.0f * radius);
        }
        // With no rounding, border, lip, shadow or shine, the flat brush does the whole job.
        if (radius <= 0.0f && shape.borderWidth <= 0.0f && shape.lip <= 0.0f && shape.shadow <= 0.0f &&
            !_image.shines) {
            Layer(body, Brush::Flat, 0, [&] { AddFlat(body); });
            return;
        }

        const float rim = std::max(radius, shape.borderWidth) + kGlossDepth;
        // The part that the corners, the border, the gloss at the top and the lip at the bottom do
        // not reach. A body of 400 by 200 with radius 20 and no lip has a face of 352 by 152,
        // which is large enough.
        Rect face = Between(body.position + Vector2(rim, rim + shape.lip), body.Max() - rim);
        // The width is tested by itself because two negative sides would multiply to a positive
        // area. The flat brush gets no shine, so a shining image has no separate face. An empty
        // face means that there is no hole.
        if (face.size.x <= 0.0f || face.size.x * face.size.y < kLargeFace || _image.shines) face = {};
        // The shadow is the first layer, so that the shape is painted over it, and it leaves out
        // the face, which would cover it.
        if (shape.shadow > 0.0f) DrawShadow(body, radius, face);

        // One screen pixel more on each side, whatever the element's scale.
        const Rect bounds = Grown(body, Vector2(1.0f / _pixels));
        const Vector4 box = Vector4(body.size * 0.5f, radius, shape.borderWidth) * _pixels;
        const Vector4 style{(shape.lip - shape.sink) * _pixels, shape.gloss, kGlossDepth * 0.75f * _pixels,
                            1.0f};
        // The border fades with the group here and with the image's own alpha below, but does not
        // take on the image's colour.
        const Color border = Greyed(shape.borderColor * _element.tint, _grayscale);
        if (face.size.x > 0.0f) Layer(face, Brush::Flat, 0, [&] { AddFlat(face); });
        Layer(bounds, Brush::Shape, 0, [&] {
            AddAround(bounds, face, [&](Vector2 point) {
                const ScreenVertex plain = VertexAt(point);
                const Color color = Greyed(plain.color, _grayscale);
                return ScreenVertex{
                    {},
                    (point - body.Center()) * _pixels,
                    color,
                    style,
                    box,
                    shape.borderWidth > 0.0f ? border.WithAlpha(border.a * _image.color.a) : color,
                    plain.shine};
            });
        });
    }

    void DrawShadow(Rect body, float radius, const Rect& hidden) {
        const float blur = _image.shape.shadow;
        // A shadow of 12 moves down by 6 and grows by 9, so it reaches 15 below the body and 3
        // above it.
        body.position.y -= blur * 0.5f;
        const Rect bounds = Grown(body, Vector2(blur * 0.75f));
        // The squared alpha makes the shadow fade faster than its image: at half opacity it has a
        // quarter of its strength.
        const Color color = kShadowColor.WithAlpha(kShadowColor.a * _color.a * _color.a);
        const Vector4 box = Vector4(body.size * 0.5f, radius, 0.0f) * _pixels;
        const Vector4 style{0.0f, 0.0f, 0.0f, 1.0f / (1.5f * blur * _pixels)};
        Layer(bounds, Brush::Shape, 0, [&] {
            AddAround(bounds, hidden, [&](Vector2 point) {
                return ScreenVertex{{},      (point - body.Center()) * _pixels, color, style, box, color,
                                    kNoShine};
            });
        });
    }

    void AddFlat(const Rect& area) {
        _mesh.Add(area, [&](Vector2 point) {
            return ScreenVertex{.color = Greyed(VertexAt(point).color, _grayscale)};
        });
    }

    /// All of `area` but a hole in it, which may be empty.
    template <class VertexFor>
    void AddAround(const Rect& area, const Rect& hole, VertexFor vertexAt) {
        // Without a hole the area is one quad. Otherwise the strips below and above take the full
        // width and the two at the sides just the hole's height, so nothing translucent is laid
        // down twice.
        if (hole.size.x <= 0.0f) return _mesh.Add(area, vertexAt);
        _mesh.Add(Between(area.position, {area.Max().x, hole.position.y}), vertexAt);
        _mesh.Add(Between({area.position.x, hole.Max().y}, area.Max()), vertexAt);
        _mesh.Add(Between({area.position.x, hole.position.y}, {hole.position.x, hole.Max().y}), vertexAt);
        _mesh.Add(Between({hole.Max().x, hole.position.y}, {area.Max().x, hole.Max().y}), vertexAt);
    }

    const Image& _image;
    const Element& _element;
    ScreenMesh& _mesh;
    Rect _rect;
    Color _color;
    float _grayscale;
    float _fill;
    float _pixels;
};

// The layout is measured in ems, so multiplying by the fitted font size brings it into the
// element's space.
void DrawLabel(const Label& label, const Element& element, ScreenMesh& mesh) {
    const Color color = label.color * element.tint;
    if (color.a < kLeastOpacity || label.Text().empty()) return;
    const Label::Fitted& fitted = label.FitInto(element.rect.size);
    const TextLayout& layout = fitted.layout;
    const float em = fitted.fontSize;
    if (!(em > 0.0f)) return;

    // The alignment's number becomes a share of the width: 0 is left, 1 the middle and 2 right.
    // The same share is taken off the block, so right-aligned text ends at the right edge.
    // Vertically the text is always centred.
    const Vector2 share{static_cast<float>(label.alignment) * 0.5f, 0.5f};
    const Vector2 origin = element.rect.position + element.rect.size * share;
    const Rect block{origin - layout.size * em * share, layout.size * em};
    mesh.Begin(element, Grown(block, Vector2(FontAtlas::kSpread * em)), Brush::Text);

    // Screen pixels for one unit of the distance field. A field difference times this is a
    // distance in screen pixels, so edges can stay equally crisp at every font size.
    const float sharpness = em * PixelScale(element) / kFieldPerEm;
    const auto addGlyphs = [&](float width, auto colorOf) {
        // A width in ems lowers the threshold and so fattens the letter; 0 gives the plain one.
        const Vector4 style{kGlyphEdge - width * kFieldPerEm, sharpness, 0.0f, 0.0f};
        const Vector2 start = origin - Vector2(0.0f, width * kOutlineDrop * em);
        for (const GlyphQuad& glyph : layout.glyphs) {
            const Rect area{start + glyph.area.position * em, glyph.area.size * em};
            const Color ink = Greyed(colorOf(glyph), element.grayscale);
            mesh.Add(area, [&](Vector2 point) {
                return ScreenVertex{{}, Remap(point, area, glyph.uv), ink, style};
            });
        }
    };
    // All outlines go first, so that none covers the letter beside it.
    if (label.outlineWidth > 0.0f) {
        // Squared like the shadow's alpha, so a fading label loses its outline sooner than its
        // letters.
        const Color outline = label.outlineColor.WithAlpha(label.outlineColor.a * color.a * color.a);
        // At the cap of 0.8 of the spread the threshold is 0.5 - 0.4 = 0.1, still above the
        // field's zero.
        addGlyphs(std::min(label.outlineWidth, FontAtlas::kSpread * 0.8f),
                  [&](const GlyphQuad&) { return outline; });
    }
    addGlyphs(0.0f, [&](const GlyphQuad& glyph) {
        // A glyph's own colour replaces the label's, but still fades with the label's alpha and
        // takes the element's tint.
        return glyph.color ? glyph.color->WithAlpha(glyph.color->a * label.color.a) * element.tint : color;
    });
}

// Takes the element by value, because its clip, basis and origin are replaced for the particles;
// its tint still applies.
void DrawParticles(const ParticleImage& emitter, Element element, ScreenMesh& mesh, SpriteAtlas& sprites) {
    const float pixels = Canvas::ScaleFactor();
    // Looked up once at the nominal size. All particles share the region's texture, so their
    // layers can join one batch.
    const SpriteRegion region = sprites.Find(emitter.sprite, Vector2(emitter.size * pixels));
    const Rect area{Vector2(-0.5f), Vector2(1.0f)};
    // The whole canvas takes the place of the element's clip, so no mask cuts the particles.
    element.clip = {{}, Canvas::Size() * pixels};
    for (const ParticleImage::Particle& particle : emitter.Particles()) {
        const float angle = glm::radians(particle.degrees);
        const Vector2 right = Vector2(std::cos(angle), std::sin(angle)) * particle.size * pixels;
        // The unit square's right and up become the columns, up being right turned by 90 degrees.
        // A size of 40 at scale 2 without a turn gives (80, 0) and (0, 80).
        element.basis = glm::mat2(right, Vector2(-right.y, right.x));
        element.origin = particle.position * pixels;
        mesh.Begin(element, area, Brush::Picture, region.texture);
        mesh.Add(area, [&](Vector2 point) {
            return ScreenVertex{.point = Remap(point, area, region.uv),
                                .color = particle.color * element.tint,
                                .shine = kNoShine};
        });
    }
}

// Decides whether earlier layers, or the world, may be left out, so a wrong yes would lose
// something that can be seen.
bool HidesAllBelow(const Element& element) {
    const bool isUpright = element.basis[0].y == 0.0f && element.basis[1].x == 0.0f;
    // A turned element could have a surrounding box that fills the screen while its corners leave
    // gaps, so it does not count. Half a pixel of slack absorbs rounding.
    if (!isUpright || glm::any(glm::lessThan(element.VisibleRect().size, Screen::Size() - 0.5f)))
        return false;
    const auto* image = element.object->FindEnabled<Image>();
    if (!image || image->sprite || image->fillAmount < 1.0f) return false;
    const Shape& shape = image->shape;
    return shape.cornerRadius <= 0.0f && shape.borderWidth <= 0.0f &&
           (image->color * shape.shade * element.tint).a >= 1.0f;
}

void DrawElement(const Element& element, ScreenMesh& mesh, SpriteAtlas& sprites) {
    // What was gathered so far would be painted over completely, so it is dropped.
    if (HidesAllBelow(element)) mesh.Clear();
    if (element.tint.a < kLeastOpacity) return;
    Element reach = element;
    // Widened for this test alone: an element just outside its clip may still show a shadow or an
    // outline. Drawing uses the original rectangle.
    reach.rect = Grown(element.rect, Vector2(kOverhang));
    const Vector2 shown = reach.VisibleRect().size;
    if (!(shown.x > 0.0f && shown.y > 0.0f)) return;

    const SceneObject& object = *element.object;
    if (const auto* image = object.FindEnabled<Image>()) {
        ImageSketch(*image, element, mesh).Draw(sprites);
    }
    if (const auto* label = object.FindEnabled<Label>()) DrawLabel(*label, element, mesh);
    // No test for enabled is needed, since an emitter drops its flights when it is disabled and
    // then is not playing.
    if (const auto* emitter = object.Find<ParticleImage>(); emitter && emitter->IsPlaying()) {
        DrawParticles(*emitter, element, mesh, sprites);
    }
}

void DrawImmediate(const ImmediateLabel& shown, Vector2 viewSize, ScreenMesh& mesh) {
    Label label;
    label.SetText(shown.text);
    label.fontSize = shown.fontSize;
    label.alignment = TextAlignment::Left;
    // On a view that is narrower than the area, the text shrinks and keeps its margin on both sides.
    const float width = std::min(shown.area.size.x, viewSize.x - 2.0f * shown.area.position.x);
    if (width <= 0.0f) return;
    const Vector2 size{width, shown.fontSize * label.FitInto({width, shown.area.size.y}).layout.size.y};
    // The area is counted from the view's top, while y points up. In a view 1080 high, text 30
    // high placed at 20 has its bottom at 1030.
    const Vector2 corner{shown.area.position.x, viewSize.y - shown.area.position.y - size.y};
    DrawLabel(label, {.rect = {corner, size}, .clip = {{}, viewSize}}, mesh);
}

} // namespace

// The programs stand in the order of `Brush`, which `Draw` uses as their index. The numbers for
// `_quads` are the floats in each field of `ScreenVertex`, in order, so a change to that struct
// has to be repeated here.
ScreenPainter::ScreenPainter()
    : _programs{ShaderProgram("Screen", "FLAT"), ShaderProgram("Screen", "SHAPE"),
                ShaderProgram("Screen", "PICTURE"), ShaderProgram("Screen", "TEXT")},
      _quads{2, 2, 4, 4, 4, 4, 1} {}

bool ScreenPainter::HidesWorld() {
    bool isHidden = false;
    // The same test as in `DrawElement`, so both agree on which elements cover everything.
    Element::ForEach([&](const Element& element) { isHidden = isHidden || HidesAllBelow(element); });
    return isHidden;
}

void ScreenPainter::Draw(DrawContext& context) {
    const Vector2 viewSize = context.viewSize;
    _mesh.Clear();
    Element::ForEach([&](const Element& element) { DrawElement(element, _mesh, context.sprites); });
    for (const ImmediateLabel& label : ImmediateLabel::Shown()) DrawImmediate(label, viewSize, _mesh);

    glEnable(GL_BLEND);
    // This blending expects colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Batches go out in the order in which they were made, since a later one may cover an earlier
    // one.
    for (const ScreenMesh::Batch& batch : _mesh.Batches()) {
        const ShaderProgram& program = _programs[static_cast<std::size_t>(batch.brush)];
        program.Use();
        program.Set("uViewSize", viewSize);
        if (batch.brush == Brush::Text) context.font.Bind();
        if (batch.brush == Brush::Picture) glBindTexture(GL_TEXTURE_2D, batch.texture);
        _quads.Draw(batch.vertices, context.stats);
    }
}

} // namespace Platform

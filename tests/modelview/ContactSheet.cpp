/*
 * Draws subjects one at a time into square cells and joins the cells into one bitmap. The
 * constructor starts an offscreen engine with a scene whose camera and caption serve every
 * picture. The Add functions put a new subject in that scene, work out its centre and radius, and
 * hand them to Photograph, which aims the camera and appends a cell. Compose lays the cells out in
 * the order they were added.
 */
#include "tests/modelview/ContactSheet.h"

#include <fmt/format.h>

#include "platform/Cameras/Camera.h"
#include "platform/Rendering/Atmosphere.h"
#include "platform/Rendering/Model.h"
#include "platform/Rendering/ParticleSystem.h"
#include "platform/Rendering/WorldSprite.h"
#include "platform/Rendering/WorldText.h"
#include "platform/Scene/Scenes.h"

namespace Testing {
namespace {

constexpr float kFieldOfView = 30.0f;
/// In radii of the subject.
constexpr float kEyeDistance = 4.3f;
constexpr float kFrame = 1.0f / 60.0f;
/// An effect that never ends is watched for this long, and a trail moves at this speed.
constexpr double kLongestEffect = 2.0;
constexpr float kTrailSpeed = 12.0f;
// Fractions of an effect's length. They must rise, because a run only moves forward from one to
// the next, and together they fill one row of four cells.
constexpr float kEffectMoments[] = {0.08f, 0.25f, 0.5f, 0.75f};

Ambience Backdrop() {
    Ambience backdrop;
    backdrop.zenithColor = backdrop.skyColor = backdrop.horizonColor = Color::Hex(0x8C7FB8);
    backdrop.valleyColor = Color::Hex(0x675A98);
    backdrop.sunColor = backdrop.starColor = backdrop.cloudColor = kClear;
    backdrop.fogStart = 1e5f;
    backdrop.fogEnd = 2e5f;
    backdrop.mistTop = -1e5f;
    backdrop.mistBottom = -2e5f;
    return backdrop;
}

Bounds Around(const std::vector<Vector3>& points) {
    Bounds bounds = points.empty() ? Bounds() : Bounds{points[0], points[0]};
    for (const Vector3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

float Reach(const std::vector<Vector3>& points, Vector3 center) {
    // The floor keeps the camera distance, and the clipping planes taken from it, above zero when
    // there are no points or just one.
    float reach = 0.1f;
    for (const Vector3& point : points) reach = std::max(reach, glm::distance(point, center));
    return reach;
}

std::vector<Vector3> VerticesOf(const SceneObject& model) {
    std::vector<Vector3> points;
    for (const MeshRenderer* renderer : model.FindAllInChildren<MeshRenderer>()) {
        for (const Vector3& vertex : renderer->mesh->Vertices()) {
            points.push_back(renderer->Object().TransformPoint(vertex));
        }
    }
    return points;
}

} // namespace

// The temporary folder is declared before the engine, which takes its path as data folder. The
// scene is registered before the engine starts, and building it fills in _camera, which Photograph
// relies on.
ContactSheet::ContactSheet(const SheetOptions& options)
    : _options(options),
      _engine({.dataFolder = _folder.Path()}),
      _window({.size = PixelSize{options.cellPixels, options.cellPixels}, .isOffscreen = true}),
      _hasRowsOfFour(options.showsFourSides) {
    Screen::Resize(options.cellPixels, options.cellPixels);
    Scenes::Register("Studio", [this](SceneObject& root) {
        root.AddChild("Backdrop").Add<Atmosphere>(Backdrop());
        _camera = root.AddChild("Camera");
        _camera->Add<Camera>().fieldOfView = kFieldOfView;
        auto& caption = _camera->AddChild("Caption").Add<WorldText>();
        caption.fontSize = 0.03f;
        caption.maxWidth = 0.5f;
        caption.isOnTop = true;
    });
    _engine.Start({});
}

void ContactSheet::AddModel(const std::string& name) {
    SceneObject& model = Platform::AddModel(NewSubject(), name);
    const auto renderers = model.FindAllInChildren<MeshRenderer>();
    int triangles = 0;
    for (const MeshRenderer* renderer : renderers) triangles += renderer->mesh->TriangleCount();
    const Bounds bounds = Around(VerticesOf(model));
    fmt::print(
        "{:<28} {:>5} triangles {:>2} draw calls   x {:.2f}..{:.2f}  y {:.2f}..{:.2f}  z {:.2f}..{:.2f}\n",
        name, triangles, renderers.size(), bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y,
        bounds.min.z, bounds.max.z);

    // Measures again after each turn, since the box and so its centre change with the angle.
    const auto photograph = [&](float turn, float pitch, const std::string& caption) {
        model.SetLocalEulerAngles({0.0f, turn, 0.0f});
        const std::vector<Vector3> points = VerticesOf(model);
        const Vector3 center = Around(points).Center();
        Photograph(center, Reach(points, center), pitch, caption);
    };
    photograph(_options.turn, _options.pitch, fmt::format("{} ({})", name, triangles));
    if (!_options.showsFourSides) return;
    photograph(90.0f, 0.0f, "from +x");
    photograph(180.0f + _options.turn, _options.pitch, "from +z");
    photograph(0.0f, 89.0f, "from above");
}

// Plays the effect twice, each time with a new subject. The first run only measures, and the
// second is photographed with that one radius, so its cells share a scale.
void ContactSheet::AddEffect(const std::string& name) {
    const ParticleEffect& effect = ParticleEffect::Load(name);
    const bool isTrail =
        std::ranges::any_of(effect.emitters, [](const auto& each) { return each.perUnit > 0.0f; });
    const double length = effect.Length(kLongestEffect);
    // Age carries on from one moment to the next. For an effect of 2 s the first moment is 0.16 s,
    // which is reached after ten frames, at 0.17 s.
    const auto play = [&](const auto& atMoment) {
        auto& system = NewSubject().Add<ParticleSystem>(name);
        float age = 0.0f;
        for (const float moment : kEffectMoments) {
            std::vector<ParticleView> particles;
            for (; age < moment * length; age += kFrame) {
                if (isTrail) _subject->Translate(kRight * kTrailSpeed * kFrame);
                _engine.Frame(kFrame);
                particles.clear();
                system.Collect(particles);
            }
            atMoment(age, particles);
        }
    };

    // A rehearsal finds how much room it takes.
    std::vector<Vector3> points;
    std::size_t most = 0;
    play([&](float /*age*/, const std::vector<ParticleView>& particles) {
        most = std::max(most, particles.size());
        for (const ParticleView& particle : particles) {
            // Two opposite corners of each particle, relative to the subject, so that a trail's
            // own travel does not widen the frame.
            for (const float side : {-0.4f, 0.4f}) {
                points.push_back(particle.position - _subject->Position() + particle.size * side);
            }
        }
    });
    const Vector3 center = Around(points).Center();
    const float radius = Reach(points, center);
    fmt::print("{:<28} {:>5} particles  {:.1f} units across\n", name, most, radius * 2.0f);
    play([&](float age, const auto& /*particles*/) {
        Photograph(_subject->Position() + center, radius, _options.pitch,
                   fmt::format("{} at {:.2f} s", name, age));
    });
    _hasRowsOfFour = true;
}

void ContactSheet::AddPicture(const std::string& name) {
    const Sprite sprite(name);
    if (!sprite.ModelName().empty()) Model::Load(sprite.ModelName());
    const Vector2 size = sprite.Size();
    auto& shown = NewSubject().Add<WorldSprite>();
    shown.sprite = sprite;
    // The longer side becomes 1, so 200 x 100 is shown as 1 x 0.5. With a radius of 0.6 the view
    // reaches about 0.69 from the centre.
    shown.size = size / std::max(size.x, size.y);
    Photograph({}, 0.6f, 0.0f, name);
}

// Needs at least one cell, since none would make zero columns to divide by. Ten pictures give 4
// columns and 3 rows.
Bitmap ContactSheet::Compose() const {
    const int count = static_cast<int>(_cells.size());
    const int columns = _hasRowsOfFour ? (count > 24 ? 8 : 4) : CeilToInt(std::sqrt(count));
    const int rows = (count + columns - 1) / columns;
    const int side = _options.cellPixels;
    Bitmap sheet(columns * side, rows * side);
    for (int i = 0; i < count; ++i) {
        const int left = i % columns * side;
        // The first row gets the highest y: with 3 rows of 320 pixels, cell 0 starts at y 640.
        const int bottom = (rows - 1 - i / columns) * side;
        // The row and column that are left out make a black rule between the cells.
        for (int y = 1; y < side; ++y) {
            for (int x = 1; x < side; ++x) sheet.At(left + x, bottom + y) = _cells[i].At(x, y);
        }
    }
    return sheet;
}

// Destroys the last subject at once, so it is not in the next picture. References into it must not
// be used after this.
SceneObject& ContactSheet::NewSubject() {
    if (_subject) DestroyImmediate(*_subject);
    _subject = CreateObject("Subject");
    return *_subject;
}

void ContactSheet::Photograph(Vector3 center, float radius, float pitch, const std::string& caption) {
    const float distance = radius * kEyeDistance;
    _camera->SetEulerAngles({pitch, 0.0f, 0.0f});
    _camera->SetPosition(center - _camera->Forward() * distance);
    _camera->Get<Camera>().nearPlane = distance * 0.1f;
    _camera->Get<Camera>().farPlane = distance * 10.0f;
    SceneObject& label = _camera->Child("Caption");
    // Position and scale both grow with the distance, so the caption looks the same in every cell.
    // It sits just inside the lower edge, which is 0.268 down for each unit of distance.
    label.SetLocalPosition(Vector3(0.0f, -0.245f, 1.0f) * distance).SetLocalScale(distance);
    label.Get<WorldText>().SetText(caption);

    _renderer.Draw(_options.cellPixels, _options.cellPixels);
    _cells.push_back(_renderer.Capture());
}

} // namespace Testing

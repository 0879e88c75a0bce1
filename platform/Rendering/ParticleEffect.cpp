/*
 * Reads particle effects from their files and works out how long they last. An effect is a list of
 * emitters, and each reads its own fields over the defaults it already has. Some fields change the
 * default of another, so the order of reading matters: look comes before additive, ring and
 * direction before spread, and steady before fade.
 */
#include "platform/Rendering/ParticleEffect.h"

#include "platform/Data/Assets.h"
#include "platform/Text/Format.h"

namespace Platform {
namespace {

constexpr int kLargestBurst = 500;
constexpr float kLargestAmount = 1000.0f;
constexpr float kGlowAdditive = 0.7f;
constexpr float kSparkAdditive = 0.5f;

ParticleLook ReadLook(const DataNode& node) {
    // ToLower is applied to the known names but not to the file's text, so a look must be written
    // in lower case. The position found becomes the enum value, so the names must keep the enum's
    // order.
    const auto found = std::ranges::find(kParticleLookNames, node.As<std::string>(), ToLower);
    if (found == kParticleLookNames.end()) node.FailUnknown("look");
    return static_cast<ParticleLook>(found - kParticleLookNames.begin());
}

void ReadAmount(const DataNode& node, std::string_view key, float& value, float most = kLargestAmount) {
    // Without the field, the value stays as the caller left it.
    if (const auto field = node.Find(key)) value = field->InRange(0.0f, most);
}

/// A list, or one value by itself.
template <class T>
void ReadValues(const DataNode& node, std::string_view key, std::vector<T>& values) {
    const auto field = node.Find(key);
    if (!field) return;
    values = field->IsList() ? field->As<std::vector<T>>() : std::vector{field->As<T>()};
    if (values.empty()) field->Fail("expected at least one value");
}

} // namespace

void ParticleEmitter::Range::Read(const DataNode& node) {
    // One number sets both ends, and a pair may come in either order: [3, 1] gives 1 to 3.
    const Vector2 ends = node.IsNumber() ? Vector2(node.As<float>()) : node.As<Vector2>();
    least = std::min(ends.x, ends.y);
    most = std::max(ends.x, ends.y);
}

void ParticleEmitter::Read(const DataNode& node) {
    node.AllowOnly({"look",  "additive", "burst",  "rate",    "perUnit", "delay",     "duration",
                    "life",  "at",       "radius", "box",     "ring",    "direction", "spread",
                    "speed", "gravity",  "drag",   "orbit",   "size",    "grow",      "fade",
                    "color", "colors",   "spin",   "stretch", "level",   "local",     "steady"});
    if (const auto field = node.Find("look")) look = ReadLook(*field);
    // The look only sets a starting value, which an "additive" field then replaces.
    if (look == ParticleLook::Glow) additive = kGlowAdditive;
    if (look == ParticleLook::Spark) additive = kSparkAdditive;
    ReadAmount(node, "additive", additive, 1.0f);

    if (const auto field = node.Find("burst")) burst = field->InRange(0, kLargestBurst);
    ReadAmount(node, "rate", rate);
    ReadAmount(node, "perUnit", perUnit);
    ReadAmount(node, "delay", delay);
    ReadAmount(node, "duration", duration);
    node.Read("life", life);
    if (life.least <= 0.0f) node["life"].Fail("expected more than 0 seconds");

    node.Read("at", at);
    ReadAmount(node, "radius", radius);
    node.Read("box", box);
    ReadAmount(node, "ring", ring);
    node.Read("direction", direction);
    if (direction && Normalized(*direction) == Vector3()) node["direction"].Fail("expected a direction");
    // A ring with no direction starts without spread, but the file may still set one.
    if (ring > 0.0f && !direction) spread = 0.0f;
    ReadAmount(node, "spread", spread, 180.0f);
    node.Read("speed", speed);
    node.Read("gravity", gravity);
    ReadAmount(node, "drag", drag);
    node.Read("orbit", orbit);

    node.Read("size", size);
    ReadValues(node, "grow", grow);
    node.Read("steady", isSteady);
    // Replaces the default fade with a constant 1, unless the file has its own.
    if (isSteady) fade = {1.0f};
    ReadValues(node, "fade", fade);
    ReadValues(node, "color", color);
    ReadValues(node, "colors", colors);
    node.Read("spin", spin);
    ReadAmount(node, "stretch", stretch);
    node.Read("level", isLevel);
    // A steady emitter is local even if the file says "local": false.
    isLocal = isSteady || node.Get("local", false);
    // Comes last, as it needs the final values of the fields that make particles.
    if (burst == 0 && !IsContinuous()) node.Fail(R"(expected "burst", "rate", "perUnit" or "steady")");
}

const ParticleEffect& ParticleEffect::Load(std::string_view name) {
    return Assets::Load<ParticleEffect>(std::string("effects/").append(name));
}

void ParticleEffect::Read(const DataNode& node) {
    node.AllowOnly({"emitters"});
    emitters = node["emitters"].As<std::vector<ParticleEmitter>>();
}

// The time until the last particle is gone if emission stops at stopAfter. With a delay of 0.5, a
// duration of 2 and lives of up to 1 it is 3.5, and stopping at 1 makes it 2. An emitter still
// waiting out its delay at that time adds nothing, and a steady one adds no life after its last
// birth.
double ParticleEffect::Length(double stopAfter) const {
    double length = 0.0;
    for (const ParticleEmitter& emitter : emitters) {
        if (emitter.delay > stopAfter) continue;
        const double lastBirth = emitter.delay + (emitter.IsContinuous() ? emitter.duration : 0.0f);
        length =
            std::max(length, std::min(lastBirth, stopAfter) + (emitter.isSteady ? 0.0f : emitter.life.most));
    }
    return length;
}

} // namespace Platform

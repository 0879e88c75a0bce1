/*
 * Turns a shared effect description into particles on demand. Play and Stop only set times, and
 * the late frame measures how fast the object moves. Collect drops the particles that are over,
 * lets CatchUp emit what has fallen due since the previous call, and has ViewOf work out each
 * particle's look from its launch values and age. Particles point into the effect's emitters, so
 * those must stay where they are.
 */
#include "platform/Rendering/ParticleSystem.h"

#include "platform/Core/Random.h"
#include "platform/Time/Time.h"

namespace Platform {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr std::size_t kMostParticles = 1000;
/// An object that moves faster than this, in units a second, has jumped and leaves no trail.
constexpr float kFastestTrail = 400.0f;

RandomGenerator& Dice() {
    static RandomGenerator dice;
    return dice;
}

float Draw(ParticleEmitter::Range range) {
    return Dice().Range(range.least, range.most);
}

float Signed() {
    return Dice().Range(-1.0f, 1.0f);
}

// The axis must have unit length, and `degrees` is the half-angle. Drawing the height evenly
// between the cosine and 1 spreads directions evenly over that cap of the sphere: 60 degrees gives
// heights from 0.5 to 1, and 180 gives the whole sphere.
Vector3 WithinCone(Vector3 axis, float degrees) {
    const float height = Dice().Range(std::cos(glm::radians(degrees)), 1.0f);
    const Vector3 across = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    const float reach = std::sqrt(std::max(0.0f, 1.0f - height * height));
    return axis * height + AngleAxis(180.0f * Signed(), axis) * across * reach;
}

template <class T>
T Sample(const std::vector<T>& curve, float progress) {
    // The curve needs at least one entry, and its entries are evenly spaced over the life. For {1,
    // 1, 0} at 0.75 the place is 1.5, which gives 0.5. At 1 the next index is held at the last
    // entry.
    const float place = Clamp01(progress) * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(ToInt(place));
    return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)],
                place - static_cast<float>(index));
}

float MeanScale(const SceneObject& object) {
    return glm::dot(glm::abs(object.WorldScale()), Vector3(1.0f / 3.0f));
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view effect) : _effect(ParticleEffect::Load(effect)) {}

void ParticleSystem::Play() {
    _hasStarted = true;
    _startTime = _caughtUpTo = Time::Now();
    _stopTime = kNever;
    _endTime = _startTime + _effect.Length(kNever);
    _progress.clear();
    // With the progress cleared, CatchUp makes steady particles anew, so the old ones must go or
    // they would double. Other particles of the previous play fly on.
    std::erase_if(_particles, [](const Particle& particle) { return particle.emitter->isSteady; });
}

void ParticleSystem::Stop() {
    // A second Stop keeps the time of the first. Before any Play the stop time is 0 rather than
    // kNever, so the call does nothing then either.
    if (_stopTime != kNever) return;
    _stopTime = Time::Now();
    _endTime = _startTime + _effect.Length(_stopTime - _startTime);
}

bool ParticleSystem::IsPlaying() const {
    return _hasStarted && Time::Now() < _endTime;
}

void ParticleSystem::Collect(std::vector<ParticleView>& views) {
    const double now = Time::Now();
    // Done before emitting, so that expired particles don't take up room under kMostParticles. A
    // steady particle outlasts its life and goes when its emitter ends or the effect is stopped.
    std::erase_if(_particles, [&](const Particle& particle) {
        const ParticleEmitter& emitter = *particle.emitter;
        return now >= (emitter.isSteady ? std::min(_stopTime, particle.birth + emitter.duration)
                                        : particle.birth + particle.life);
    });
    if (IsPlaying()) {
        _progress.resize(_effect.emitters.size());
        for (std::size_t i = 0; i < _progress.size(); ++i) CatchUp(_effect.emitters[i], _progress[i]);
        _caughtUpTo = now;
    }
    for (const Particle& particle : _particles) views.push_back(ViewOf(particle));
}

void ParticleSystem::OnEnabled() {
    Drawn::OnEnabled();
    if (playWhenEnabled) Play();
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) {
        if (_hasStarted && destroyWhenDone) Destroy(Object());
        _lastPosition.reset();
        return;
    }
    if (Time::Delta() <= 0.0f) return;
    const Vector3 position = Object().DrawnPosition();
    _velocity = (position - _lastPosition.value_or(position)) / Time::Delta();
    if (!(glm::length(_velocity) < kFastestTrail)) _velocity = {};
    _lastPosition = position;
}

void ParticleSystem::OnDisabled() {
    Drawn::OnDisabled();
    _hasStarted = false;
    _particles.clear();
    _lastPosition.reset();
    _velocity = {};
}

void ParticleSystem::CatchUp(const ParticleEmitter& emitter, Progress& progress) {
    const double now = Time::Now();
    const double begin = _startTime + emitter.delay;
    const double end = std::min({now, _stopTime, begin + emitter.duration});
    if (end < begin) return;
    // Whatever was born before this is dead by now even with the longest life, so after a long gap
    // only the last lifetime is caught up.
    const double oldestAlive = now - emitter.life.most;
    const auto emit = [&](double birth) {
        if (_particles.size() >= kMostParticles) return;
        // One that has already run out by now is taken back at once. Emit appends, so the last
        // particle is the one just made.
        if (!emitter.isSteady && birth + Emit(emitter, birth).life <= now) _particles.pop_back();
    };

    if (!std::exchange(progress.hasBegun, true)) {
        if (emitter.isSteady && end == now) Emit(emitter, begin);
        for (int i = 0; i < emitter.burst; ++i) emit(begin);
    }

    const float perSecond = emitter.rate + emitter.perUnit * glm::length(_velocity);
    const double from = std::max({begin, _caughtUpTo, oldestAlive});
    if (from >= end || perSecond <= 0.0f) return;
    // At 10 a second, 0.25 seconds owe 2.5 particles. They are born 0.15 and 0.05 seconds before
    // `end`, and the remaining half carries over to the next call, which keeps the spacing even
    // whatever the frame rate.
    progress.owed += std::min(static_cast<float>(end - from) * perSecond, float{kMostParticles});
    while (progress.owed >= 1.0f) {
        progress.owed -= 1.0f;
        emit(std::max(from, end - progress.owed / perSecond));
    }
}

ParticleSystem::Particle& ParticleSystem::Emit(const ParticleEmitter& emitter, double birth) {
    const Vector3 outward = AngleAxis(180.0f * Signed(), kUp) * kForward;
    const Vector3 axis = Normalized(emitter.direction.value_or(emitter.ring > 0.0f ? outward : kUp));
    Particle particle{
        .emitter = &emitter,
        .birth = birth,
        .life = Draw(emitter.life),
        .anchor = emitter.at,
        .offset = Dice().InsideUnitSphere() * emitter.radius + outward * emitter.ring +
                  Vector3{Signed(), Signed(), Signed()} * emitter.box * 0.5f,
        .velocity = WithinCone(axis, emitter.spread) * Draw(emitter.speed),
        .scale = 1.0f,
        .size = Draw(emitter.size),
        .angle = emitter.spin != 0.0f ? 180.0f * Signed() : 0.0f,
        .spin = emitter.spin * (emitter.isSteady ? 1.0f : Signed()),
        .color = emitter.colors[Dice().Range(0, static_cast<int>(emitter.colors.size()))],
    };
    if (!emitter.isLocal) {
        const SceneObject& object = Object();
        // The anchor goes back to where the object was at the birth: at 10 units a second, a
        // particle born 0.05 seconds ago starts 0.5 units behind. Without this, a fast object
        // would leave clumps, one for each frame.
        const Vector3 movedSince = _velocity * static_cast<float>(Time::Now() - birth);
        particle.scale = MeanScale(object);
        particle.anchor = object.TransformPoint(emitter.at) + object.DrawOffset() - movedSince;
        particle.offset = object.Rotation() * (particle.offset * object.WorldScale());
        particle.velocity = object.Rotation() * particle.velocity * particle.scale;
    }
    return _particles.emplace_back(particle);
}

ParticleView ParticleSystem::ViewOf(const Particle& particle) const {
    const ParticleEmitter& emitter = *particle.emitter;
    const auto age = static_cast<float>(Time::Now() - particle.birth);
    // A steady particle runs through its curves again in each life: with a life of 2 and an age of
    // 5, progress is 0.5.
    const float progress = emitter.isSteady ? glm::fract(age / particle.life) : age / particle.life;

    // Drag slows the launch exponentially, and limits the fall to a steady speed.
    const bool hasDrag = emitter.drag > 0.01f;
    const float slowed = std::exp(-emitter.drag * age);
    // `flown` and `fallen` are the factors by which launch velocity and pull turn into distance.
    // With drag 2 at age 1 they are about 0.43 and 0.28, against 1 and 0.5 without drag. A drag
    // near zero takes the plain formulas, as the others would divide by almost nothing.
    const float flown = hasDrag ? (1.0f - slowed) / emitter.drag : age;
    const float fallen = hasDrag ? (age - flown) / emitter.drag : age * age * 0.5f;
    const Vector3 pull = -kUp * emitter.gravity * particle.scale;
    Vector3 offset = particle.offset + particle.velocity * flown + pull * fallen;
    if (emitter.orbit != 0.0f) offset = AngleAxis(emitter.orbit * age, kUp) * offset;

    ParticleView view{
        .emitter = &emitter,
        .position = particle.anchor + offset,
        .velocity = particle.velocity * slowed + pull * flown,
        .size = particle.size * particle.scale * Sample(emitter.grow, progress),
        .angle = particle.angle + particle.spin * age,
        .color = particle.color * Sample(emitter.color, progress) * tint,
    };
    view.color.a *= Sample(emitter.fade, progress);
    if (emitter.isLocal) {
        const SceneObject& object = Object();
        view.position = object.TransformPoint(view.position) + object.DrawOffset();
        view.velocity = object.Rotation() * view.velocity * MeanScale(object);
        view.size *= MeanScale(object);
    }
    return view;
}

Template EffectTemplate(std::string_view effect, Color tint) {
    const std::string name(effect);
    // The lambda owns a copy of the name, because the characters behind `effect` may be gone by
    // the time an object is built.
    return {name, [name, tint](SceneObject& object) {
                auto& particles = object.Add<ParticleSystem>(name);
                particles.tint = tint;
                particles.destroyWhenDone = true;
            }};
}

} // namespace Platform

/*
 * Runs bursts of small pictures and works out how each one looks now. `Play` adds flights that
 * hold just their random choices and an age; `OnFrame` ages them and reports those that ended, and
 * `Particles` computes position, size and colour afresh from the age. The source and target
 * rectangles are read at that moment too, so flights follow elements that move.
 */
#include "platform/UI/ParticleImage.h"

#include "platform/Core/Random.h"
#include "platform/Time/Time.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Element.h"

namespace Platform {
namespace {

constexpr std::size_t kMaxParticles = 300;
/// Shares of a life: growing from nothing, leaving for the target, and fading without one.
constexpr float kGrownAt = 0.12f;
constexpr float kLeavesAt = 0.3f;
constexpr float kFadesAt = 0.65f;
constexpr float kSizeOnArrival = 0.7f;

RandomGenerator generator;

} // namespace

void ParticleImage::Play() {
    if (!IsActiveAndEnabled()) return;
    const float starts = loops ? lifetime : emitTime;
    for (int i = 0; i < count && _flights.size() < kMaxParticles; ++i) {
        // Negative ages stagger the starts: 12 within 0.25 seconds begin about 0.02 apart. Loops
        // spread them over a whole lifetime instead, which keeps the stream even.
        _flights.push_back(Launch(-starts * static_cast<float>(i) / static_cast<float>(count)));
    }
}

void ParticleImage::Stop() {
    _flights.clear();
}

std::vector<ParticleImage::Particle> ParticleImage::Particles() const {
    std::vector<Particle> particles;
    if (_flights.empty()) return particles;
    const float pixels = Canvas::ScaleFactor();
    const Rect source = Element::Of(Object()).ScreenRect();
    const Vector2 goal = target ? Element::Of(*target).ScreenRect().Center() / pixels : Vector2();

    for (const Flight& flight : _flights) {
        if (flight.age < 0.0f) continue;
        const float life = InverseLerp(0.0f, lifetime, flight.age);
        // Fast at first: halfway through its life a flight has covered 1 - 0.5^4, about 0.94, of
        // its throw.
        const float thrown = 1.0f - std::pow(1.0f - life, 4.0f);
        Particle particle{(source.position + source.size * flight.start) / pixels + flight.thrown * thrown,
                          size * flight.scale * InverseLerp(0.0f, kGrownAt, life), flight.turn * life,
                          flight.color * color};
        if (target) {
            // At life 0.65 the pull is 0.5 squared, or 0.25; at 1 the flight is on the goal,
            // wherever it was thrown.
            const float pull = std::pow(InverseLerp(kLeavesAt, 1.0f, life), 2.0f);
            particle.position = Lerp(particle.position, goal, pull);
            particle.size *= Lerp(1.0f, kSizeOnArrival, pull);
        } else {
            particle.position.y -= fall * life * life;
            particle.color.a *= 1.0f - InverseLerp(kFadesAt, 1.0f, life);
        }
        particles.push_back(particle);
    }
    return particles;
}

void ParticleImage::OnEnabled() {
    if (playsOnEnable) Play();
}

void ParticleImage::OnFrame() {
    if (_flights.empty()) return;
    for (Flight& flight : _flights) {
        flight.age += Time::RealDelta();
        if (loops && flight.age >= lifetime) flight = Launch(0.0f);
    }
    const std::size_t ended =
        std::erase_if(_flights, [this](const Flight& flight) { return flight.age >= lifetime; });
    const bool isOver = _flights.empty();
    // The events come after the list is settled, and `isOver` is taken before them, so a handler
    // that calls `Play` or `Stop` disturbs neither this loop nor the final event.
    for (std::size_t i = 0; i < ended; ++i) onParticleFinished();
    if (isOver) onFinished();
}

ParticleImage::Flight ParticleImage::Launch(float age) const {
    const float heading = generator.Range(0.0f, 2.0f * kPi);
    return {.start = {generator.Value(), generator.Value()},
            .thrown = Vector2(std::cos(heading), std::sin(heading)) * spread * generator.Range(0.3f, 1.1f),
            .scale = generator.Range(0.75f, 1.15f),
            .turn = generator.Range(-spin, spin),
            .color = palette.empty() ? kWhite : palette[generator.Range(0, static_cast<int>(palette.size()))],
            .age = age};
}

} // namespace Platform

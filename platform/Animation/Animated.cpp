/*
 * Plays one clip at a time on an object and its descendants by moving a play time forward, posing
 * puppets and raising the clip's events. Start binds the clip's tracks to puppets and sets the
 * time, and Advance then moves it, poses and raises events in that order. Code called on the way
 * may start or halt a clip, so _startCount changes with each Start and Halt, and loops that see it
 * change stop. The clip is held by pointer and must outlive its playing.
 */
#include "platform/Animation/Animated.h"

#include <fmt/format.h>

#include "platform/Animation/Puppet.h"
#include "platform/Time/Time.h"

namespace Platform {

namespace {

/// However fast a clip is played, one frame covers no more of its loops than this.
constexpr float kMostLoopsInAFrame = 16.0f;
/// Keeps rounding in the sum of frame times from putting off an event or an end by a frame.
constexpr double kTimeSlack = 1e-6;

Roster<Animated> playing;
// Those enabled but not yet updated. Whichever of UpdateAll and PoseNew reaches one first takes it
// off, so PoseNew doesn't update it a second time.
Roster<Animated> newcomers;

SceneObject* FindTarget(SceneObject& root, std::string_view path) {
    if (path.empty()) return &root;
    SceneObject* child = root.FindChild(path);
    return child ? child : root.FindDescendant(path);
}

bool KeysColor(const AnimationClip::Track& track) {
    return std::ranges::any_of(track.motions, [](const auto& entry) {
        return entry.first == AnimationClip::Red || entry.first == AnimationClip::Alpha;
    });
}

/// When the event of that number, counted through all loops, is due.
double DueTime(const AnimationClip& clip, std::size_t number) {
    // In a clip of 2 seconds with events at 0.5 and 1.5, event number 3 belongs to loop 1 and is
    // due at 3.5. The clip must have events, or this divides by zero.
    const std::size_t loop = number / clip.events.size();
    return static_cast<double>(loop) * clip.length + clip.events[number % clip.events.size()].time;
}

} // namespace

Animated::Animated() = default;

// Defined where Puppet is a complete type, which destroying the owned puppets needs.
Animated::~Animated() = default;

void Animated::UpdateAll() {
    playing.ForEach([](Animated& animated) {
        newcomers.Leave(animated._newSeat);
        const float delta = animated.useRealTime ? Time::RealDelta() : Time::Delta();
        Guarded([&] { animated.Update(std::max(0.0f, delta * animated.speed)); });
    });
}

void Animated::PoseNew() {
    newcomers.ForEach([](Animated& animated) {
        newcomers.Leave(animated._newSeat);
        Guarded([&] { animated.Update(0.0f); });
    });
}

void Animated::Prepare(const AnimationClip& clip) {
    for (const AnimationClip::Track& track : clip.tracks) {
        // A path is looked up once and even a missing target is remembered, so later clips neither
        // search nor complain again.
        if (_puppetsByPath.contains(track.path)) continue;
        const Puppet* puppet = _puppetsByPath[track.path] = FindPuppet(track.path);
        if (track.isOptional || (puppet && (puppet->HasColor() || !KeysColor(track)))) continue;
        const std::string_view problem = puppet ? "has nothing to tint at" : "has no child";
        Guarded([&] {
            track.source.Fail(fmt::format("\"{}\" {} \"{}\"", Object().Name(), problem, track.path));
        });
    }
}

void Animated::Start(const AnimationClip& clip, float fade, float startShare) {
    Prepare(clip);
    _clip = &clip;
    _played = clip.length * startShare;
    // Events before the starting point count as passed and aren't raised. The count serves as an
    // index, which relies on the events being sorted by time.
    _eventsPassed =
        std::ranges::count_if(clip.events, [&](const auto& event) { return event.time < _played; });
    _fade = _fadeLeft = fade;
    _isAtRest = false;
    ++_startCount;

    // The puppets that the new clip has no track for are told as well, and keys are set only after
    // that.
    for (const auto& puppet : _puppets) puppet->BeginClip();
    for (const AnimationClip::Track& track : clip.tracks) {
        Puppet* puppet = _puppetsByPath[track.path];
        if (!puppet) continue;
        for (const auto& [channel, motion] : track.motions) puppet->Key(channel, motion);
    }
    for (const auto& puppet : _puppets) puppet->BeginFade(TimeInClip(), clip.length, _played);
}

void Animated::Halt() {
    _clip = nullptr;
    ++_startCount;
}

void Animated::Advance(float delta, float clipSpeed) {
    if (!_clip) return;
    // A clip of half a second advances by at most 8 seconds here, which also bounds the events
    // raised in one go.
    const float step = std::min(std::max(0.0f, delta * clipSpeed), _clip->length * kMostLoopsInAFrame);
    _played += step;
    if (!_clip->loops) _played = std::min<double>(_played, _clip->length);
    _fadeLeft = std::max(0.0f, _fadeLeft - delta);

    const unsigned startCount = _startCount;
    if (!_isAtRest) Pose();
    // An update by zero, as from PoseNew, poses without raising events.
    if (step > 0.0f && startCount == _startCount) RaiseEvents();
}

bool Animated::IsThrough() const {
    return _clip && _played + kTimeSlack >= _clip->length;
}

Event<>& Animated::EventNamed(std::string_view name) {
    return _events[std::string(name)];
}

void Animated::OnEnabled() {
    playing.Join(*this, _seat);
    newcomers.Join(*this, _newSeat);
}

void Animated::OnDisabled() {
    playing.Leave(_seat);
    newcomers.Leave(_newSeat);
}

Puppet* Animated::FindPuppet(std::string_view path) {
    SceneObject* target = FindTarget(Object(), path);
    if (!target) return nullptr;
    for (const auto& puppet : _puppets) {
        // Two paths can lead to one object, which then shares a single puppet.
        if (puppet->Is(*target)) return puppet.get();
    }
    // The puppets live on the heap, so the pointers kept by path stay valid when the vector grows.
    return _puppets.emplace_back(std::make_unique<Puppet>(*target)).get();
}

void Animated::Pose() {
    // Decided before posing, so the final pose is still applied, and a clip started from within a
    // pose keeps the false that Start sets.
    _isAtRest = _fadeLeft == 0.0f && (_clip->tracks.empty() || (!_clip->loops && _played >= _clip->length));
    const float time = TimeInClip();
    // Falls smoothly from 1 to 0: with a fade of 0.4 and 0.2 left it is 0.5. Without a fade the
    // edges would be equal, so that case is set apart.
    const float fading = _fadeLeft > 0.0f ? glm::smoothstep(0.0f, _fade, _fadeLeft) : 0.0f;
    const unsigned startCount = _startCount;
    for (std::size_t i = 0; i < _puppets.size() && startCount == _startCount; ++i) {
        _puppets[i]->Pose(time, _clip->length, _played, fading);
    }
}

void Animated::RaiseEvents() {
    const AnimationClip& clip = *_clip;
    const unsigned startCount = _startCount;
    // A long step raises the missed events one after another. A listener that starts or halts a
    // clip, or disables this object, ends the round.
    while (!clip.events.empty() && startCount == _startCount && IsActiveAndEnabled()) {
        if (!clip.loops && _eventsPassed == clip.events.size()) return;
        if (DueTime(clip, _eventsPassed) > _played + kTimeSlack) return;
        // The counter moves on before the listener runs, so it can't disturb the value that a new
        // Start sets.
        const auto listeners = _events.find(clip.events[_eventsPassed++ % clip.events.size()].name);
        if (listeners != _events.end()) listeners->second();
    }
}

float Animated::TimeInClip() const {
    // The play time keeps growing through the loops, so 5 seconds into a loop of 2 gives 1.
    return static_cast<float>(_clip->loops ? std::fmod(_played, _clip->length) : _played);
}

} // namespace Platform

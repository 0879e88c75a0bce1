#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Core/Event.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

struct AnimationClip;
class Puppet;

/// Plays one clip at a time on its object and the objects below it, while it is enabled.
class Animated : public Component {
public:
    Animated();
    ~Animated() override;

    float speed = 1.0f;
    bool useRealTime = false;

    /// For the engine: advances all of them by this frame's time.
    static void UpdateAll();
    /// For the engine: poses those that would otherwise be drawn before their first update.
    static void PoseNew();

protected:
    /// `delta` is this frame's time with `speed` applied.
    virtual void Update(float delta) = 0;

    /// Finds the objects that a clip poses, notes their rest and logs those that are missing.
    void Prepare(const AnimationClip& clip);
    /// `startShare` is the point of the clip at which to start.
    void Start(const AnimationClip& clip, float fade, float startShare = 0.0f);
    void Halt();
    /// Moves on, poses the objects and raises the events that were passed.
    void Advance(float delta, float clipSpeed);
    bool HasClip() const { return _clip != nullptr; }
    /// Whether the clip has played through once.
    bool IsThrough() const;
    Event<>& EventNamed(std::string_view name);

private:
    void OnEnabled() final;
    void OnDisabled() final;

    Puppet* FindPuppet(std::string_view path);
    void Pose();
    void RaiseEvents();
    float TimeInClip() const;

    const AnimationClip* _clip = nullptr;
    std::vector<std::unique_ptr<Puppet>> _puppets;
    /// Null for a path that leads nowhere.
    std::map<std::string, Puppet*, std::less<>> _puppetsByPath;
    std::map<std::string, Event<>, std::less<>> _events;
    /// Seconds of the clip, through all its loops.
    double _played = 0.0;
    /// How many events have been passed, through all loops.
    std::size_t _eventsPassed = 0;
    float _fade = 0.0f;
    float _fadeLeft = 0.0f;
    /// Changes with each start, so that a walk over a clip notices when a listener has replaced it.
    unsigned _startCount = 0;
    /// The pose will not change any more.
    bool _isAtRest = true;
    Roster<Animated>::Seat _seat;
    Roster<Animated>::Seat _newSeat;
};

} // namespace Platform

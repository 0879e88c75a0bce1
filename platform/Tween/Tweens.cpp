/*
 * Builds the concrete tweens and drives them once a frame. The factories put a state in the shared
 * list, let it show its end at once if it takes no time, and return a handle. UpdateAll advances
 * what isn't nested in a sequence and frees ended states last, since callbacks can start or kill
 * tweens while the loop runs. Transform tweens read the property again for each write, so tweens
 * on separate axes of one vector can run side by side.
 */
#include "platform/Tween/Tweens.h"

#include <memory>

#include "platform/Time/Time.h"
#include "platform/Tween/Punch.h"
#include "platform/Tween/SequenceState.h"

namespace Platform::Tweens {

namespace {

/// In the order they were started. Ended ones are freed at the end of an update.
std::vector<std::unique_ptr<TweenState>> states;

template <class State, class... Args>
State& Keep(Args&&... args) {
    // Each state has its own allocation, so references to it survive the list growing when a
    // callback starts another tween.
    return static_cast<State&>(*states.emplace_back(std::make_unique<State>(std::forward<Args>(args)...)));
}

template <class State, class... Args>
Tween Start(Args&&... args) {
    State& state = Keep<State>(std::forward<Args>(args)...);
    state.ApplyIfInstant();
    return Tween(state);
}

/// Exact at both ends, and not limited to them.
template <class T>
T Blend(const T& from, const T& to, float share) {
    // Shares past 1 extrapolate, as incremental loops need: from 2 to 5, share 2 gives 8. At 1 the
    // target itself is returned, free of rounding.
    return share == 1.0f ? to : from + (to - from) * share;
}

/// One part of a transform, in one space.
template <class T>
struct Property {
    T (SceneObject::*get)() const;
    SceneObject& (SceneObject::*set)(T);
};

constexpr Property<Vector3> kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vector3> kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Vector3> kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property<Quaternion> kRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<Quaternion> kLocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

// Wraps reading and writing one transform property, so that a subclass only works out values:
// BeginAt stores the start, ValueAt computes the value for a share.
template <class T>
class TransformTween : public TweenState {
public:
    TransformTween(SceneObject& object, Property<T> property, float duration)
        : TweenState(object, duration), _object(object), _property(property) {}

protected:
    /// Returns the distance to go.
    virtual float BeginAt(T start) = 0;
    virtual T ValueAt(float share, T current) const = 0;

private:
    float Begin() final {
        const Unpunched unpunched(*_object);
        return BeginAt(Read());
    }

    void Apply(float share) final {
        const Unpunched unpunched(*_object);
        (*_object.*_property.set)(ValueAt(share, Read()));
    }

    T Read() const { return (*_object.*_property.get)(); }

    Ref<SceneObject> _object;
    Property<T> _property;
};

struct Arc {
    float height = 0.0f;
    int jumps = 0;
};

/// Moves or scales along some axes, a jump in arcs above the straight line.
class VectorTween final : public TransformTween<Vector3> {
public:
    VectorTween(SceneObject& object, Property<Vector3> property, Vector3 to, float duration,
                glm::bvec3 axes = glm::bvec3(true), Arc arc = {})
        : TransformTween(object, property, duration), _goal(to), _axes(axes), _arc(arc) {}

private:
    float BeginAt(Vector3 start) override {
        _from = start;
        // Axes outside the mask keep their start, so they add nothing to the distance. MoveX to 5
        // from (1, 2, 3) ends at (5, 2, 3), 4 units away, which a speed of 2 covers in 2 seconds.
        _to = glm::mix(start, settings.isRelative ? start + _goal : _goal, _axes);
        return glm::distance(_from, _to);
    }

    Vector3 ValueAt(float share, Vector3 current) const override {
        Vector3 value = Blend(_from, _to, share);
        // Each jump is a parabola that is 0 at both ends and peaks at the height halfway. With 2
        // jumps of height 3, share 0.25 gives hop 0.5 and adds 3, while share 1 gives hop 0 and
        // adds nothing.
        const float hop = glm::fract(share * static_cast<float>(_arc.jumps));
        value.y += _arc.height * 4.0f * hop * (1.0f - hop);
        // Axes outside the mask return the value read just now, so another tween's write to them
        // survives. Rounding comes after the arc, so the arc's height snaps too.
        return glm::mix(current, settings.isSnapping ? glm::round(value) : value, _axes);
    }

    Vector3 _goal;
    glm::bvec3 _axes;
    Arc _arc;
    Vector3 _from;
    Vector3 _to;
};

// Keeps the goal both as a quaternion for absolute turns and as angles for relative ones, because
// a quaternion can't tell a turn of 720 degrees from none.
class RotationTween final : public TransformTween<Quaternion> {
public:
    RotationTween(SceneObject& object, Property<Quaternion> property, Quaternion to, Vector3 degrees,
                  float duration)
        : TransformTween(object, property, duration), _to(to), _degrees(degrees) {}

private:
    float BeginAt(Quaternion start) override {
        _from = start;
        _fromDegrees = ToEuler(start);
        return settings.isRelative ? glm::length(_degrees) : Angle(_from, _to);
    }

    Quaternion ValueAt(float share, Quaternion /*current*/) const override {
        // Adding angles lets a relative turn pass 180 degrees and go round several times; the
        // slerp below takes the shorter arc.
        if (settings.isRelative) return Euler(_fromDegrees + _degrees * share);
        return share == 1.0f ? _to : glm::normalize(glm::slerp(_from, _to, share));
    }

    Quaternion _to;
    Vector3 _degrees;
    Quaternion _from;
    Vector3 _fromDegrees;
};

/// Follows a Catmull-Rom spline at an even speed.
class PathTween final : public TransformTween<Vector3> {
public:
    using Waypoints = std::function<std::vector<Vector3>()>;

    PathTween(SceneObject& object, Property<Vector3> property, Waypoints waypoints, float duration)
        : TransformTween(object, property, duration), _waypoints(std::move(waypoints)) {}

private:
    static constexpr int kSamplesPerLeg = 16;

    struct Sample {
        Vector3 point;
        float distance = 0.0f;
    };

    float BeginAt(Vector3 start) override {
        std::vector<Vector3> points{start};
        for (const Vector3& waypoint : _waypoints()) {
            // Relative waypoints are offsets from the start, not from each other: from x = 1,
            // offsets 2 and 4 give 3 and 5.
            const Vector3 point = settings.isRelative ? start + waypoint : waypoint;
            if (point != points.back()) points.push_back(point);
        }
        // The first sample keeps the list from being empty, so a path without waypoints has length
        // 0 and stays at the start.
        _samples = {{start, 0.0f}};
        for (std::size_t leg = 1; leg < points.size(); ++leg) {
            // The end legs repeat their outer point as the missing neighbour: with 3 points the
            // legs use 0, 0, 1, 2 and 0, 1, 2, 2.
            AddLeg(points[leg < 2 ? 0 : leg - 2], points[leg - 1], points[leg],
                   points[std::min(leg + 1, points.size() - 1)]);
        }
        return _samples.back().distance;
    }

    // Turns the Catmull-Rom leg into a cubic Bezier, with handles a sixth of the neighbours' span
    // away, and samples it. Each sample stores the length travelled so far, which lets ValueAt
    // move at an even speed although t does not.
    void AddLeg(Vector3 before, Vector3 from, Vector3 to, Vector3 after) {
        const Vector3 fromHandle = from + (to - before) / 6.0f;
        const Vector3 toHandle = to - (after - from) / 6.0f;
        for (int i = 1; i <= kSamplesPerLeg; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerLeg;
            const float u = 1.0f - t;
            const Vector3 point =
                u * u * (u * from + 3.0f * t * fromHandle) + t * t * (3.0f * u * toHandle + t * to);
            _samples.push_back(
                {point, _samples.back().distance + glm::distance(_samples.back().point, point)});
        }
    }

    Vector3 ValueAt(float share, Vector3 /*current*/) const override {
        // Clamped, so eases that overshoot stop at the ends of the path.
        const float distance = Clamp01(share) * _samples.back().distance;
        // Finds the first sample beyond the distance, then interpolates from the one before. With
        // distances 0, 2 and 6, share 0.5 gives 3, a quarter of the way from 2 to 6. At the full
        // length none lies beyond, and the last point is returned.
        const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
        if (next == _samples.begin() || next == _samples.end()) return _samples.back().point;
        const Sample& previous = *(next - 1);
        return Lerp(previous.point, next->point, InverseLerp(previous.distance, next->distance, distance));
    }

    Waypoints _waypoints;
    std::vector<Sample> _samples;
};

float Magnitude(float value) {
    return std::abs(value);
}

float Magnitude(Color color) {
    return glm::length(Vector4(color.r, color.g, color.b, color.a));
}

template <class T>
class ValueTween final : public TweenState {
public:
    ValueTween(const Referable& owner, std::function<T()> read, std::function<void(T)> write, T to,
               float duration)
        : TweenState(owner, duration), _read(std::move(read)), _write(std::move(write)), _goal(to) {}

private:
    float Begin() override {
        // Read at the first showing rather than at creation, so changes made to the value during a
        // delay count.
        _from = _read();
        _to = settings.isRelative ? _from + _goal : _goal;
        return Magnitude(_to - _from);
    }

    void Apply(float share) override {
        T value = Blend(_from, _to, share);
        if constexpr (std::is_same_v<T, float>) {
            if (settings.isSnapping) value = std::round(value);
        }
        _write(value);
    }

    std::function<T()> _read;
    std::function<void(T)> _write;
    T _goal;
    T _from{};
    T _to{};
};

/// `field` is a part of `owner`, and so is there for as long as the tween runs.
template <class T>
Tween StartField(const Referable& owner, T& field, T to, float duration) {
    return Start<ValueTween<T>>(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

Tween StartAxis(SceneObject& object, Property<Vector3> property, int axis, float to, float duration) {
    return Start<VectorTween>(object, property, Vector3(to), duration,
                              glm::bvec3(axis == 0, axis == 1, axis == 2));
}

} // namespace

Tween Move(SceneObject& object, Vector3 to, float duration) {
    return Start<VectorTween>(object, kPosition, to, duration);
}

Tween MoveX(SceneObject& object, float to, float duration) {
    return StartAxis(object, kPosition, 0, to, duration);
}

Tween MoveY(SceneObject& object, float to, float duration) {
    return StartAxis(object, kPosition, 1, to, duration);
}

Tween MoveZ(SceneObject& object, float to, float duration) {
    return StartAxis(object, kPosition, 2, to, duration);
}

Tween LocalMove(SceneObject& object, Vector3 to, float duration) {
    return Start<VectorTween>(object, kLocalPosition, to, duration);
}

Tween LocalMoveX(SceneObject& object, float to, float duration) {
    return StartAxis(object, kLocalPosition, 0, to, duration);
}

Tween LocalMoveY(SceneObject& object, float to, float duration) {
    return StartAxis(object, kLocalPosition, 1, to, duration);
}

Tween LocalMoveZ(SceneObject& object, float to, float duration) {
    return StartAxis(object, kLocalPosition, 2, to, duration);
}

Tween Scale(SceneObject& object, Vector3 to, float duration) {
    return Start<VectorTween>(object, kScale, to, duration);
}

Tween Scale(SceneObject& object, float to, float duration) {
    return Scale(object, Vector3(to), duration);
}

Tween Rotate(SceneObject& object, Vector3 degrees, float duration) {
    return Start<RotationTween>(object, kRotation, Euler(degrees), degrees, duration);
}

Tween LocalRotate(SceneObject& object, Vector3 degrees, float duration) {
    return Start<RotationTween>(object, kLocalRotation, Euler(degrees), degrees, duration);
}

Tween Rotate(SceneObject& object, Quaternion to, float duration) {
    return Start<RotationTween>(object, kRotation, to, ToEuler(to), duration);
}

Tween LocalRotate(SceneObject& object, Quaternion to, float duration) {
    return Start<RotationTween>(object, kLocalRotation, to, ToEuler(to), duration);
}

Tween Fade(Tinted& target, float alpha, float duration) {
    return StartField(target, target.color.a, alpha, duration);
}

Tween Tint(Tinted& target, Color to, float duration) {
    // Covers alpha too, so a Fade on the same target at the same time competes with it; outside a
    // sequence, the one started later writes last in each update.
    return StartField(target, target.color, to, duration);
}

Tween Value(const Referable& owner, float from, float to, float duration, std::function<void(float)> apply) {
    // The start is the fixed number passed in, not one read from the owner; made relative, the
    // tween ends at from + to.
    return Start<ValueTween<float>>(
        owner, [from] { return from; }, std::move(apply), to, duration);
}

Tween PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Start<Punch>(object, Punch::Channel::Scale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(SceneObject& object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Start<Punch>(object, Punch::Channel::Position, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(SceneObject& object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Start<Punch>(object, Punch::Channel::Rotation, punch, duration, vibrato, elasticity);
}

Tween Jump(SceneObject& object, Vector3 to, float height, int jumps, float duration) {
    // At least one jump, because 0 would keep the hop at 0 throughout and flatten the arc.
    return Start<VectorTween>(object, kPosition, to, duration, glm::bvec3(true),
                              Arc{height, std::max(jumps, 1)})
        .SetEase(Ease::Linear);
}

Tween Path(SceneObject& object, std::vector<Vector3> waypoints, float duration) {
    return Start<PathTween>(
        object, kPosition, [points = std::move(waypoints)] { return points; }, duration);
}

Tween LocalPath(SceneObject& object, std::vector<Vector3> waypoints, float duration) {
    return DeferredLocalPath(
        object, [points = std::move(waypoints)] { return points; }, duration);
}

Tween DeferredLocalPath(SceneObject& object, std::function<std::vector<Vector3>()> waypoints,
                        float duration) {
    return Start<PathTween>(object, kLocalPosition, std::move(waypoints), duration);
}

Sequence StartSequence(const Referable& owner) {
    return Sequence(Keep<SequenceState>(owner));
}

void Kill(const Referable& target, bool complete) {
    // Sequences go first, so that one that completes plays its tweens in order.
    const std::size_t count = states.size();
    for (const bool isNested : {false, true}) {
        // The count was taken before, so tweens that a callback starts during the kill are left
        // running. Nothing is erased here, so the indexes stay valid.
        for (std::size_t i = 0; i < count; ++i) {
            TweenState& state = *states[i];
            if (state.IsNested() == isNested && state.BelongsTo(target)) state.Kill(complete);
        }
    }
}

int ActiveCount() {
    return static_cast<int>(std::ranges::count_if(
        states, [](const auto& state) { return state->IsActive() && !state->IsNested(); }));
}

void UpdateAll() {
    // The count is fixed first, so a tween started by a callback gets its first advance in the
    // next update.
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        TweenState& state = *states[i];
        if (!state.IsActive()) {
            // The owner may have gone while the state was still alive; killing it expires it for
            // the erase below.
            state.Kill(false);
        } else if (!state.IsNested()) {
            state.Advance(state.settings.isUnscaled ? Time::RealDelta() : Time::Delta());
        }
    }
    std::erase_if(states, [](const auto& state) { return !state->IsAlive(); });
}

void Clear() {
    states.clear();
}

} // namespace Platform::Tweens

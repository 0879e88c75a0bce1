/*
 * Holds the settings for a tween to a snapshot, with setters that can be chained. A setter asks
 * `Self` for the config, writes into it and returns `Self`, so a chain begun on a builder stays on
 * the builder. In a config `Settings()` is the object itself; in a builder it is the config that
 * it points to. The base can call it because template members are compiled only when used, by
 * which time `Self` is complete.
 */
#pragma once

#include "framework/Snapshotting/Space.h"
#include "platform/Tween/Ease.h"

namespace Korvale::Varnel::Common::inline Snapshotting {

/// The chained setters that a `SnapshotTweenConfig` and a builder share. `Self` gives the config they write
/// into with `Settings()`.
template <class Self>
class SnapshotTweenSetters {
public:
    Self& SetDuration(float seconds) { return Set(AsSelf().Settings().Duration, seconds); }
    Self& SetPositionTweenEnabled(bool isOn) { return Set(AsSelf().Settings().PositionTweenEnabled, isOn); }
    Self& SetPositionSpace(Space space) { return Set(AsSelf().Settings().PositionSpace, space); }
    Self& SetPositionEase(Ease ease) { return Set(AsSelf().Settings().PositionEase, ease); }
    Self& SetPositionSnapping(bool isOn) { return Set(AsSelf().Settings().PositionSnapping, isOn); }
    Self& SetRotationTweenEnabled(bool isOn) { return Set(AsSelf().Settings().RotationTweenEnabled, isOn); }
    Self& SetRotationSpace(Space space) { return Set(AsSelf().Settings().RotationSpace, space); }
    Self& SetRotationEase(Ease ease) { return Set(AsSelf().Settings().RotationEase, ease); }
    Self& SetLocalScaleTweenEnabled(bool isOn) {
        return Set(AsSelf().Settings().LocalScaleTweenEnabled, isOn);
    }
    Self& SetLocalScaleEase(Ease ease) { return Set(AsSelf().Settings().LocalScaleEase, ease); }

    Self& SetAllEase(Ease ease) {
        return SetPositionEase(ease).SetRotationEase(ease).SetLocalScaleEase(ease);
    }
    // Leaves out the scale, which has no space to set.
    Self& SetAllSpace(Space space) { return SetPositionSpace(space).SetRotationSpace(space); }
    Self& SetAllTweensEnabled(bool isOn) {
        return SetPositionTweenEnabled(isOn).SetRotationTweenEnabled(isOn).SetLocalScaleTweenEnabled(isOn);
    }

private:
    // Valid only while `Self` derives from `SnapshotTweenSetters<Self>`.
    Self& AsSelf() { return static_cast<Self&>(*this); }

    // `T` is deduced from both arguments, so the value must have exactly the field's type.
    template <class T>
    Self& Set(T& setting, T value) {
        setting = value;
        return AsSelf();
    }
};

/// How an object is tweened to a snapshot. The scale is always the local one.
struct SnapshotTweenConfig : SnapshotTweenSetters<SnapshotTweenConfig> {
    // In seconds, for every enabled part alike.
    float Duration = 1.0f;
    bool PositionTweenEnabled = true;
    // `Self` takes the snapshot's numbers as local ones, which fits a snapshot that was taken in
    // that space.
    Space PositionSpace = Space::Self;
    Ease PositionEase = Ease::Linear;
    bool PositionSnapping = false;
    bool RotationTweenEnabled = true;
    Space RotationSpace = Space::Self;
    Ease RotationEase = Ease::Linear;
    bool LocalScaleTweenEnabled = true;
    Ease LocalScaleEase = Ease::Linear;

    SnapshotTweenConfig& Settings() { return *this; }
};

} // namespace Korvale::Varnel::Common::inline Snapshotting

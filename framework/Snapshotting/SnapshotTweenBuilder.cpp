/*
 * Turns a snapshot and a config into one paused sequence. The constructors all lead to the one
 * that takes a config, and the chained setters change what the next `Build` reads. The inherited
 * setters and `Build` reach the config through `Settings`, the one place that checks that it is
 * there.
 */
#include "framework/Snapshotting/SnapshotTweenBuilder.h"

#include "framework/Snapshotting/SnapshotExtensions.h"
#include "platform/Tween/Tweens.h"

namespace Korvale::Varnel::Common::inline Snapshotting {

// Makes a config of its own, so that its setters touch no other builder unless the config is
// handed on.
SnapshotTweenBuilder::SnapshotTweenBuilder(SceneObject& target, const Snapshotting::Snapshot& snapshot)
    : SnapshotTweenBuilder(target, snapshot, std::make_shared<SnapshotTweenConfig>()) {}

SnapshotTweenBuilder::SnapshotTweenBuilder(SceneObject& target, const Snapshotting::Snapshot& snapshot,
                                           float duration)
    : SnapshotTweenBuilder(target, snapshot) {
    SetDuration(duration);
}

SnapshotTweenBuilder::SnapshotTweenBuilder(SceneObject& target, const Snapshotting::Snapshot& snapshot,
                                           std::shared_ptr<SnapshotTweenConfig> config)
    : Target(target), Snapshot(snapshot), Config(std::move(config)) {}

// Swaps the pointer and copies no settings: values set earlier stay behind in the old config.
SnapshotTweenBuilder& SnapshotTweenBuilder::SetConfig(std::shared_ptr<SnapshotTweenConfig> config) {
    Config = std::move(config);
    return *this;
}

SnapshotTweenBuilder& SnapshotTweenBuilder::SetTarget(SceneObject& target) {
    Target = target;
    return *this;
}

SnapshotTweenBuilder& SnapshotTweenBuilder::SetSnapshot(const Snapshotting::Snapshot& snapshot) {
    Snapshot = snapshot;
    return *this;
}

// Const, yet the config can be changed through it: a const builder does not make the object behind
// its pointer const.
SnapshotTweenConfig& SnapshotTweenBuilder::Settings() const {
    if (!Config) throw VarnelCommonException("SnapshotTweenBuilder: Config is not set.");
    return *Config;
}

Sequence SnapshotTweenBuilder::Build() const {
    using namespace SnapshotExtensions;
    // Fetched first, so that a missing config throws before a sequence is started.
    const SnapshotTweenConfig& config = Settings();
    const Sequence sequence = Tweens::StartSequence(*Target);
    sequence.Pause();
    // Joined tweens run side by side with one duration, so they end together. A disabled part is
    // left out.
    if (config.PositionTweenEnabled) {
        sequence.Join(TweenOrientPosition(*Target, Snapshot, config.PositionSpace, config.Duration,
                                          config.PositionSnapping)
                          .SetEase(config.PositionEase));
    }
    if (config.RotationTweenEnabled) {
        sequence.Join(TweenOrientRotation(*Target, Snapshot, config.RotationSpace, config.Duration)
                          .SetEase(config.RotationEase));
    }
    if (config.LocalScaleTweenEnabled) {
        sequence.Join(TweenScale(*Target, Snapshot, config.Duration).SetEase(config.LocalScaleEase));
    }
    return sequence;
}

} // namespace Korvale::Varnel::Common::inline Snapshotting

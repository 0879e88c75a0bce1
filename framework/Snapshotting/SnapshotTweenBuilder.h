#pragma once

#include <memory>

#include "framework/Snapshotting/Snapshot.h"
#include "framework/Snapshotting/SnapshotTweenConfig.h"
#include "platform/Tween/Tween.h"

namespace Korvale::Varnel::Common::inline Snapshotting {

/// Puts together one tween that moves, turns and scales an object to a snapshot side by side.
/// Builders that share a config share its settings.
class SnapshotTweenBuilder : public SnapshotTweenSetters<SnapshotTweenBuilder> {
public:
    Ref<SceneObject> Target;
    Snapshotting::Snapshot Snapshot;
    std::shared_ptr<SnapshotTweenConfig> Config;

    SnapshotTweenBuilder(SceneObject& target, const Snapshotting::Snapshot& snapshot);
    SnapshotTweenBuilder(SceneObject& target, const Snapshotting::Snapshot& snapshot, float duration);
    SnapshotTweenBuilder(SceneObject& target, const Snapshotting::Snapshot& snapshot,
                         std::shared_ptr<SnapshotTweenConfig> config);

    SnapshotTweenBuilder& SetConfig(std::shared_ptr<SnapshotTweenConfig> config);
    SnapshotTweenBuilder& SetTarget(SceneObject& target);
    SnapshotTweenBuilder& SetSnapshot(const Snapshotting::Snapshot& snapshot);
    /// Throws `VarnelCommonException` without a config.
    SnapshotTweenConfig& Settings() const;

    /// The sequence waits for its `Play`.
    Sequence Build() const;
};

} // namespace Korvale::Varnel::Common::inline Snapshotting

#pragma once

#include <optional>

#include "framework/Prelude.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders {

/// How levels follow each other once the whole list has been won.
enum class LevelLoadMethodAfterCompletion { Linear, Randomized };
/// Whether the virtual level index is restored at start.
enum class VirtualLevelIndexPersistence { Volatile, Persistent };

/// Puts one level of the list into play at a time. Every load finishes within its call.
class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;

    virtual LevelLoadMethodAfterCompletion GetLevelLoadMethodAfterCompletion() const = 0;
    virtual VirtualLevelIndexPersistence GetVirtualLevelIndexPersistence() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsInRandomLevelMode() const = 0;
    /// Counts the levels played, from 0, and keeps growing when the list repeats. The player sees it plus
    /// one.
    virtual int VirtualCurrentLevelIndex() const = 0;
    /// The position in the list; -1 before the first load.
    virtual int CurrentLevelIndex() const = 0;
    virtual bool HasFirstLevelOfTheSessionLoaded() const = 0;

    /// The first level, the next after a success, or the same after a failure.
    virtual void SmartLoad() = 0;
    /// The level at which the player left off.
    virtual void LoadFirstLevel() = 0;
    virtual void ReloadCurrentLevel() = 0;
    virtual void LoadNextLevel() = 0;
    /// Without `isReload`, loading the current position is a reload. With `overwriteVirtualIndex`, the
    /// virtual index becomes the position.
    virtual void LoadLevelWithIndex(int levelIndex, std::optional<bool> isReload = {},
                                    bool overwriteVirtualIndex = false) = 0;
};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Loaders

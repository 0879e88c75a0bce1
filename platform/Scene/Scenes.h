#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Callback.h"
#include "platform/Scene/SceneObject.h"

namespace Platform {

enum class LoadMode { Single, Additive };

/// The build's list of scenes, and the ones that are loaded.
namespace Scenes {

/// Appends a scene to the build and returns its index. `build` adds the scene's objects as children of the
/// root it is given. When it throws, the error is logged and the loaded scenes stay.
int Register(std::string path, Template::Builder build);
int Count();
/// Throws `std::out_of_range` for an index that is not in the build.
const std::string& PathAt(int buildIndex);
/// By full path, or by its last segment.
std::optional<int> IndexOf(std::string_view path);

/// Carried out after this frame; a single load drops the requests before it. The old scenes are disabled
/// and destroyed before the new one wakes. Throws `std::out_of_range` for a scene that is not in the build.
void Load(int buildIndex, LoadMode mode = LoadMode::Single);
void Load(std::string_view path, LoadMode mode = LoadMode::Single);
/// Carried out after this frame. `onDone` runs then, also when that scene was not loaded.
void Unload(std::string_view path, Callback<> onDone = {});

bool IsLoaded(std::string_view path);
bool IsLoadPending();
/// The path of the scene that new objects join: the first one loaded. Empty before any is.
std::string ActivePath();
/// Scene loads carried out so far.
int LoadCount();

/// Moves the object to the top level that outlives every scene.
void KeepAcrossLoads(SceneObject& object);

/// The hidden parents of all top-level objects: that of the survivors, then each loaded scene's.
const std::vector<SceneObject*>& Roots();
int ObjectCount();

} // namespace Scenes

/// The first `T` in the loaded scenes, in hierarchy order, or null.
template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    for (const SceneObject* root : Scenes::Roots()) {
        if (T* match = root->FindInChildren<T>(inactive)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<T*> matches;
    for (const SceneObject* root : Scenes::Roots()) {
        for (T* match : root->FindAllInChildren<T>(inactive)) matches.push_back(match);
    }
    return matches;
}

/// The first active object with that tag, or null.
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
SceneObject* FindWithName(std::string_view name, Inactive inactive = Inactive::Skip);

} // namespace Platform

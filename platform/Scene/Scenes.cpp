/*
 * Keeps the scenes of the build, the root object of each loaded one and the requests waiting to
 * change them. Load and Unload queue work that SceneLoader::RunRequests carries out, unloads
 * first, by building, removing and waking roots through Lifecycle. They share one list of roots:
 * the survivors' at index 0, then the loaded scenes in load order. Searches follow that order,
 * except FindWithTag, which goes through the list of tagged objects.
 */
#include "platform/Scene/Scenes.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/Diagnostics/Guard.h"
#include "platform/Scene/Lifecycle.h"
#include "platform/Scene/SceneLoader.h"

namespace Platform {

namespace {

struct BuildScene {
    std::string path;
    Template::Builder build;
};

struct LoadRequest {
    int buildIndex;
    LoadMode mode;
};

struct UnloadRequest {
    std::string path;
    Callback<> onDone;
};

// A deque, since appending leaves references to its elements valid: a builder may register another
// scene while it runs.
std::deque<BuildScene> buildScenes;
std::vector<LoadRequest> loadRequests;
std::vector<UnloadRequest> unloadRequests;
int loadCount = 0;
bool hasFailed = false;

/// Owned. The survivors' root comes first, and each other is named by its scene's path.
std::vector<SceneObject*>& GetRoots() {
    static std::vector<SceneObject*> roots;
    if (roots.empty()) {
        roots.push_back(Lifecycle::BuildRoot("", {}).release());
        // The root is listed before it wakes, so a call back into here finds the list filled and
        // makes no second one.
        Lifecycle::WakeRoot(*roots.front());
    }
    return roots;
}

// For "Levels/Cave" both "Levels/Cave" and "Cave" match. Without a slash rfind gives npos, and
// adding 1 wraps to 0, so the whole path is compared.
bool Names(std::string_view name, std::string_view path) {
    return name == path || name == path.substr(path.rfind('/') + 1);
}

SceneObject* FindLoaded(std::string_view path) {
    const auto& roots = GetRoots();
    // Skips the survivors' root; of several matches the earliest loaded wins.
    const auto found = std::find_if(roots.begin() + 1, roots.end(),
                                    [path](const SceneObject* root) { return Names(path, root->Name()); });
    return found == roots.end() ? nullptr : *found;
}

void RemoveRoot(SceneObject& root) {
    // It stays listed while it is destroyed, so that its components can still find each other.
    Lifecycle::DestroyRoot(root);
    std::erase(GetRoots(), &root);
    Lifecycle::Bury(std::unique_ptr<SceneObject>(&root));
}

void RemoveLoadedScenes() {
    while (GetRoots().size() > 1) RemoveRoot(*GetRoots().back());
}

void CarryOut(LoadRequest request) {
    const std::string& path = Scenes::PathAt(request.buildIndex);
    // Built before anything is removed, so a builder that throws leaves the loaded scenes and the
    // count untouched.
    auto root = Lifecycle::BuildRoot(path, buildScenes[request.buildIndex].build);
    if (request.mode == LoadMode::Single) RemoveLoadedScenes();
    ++loadCount;
    // Listed before waking, so that waking components can be found through the roots.
    Lifecycle::WakeRoot(*GetRoots().emplace_back(root.release()));
}

} // namespace

int Scenes::Register(std::string path, Template::Builder build) {
    buildScenes.push_back({std::move(path), std::move(build)});
    return Count() - 1;
}

int Scenes::Count() {
    return static_cast<int>(buildScenes.size());
}

const std::string& Scenes::PathAt(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= Count()) {
        throw std::out_of_range(fmt::format("The build has no scene at index {}", buildIndex));
    }
    return buildScenes[buildIndex].path;
}

std::optional<int> Scenes::IndexOf(std::string_view path) {
    for (int index = 0; index < Count(); ++index) {
        if (Names(path, PathAt(index))) return index;
    }
    return std::nullopt;
}

void Scenes::Load(int buildIndex, LoadMode mode) {
    // Called for its range check alone, so a bad index throws here and not after the frame.
    PathAt(buildIndex);
    // Additive 1, Single 2, Additive 3 leaves only 2 and 3 queued.
    if (mode == LoadMode::Single) loadRequests.clear();
    loadRequests.push_back({buildIndex, mode});
}

void Scenes::Load(std::string_view path, LoadMode mode) {
    const auto index = IndexOf(path);
    if (!index) throw std::out_of_range(fmt::format("The build has no scene \"{}\"", path));
    Load(*index, mode);
}

void Scenes::Unload(std::string_view path, Callback<> onDone) {
    unloadRequests.push_back({std::string(path), std::move(onDone)});
}

bool Scenes::IsLoaded(std::string_view path) {
    return FindLoaded(path) != nullptr;
}

bool Scenes::IsLoadPending() {
    return !loadRequests.empty();
}

std::string Scenes::ActivePath() {
    return SceneLoader::ActiveRoot().Name();
}

int Scenes::LoadCount() {
    return loadCount;
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    object.SetParent(GetRoots().front());
}

const std::vector<SceneObject*>& Scenes::Roots() {
    return GetRoots();
}

int Scenes::ObjectCount() {
    int count = 0;
    for (const SceneObject* root : Roots()) {
        root->ForEachInSubtree(Inactive::Include,
                               [&](const SceneObject& object) { count += &object != root; });
    }
    return count;
}

SceneObject& SceneLoader::ActiveRoot() {
    // Index 1 is the oldest scene still loaded; with none, new objects join the survivors.
    return *GetRoots()[GetRoots().size() > 1 ? 1 : 0];
}

void SceneLoader::LoadNow(int buildIndex) {
    CarryOut({buildIndex, LoadMode::Single});
}

void SceneLoader::RunRequests() {
    // Each list is emptied before its loop, so requests made meanwhile join a fresh one. A load
    // asked for by onDone still runs in this call; an unload waits for the next.
    for (const UnloadRequest& request : std::exchange(unloadRequests, {})) {
        if (SceneObject* root = FindLoaded(request.path)) RemoveRoot(*root);
        Guarded(request.onDone);
    }
    for (const LoadRequest request : std::exchange(loadRequests, {})) {
        if (!Guarded([&] { CarryOut(request); })) hasFailed = true;
    }
}

bool SceneLoader::HasFailed() {
    return hasFailed;
}

void SceneLoader::Shutdown() {
    // Scenes go before the survivors, which their components may still look up. The queues are
    // cleared afterwards, dropping requests made during destruction.
    RemoveLoadedScenes();
    RemoveRoot(*GetRoots().front());
    loadRequests.clear();
    unloadRequests.clear();
    buildScenes.clear();
}

SceneObject* FindWithTag(std::string_view tag) {
    for (const auto& object : Lifecycle::TaggedObjects()) {
        if (object && object->IsActiveInHierarchy() && object->HasTag(tag)) return object.Get();
    }
    return nullptr;
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> matches;
    for (const SceneObject* root : Scenes::Roots()) {
        root->ForEachInSubtree(Inactive::Skip, [&](SceneObject& object) {
            if (object.HasTag(tag)) matches.push_back(&object);
        });
    }
    return matches;
}

SceneObject* FindWithName(std::string_view name, Inactive inactive) {
    SceneObject* match = nullptr;
    for (const SceneObject* root : Scenes::Roots()) {
        root->ForEachInSubtree(inactive, [&](SceneObject& object) {
            // Roots are passed over because they carry scene paths as names. The walk goes on
            // after a match, which the null test keeps.
            if (!match && &object != root && object.Name() == name) match = &object;
        });
    }
    return match;
}

} // namespace Platform

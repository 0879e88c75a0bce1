#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Data/DataNode.h"

/// The files shipped under `data/`. Paths are relative to that folder; a missing file throws `DataError`.
namespace Platform::Assets {

/// By default ../share/glimmerlane from the running binary, or $GLIMMERLANE_ASSETS when that is set.
const std::filesystem::path& Folder();
void SetFolder(std::filesystem::path folder);

bool Exists(std::string_view path);
std::string ReadFile(std::string_view path);
/// The sorted names of the files below a folder with that extension: "wands/Ember" in "models" for ".json".
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// The content of `<name>.json`, parsed once.
DataNode Json(std::string_view name);

/// The data asset in `<name>.json`: made and given to `T::Read(const DataNode&)` once, then shared for the
/// rest of the process. A pointer or reference to it may be kept.
template <class T>
T& Load(std::string_view name) {
    static std::map<std::string, std::unique_ptr<T>, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return *found->second;
    auto asset = std::make_unique<T>();
    asset->Read(Json(name));
    return *loaded.emplace(name, std::move(asset)).first->second;
}

/// The asset names of the files `<name>.json`, in any folder called "resources", whose "type" is `type`.
std::vector<std::string> FindResources(std::string_view name, std::string_view type);

/// The built-in resources of that name whose "type" is `T::TypeName`.
template <class T>
std::vector<T*> LoadResources(std::string_view name) {
    std::vector<T*> assets;
    for (const std::string& asset : FindResources(name, T::TypeName)) assets.push_back(&Load<T>(asset));
    return assets;
}

} // namespace Platform::Assets

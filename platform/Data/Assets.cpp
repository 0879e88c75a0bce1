/*
 * Finds, reads and caches the game's data files below one asset folder. A single `Library` holds
 * that folder, the parsed documents and the list of resource names, each filled when first asked
 * for. `Json` goes through `ReadFile` on a cache miss, and `FindResources` picks names from the
 * list before it parses any candidate. Nothing here takes a lock.
 */
#include "platform/Data/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace Platform::Assets {

namespace {

namespace fs = std::filesystem;

fs::path DefaultFolder() {
    if (const char* folder = std::getenv("GLIMMERLANE_ASSETS"); folder && *folder) return folder;
    std::error_code ignored;
    // A binary at /opt/game/bin/run gives /opt/game/share/glimmerlane. If the link cannot be read,
    // the path is empty and the result is relative to the working directory.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/glimmerlane";
}

struct Library {
    fs::path folder = DefaultFolder();
    std::map<std::string, DataNode, std::less<>> documents;
    std::optional<std::vector<std::string>> resources;
};

Library& GetLibrary() {
    static Library library;
    return library;
}

const std::vector<std::string>& ResourceNames() {
    auto& resources = GetLibrary().resources;
    if (!resources) {
        resources = List("", ".json");
        std::erase_if(*resources, [](const std::string& name) {
            // The direct parent must have this name: "ui/resources/Title" stays,
            // "ui/resources/old/Title" goes.
            return fs::path(name).parent_path().filename() != "resources";
        });
    }
    return *resources;
}

} // namespace

const fs::path& Folder() {
    return GetLibrary().folder;
}

void SetFolder(fs::path folder) {
    // Replacing the whole library also drops the documents and resource names found under the
    // former folder.
    GetLibrary() = {std::move(folder)};
}

bool Exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(Folder() / path, ignored);
}

std::string ReadFile(std::string_view path) {
    std::ifstream file(Folder() / path, std::ios::binary);
    // A stream may open on a directory, so `Exists` has to confirm a regular file too.
    if (!Exists(path) || !file) {
        throw DataError(fmt::format("data/{}: cannot be read from {}; restore it or reinstall the game", path,
                                    Folder().string()));
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    const fs::path root = Folder() / folder;
    std::vector<std::string> names;
    std::error_code ignored;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
        if (entry.path().extension() != extension) continue;
        names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

DataNode Json(std::string_view name) {
    auto& documents = GetLibrary().documents;
    if (const auto found = documents.find(name); found != documents.end()) return found->second;
    const std::string path = std::string(name) + ".json";
    // Reading and parsing come before the insertion, so a file that fails is not cached and is
    // tried again next time.
    return documents.emplace(name, DataNode::Parse(ReadFile(path), "data/" + path)).first->second;
}

std::vector<std::string> FindResources(std::string_view name, std::string_view type) {
    std::vector<std::string> matches;
    for (const std::string& asset : ResourceNames()) {
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole
        // name.
        if (std::string_view(asset).substr(asset.rfind('/') + 1) != name) continue;
        if (Json(asset)["type"].As<std::string>() == type) matches.push_back(asset);
    }
    return matches;
}

} // namespace Platform::Assets

#pragma once

#include <filesystem>
#include <string>

#include "platform/Data/Assets.h"
#include "tests/support/TempFolder.h"

namespace Testing {

inline std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

/// The path of one of the built programs. An absolute path stands for itself.
inline std::string Program(std::string_view name) {
    return BuildFolder() / "bin" / name;
}

/// A copy of the game's data that has lost one file, for GLIMMERLANE_ASSETS.
class DataWithout : public TempFolder {
public:
    explicit DataWithout(std::string_view file) {
        std::filesystem::copy(Platform::Assets::Folder() / "", Path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(Path() / file);
    }
};

} // namespace Testing

/*
 * Makes a uniquely named folder under the system's temporary one, and deletes it with all its
 * content at the end.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Testing {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "glimmerlane-XXXXXX";
    // mkdtemp replaces the X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder could be made at " + name);
    _path = name;
}

TempFolder::~TempFolder() {
    // A destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace Testing

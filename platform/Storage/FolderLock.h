#pragma once

#include <filesystem>

namespace Platform {

/// Keeps other instances of the game out of a data folder. The system lets go of it when the process dies.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `std::runtime_error` when that fails or another instance has it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace Platform

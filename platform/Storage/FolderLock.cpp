/*
 * Holds an exclusive `flock` on the folder itself for as long as the object lives, so no lock file
 * is needed.
 */
#include "platform/Storage/FolderLock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A child process must not inherit the descriptor, or it would keep the lock after the game
    // ends.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        // A failure to make the folder explains more than the failed opening that follows from it.
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be used ({}): name another with --data-dir.",
                        folder.string(), error.message()));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(_descriptor);
        throw std::runtime_error(fmt::format(
            "The game is already running on {}: close it, or name another folder with --data-dir.",
            folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

} // namespace Platform

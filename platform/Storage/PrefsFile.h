#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/Storage/Prefs.h"

struct sqlite3;

namespace Platform {

/// The preference store's SQLite file. Whatever fails throws `PrefsFile::Error`.
class PrefsFile {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    using Keys = std::set<std::string, std::less<>>;

    explicit PrefsFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    /// Empty when there is no file yet.
    Prefs::Entries Read();
    /// In one transaction, stores the `changed` keys that `entries` has and deletes the others.
    void Write(const Prefs::Entries& entries, const Keys& changed);
    /// Renames the file and its journal, and returns the new name.
    std::filesystem::path SetAside();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Connect(const std::string& address, int flags);
    Prefs::Entries ReadRows();
    void Execute(const char* statements);

    std::filesystem::path _path;
    /// Open only between successful writes.
    std::unique_ptr<sqlite3, Closer> _database;
};

} // namespace Platform

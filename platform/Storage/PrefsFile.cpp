/*
 * Keeps the preferences as rows of one SQLite table. Read uses a connection of its own that is
 * gone when it returns, while Write opens one on first use and keeps it until a write fails.
 * Because both go through `_database`, reading must leave it empty, or Write would take a
 * read-only connection for its own. Check turns SQLite's failures into Error, and SetAside clears
 * the path for a new file.
 */
#include "platform/Storage/PrefsFile.h"

#include <limits>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/Core/Math.h"

namespace Platform {

namespace {

/// How long to wait for a tool that is looking into the file.
constexpr int kBusyMilliseconds = 200;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Passes on the three results that mean success, since stepping answers with a row or with done.
// It must follow the failed call directly, as the message is that of the connection's latest call.
int Check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw PrefsFile::Error(sqlite3_errmsg(database));
    }
    return result;
}

Statement Prepare(sqlite3* database, const char* text) {
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, text, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length comes from SQLite, so text with a zero byte inside stays whole. It is asked for
    // after the text, when it counts the bytes of that form.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // The null destructor tells SQLite not to copy the text, so the string must live until the
    // statement has been stepped.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), nullptr, SQLITE_UTF8);
}

/// The address under which SQLite reads a file without locking it or writing beside it.
std::string ImmutableAddress(const std::filesystem::path& path) {
    std::string address = "file:";
    // Escaping each byte keeps a "?" or "#" in a folder's name from ending the path: "a?" becomes
    // "%61%3F".
    for (const unsigned char letter : path.string()) address += fmt::format("%{:02X}", letter);
    return address + "?immutable=1";
}

} // namespace

void PrefsFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

Prefs::Entries PrefsFile::Read() {
    std::error_code ignored;
    // A read-only connection cannot create the file, so a first start would otherwise look like a
    // failure.
    if (!std::filesystem::exists(_path, ignored)) return {};
    try {
        Connect(_path, SQLITE_OPEN_READONLY);
        return ReadRows();
    } catch (const Error&) {
        // Even reading a journalled file needs room beside it, which a read-only folder or a full disk lacks.
        // Without that only the file itself can be read, which is everything unless a journal is left over.
        const auto journalSize = std::filesystem::file_size(_path.string() + "-wal", ignored);
        // A journal with content may hold commits that the file lacks, and reading the file alone
        // would lose them unnoticed. If there is no journal, asking for its size sets `ignored`
        // and the reading goes on.
        if (!ignored && journalSize > 0) throw;
        Connect(ImmutableAddress(_path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        return ReadRows();
    }
}

Prefs::Entries PrefsFile::ReadRows() {
    // Taking the connection out of the member closes it on return and on a throw alike, which
    // leaves Write to open its own.
    const auto connection = std::move(_database);
    sqlite3* database = connection.get();
    Prefs::Entries entries;
    // A first start that was cut short leaves a file without a table.
    if (Check(database, sqlite3_step(Prepare(database, "SELECT 1 FROM sqlite_master").get())) ==
        SQLITE_DONE) {
        return entries;
    }

    const Statement rows = Prepare(database, "SELECT key, value FROM prefs");
    while (Check(database, sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string key = ColumnText(rows.get(), 0);
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: entries[key] = Saturate(sqlite3_column_int64(rows.get(), 1)); break;
            case SQLITE_FLOAT: {
                // Converting a double beyond float's range is undefined, so 1e300 is first brought
                // down to the largest float.
                constexpr double kLargest = std::numeric_limits<float>::max();
                entries[key] =
                    static_cast<float>(std::clamp(sqlite3_column_double(rows.get(), 1), -kLargest, kLargest));
                break;
            }
            case SQLITE_TEXT: entries[key] = ColumnText(rows.get(), 1); break;
            // A NULL or a blob is no preference, and its key reads as absent.
            default: break;
        }
    }
    return entries;
}

void PrefsFile::Write(const Prefs::Entries& entries, const Keys& changed) {
    try {
        // The set-up runs once for each connection. The `value` column has no type on purpose of
        // the reading side: SQLite then keeps integers, floats and text apart, and ReadRows tells
        // them apart by that.
        if (!_database) {
            Connect(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            Execute(
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        }
        sqlite3* database = _database.get();
        // Takes the write lock at once, so a busy file is found out before any row has changed.
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            const auto entry = entries.find(key);
            // A changed key that is missing from `entries` was deleted, and its row goes.
            const Statement statement = Prepare(
                database, entry == entries.end() ? "DELETE FROM prefs WHERE key = ?"
                                                 : "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
            Check(database, Bind(statement.get(), 1, key));
            if (entry != entries.end()) {
                std::visit([&](const auto& value) { Check(database, Bind(statement.get(), 2, value)); },
                           entry->second);
            }
            Check(database, sqlite3_step(statement.get()));
        }
        Execute("COMMIT");
    } catch (const Error&) {
        // Closing rolls the transaction back, and the next try starts clean.
        _database.reset();
        throw;
    }
}

std::filesystem::path PrefsFile::SetAside() {
    // The connection must be closed before the file moves away from under it.
    _database.reset();
    std::error_code error;
    std::string aside;
    // Takes the first free number: with "prefs.db.unreadable-1" present, the name ends in 2. The
    // empty name forces the first round.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", _path.string(), number);
    }
    std::filesystem::rename(_path, aside, error);
    // Checked before the loop below reuses `error`. Failures there are ignored, because those
    // files often do not exist.
    if (error) throw Error(error.message());
    // SQLite finds a journal by the name of its file, so the two must move together, and none may
    // stay behind for the new store.
    for (const char* suffix : {"-wal", "-shm"})
        std::filesystem::rename(_path.string() + suffix, aside + suffix, error);
    return aside;
}

void PrefsFile::Connect(const std::string& address, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(address.c_str(), &database, flags, nullptr);
    // SQLite can return a connection even when opening fails. It is owned before the check, so
    // that it is closed after its message has been read, and the member is replaced only on
    // success.
    std::unique_ptr<sqlite3, Closer> connection(database);
    Check(database, result);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    _database = std::move(connection);
}

void PrefsFile::Execute(const char* statements) {
    // Unlike Prepare, this runs several statements from one text, as the set-up in Write needs.
    Check(_database.get(), sqlite3_exec(_database.get(), statements, nullptr, nullptr, nullptr));
}

} // namespace Platform

/*
 * Keeps the preferences in memory and saves the changes in batches. Setters and deletions alter
 * `entries` and note the key in `changed`; Commit passes both to the PrefsFile and forgets the
 * changes once they are written. Until Open has run, or after a store could not be set aside,
 * there is no file and changes stay in memory. The state is shared without a lock, so calls must
 * not overlap.
 */
#include "platform/Storage/Prefs.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/Diagnostics/Log.h"
#include "platform/Storage/PrefsFile.h"

namespace Platform::Prefs {

namespace {

// Counted in calls of Commit that have something to save, not in time.
constexpr int kCommitsBetweenRetries = 60;

Entries entries;
// Keys set or deleted since the last successful write. One that `entries` lacks is to be deleted
// from the file.
PrefsFile::Keys changed;
std::optional<PrefsFile> file;
bool isFailing = false;
int commitsUntilRetry = 0;

template <class T>
const T* Find(std::string_view key) {
    const auto entry = entries.find(key);
    // A value of another type gives null, just as a missing key does.
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, Value value) {
    const auto entry = entries.find(key);
    // Setting the same value again causes no write. The type counts too: the int 1 and the float 1
    // differ.
    if (entry != entries.end() && entry->second == value) return;
    entries.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

// Once the old file is renamed, `file` stays open for business under the same path, and the next
// write creates a new store there.
void StartAfresh(PrefsFile& unreadable, std::string_view problem) {
    const std::string path = unreadable.Path();
    try {
        Log::Warning(
            "The saved progress in {} cannot be read ({}). It is kept as {}, and the game starts afresh.",
            path, problem, unreadable.SetAside().string());
    } catch (const PrefsFile::Error& error) {
        Log::Warning(
            "The saved progress in {} can be neither read ({}) nor set aside ({}). Nothing will be saved.",
            path, problem, error.what());
        // This destroys the object behind `unreadable`, which must not be used afterwards.
        file.reset();
    }
}

} // namespace

bool HasKey(std::string_view key) {
    return entries.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void DeleteKey(std::string_view key) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) return;
    // The key is copied before the erasure destroys it.
    changed.insert(entry->first);
    entries.erase(entry);
}

void DeleteAll() {
    for (const auto& [key, value] : entries) changed.insert(key);
    entries.clear();
}

const Entries& All() {
    return entries;
}

void Open(const std::filesystem::path& folder) {
    Close();
    // An absolute path keeps pointing to the same file if the working directory changes.
    PrefsFile& opened = file.emplace(std::filesystem::absolute(folder / "prefs.db"));
    try {
        // If this throws, `entries` is still empty from the Close above.
        entries = opened.Read();
    } catch (const PrefsFile::Error& error) {
        StartAfresh(opened, error.what());
    }
}

void Commit() {
    if (changed.empty() || !file) return;
    // After a failure the counter is 60: the next 59 commits bring it down to 1 and return, and
    // the 60th tries again. `changed` keeps growing meanwhile, so that try covers everything.
    if (isFailing && --commitsUntilRetry > 0) return;
    try {
        file->Write(entries, changed);
        changed.clear();
        if (std::exchange(isFailing, false)) Log::Info("Progress is being saved again.");
    } catch (const PrefsFile::Error& error) {
        commitsUntilRetry = kCommitsBetweenRetries;
        // Only the first failure of a row is logged.
        if (std::exchange(isFailing, true)) return;
        Log::Error("Progress cannot be saved to {} ({}). The game plays on and keeps trying.",
                   file->Path().string(), error.what());
    }
}

void Close() {
    // Lets the last commit through even in the middle of a countdown, as 0 drops to -1.
    commitsUntilRetry = 0;
    Commit();
    file.reset();
    entries.clear();
    changed.clear();
    isFailing = false;
}

} // namespace Platform::Prefs

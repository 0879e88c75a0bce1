#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Storage/Prefs.h"
#include "tests/support/Process.h"

namespace Testing {

using nlohmann::json;
using Store = Platform::Prefs::Entries;

/// CTest runs the short form of each soak; `scripts/soak` asks for the full one.
inline bool IsFullSoak() {
    return std::getenv("GLIMMERLANE_FULL_SOAK") != nullptr;
}

template <class T>
T ShortOrFull(T brief, T full) {
    return IsFullSoak() ? full : brief;
}

/// The cases of a table to run: all of them in the full form, and its first few in the short one.
template <class T, std::size_t size>
std::vector<T> AllOrFirst(const T (&table)[size], std::size_t few) {
    return {table, table + ShortOrFull(few, size)};
}

/// Prints a measured figure, for whoever runs the full form.
void Report(const std::string& figure);

/// The objects in a program's output, one a line. A last line that was cut short is left out.
std::vector<json> JsonLines(const std::string& output);

/// A phone with the game on it: a data folder that outlasts each process, and what the remote service says.
class Device {
public:
    /// Seconds in which any sound script ends, even under the sanitizers on a busy machine.
    static constexpr std::chrono::seconds kLongestScript{3000};

    explicit Device(const Store& save = {});

    /// Writes these into the store, beside what it holds.
    void Save(const Store& entries) const;
    Store Load() const;
    void SetRemote(const json& values);

    /// Starts `playtest` on a script.
    Process Start(const std::string& script) const;
    /// Plays a script to its end and returns what it printed. Fails the test, and returns nothing, when a
    /// command fails, the game dies, or it logs an error that is not among `expectedErrors`.
    std::vector<json> Play(const std::string& script) const;

    std::vector<std::string> flags;
    Process::Environment environment{{"LC_ALL", "C.UTF-8"}, {"TZ", "UTC"}};
    /// Parts of the messages with which the game rightly answers what the test does to it.
    std::vector<std::string> expectedErrors;

private:
    std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }

    TempFolder _folder;
};

} // namespace Testing

#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace Testing {

/// Far longer than a healthy machine needs for anything but a soak.
inline constexpr std::chrono::seconds kPatience{90};

/// Asks again and again until the condition holds.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              std::chrono::seconds patience = kPatience);

/// Empty when there is no such file.
std::string ReadText(const std::filesystem::path& file);

/// Another program. It is asked to end with this object, and with this process at the latest.
class Process {
public:
    /// Changes to the inherited variables; one without a value is removed.
    using Environment = std::map<std::string, std::optional<std::string>>;

    explicit Process(std::vector<std::string> command, const Environment& environment = {},
                     std::string_view input = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool IsRunning();
    void Signal(int signal);
    /// The exit status, or minus the signal that ended it. Throws when it does not end.
    int Wait(std::chrono::seconds patience = kPatience);

    /// What it has written so far.
    std::string Output() const { return ReadText(_folder.Path() / "output"); }
    std::string Errors() const { return ReadText(_folder.Path() / "errors"); }

private:
    /// Its working folder, which also holds its three streams.
    TempFolder _folder;
    int _id = 0;
    std::optional<int> _status;
};

} // namespace Testing

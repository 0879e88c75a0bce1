/*
 * Gives the soaks a device whose data folder outlives the processes run on it. The store is
 * written and read in the test's own process through Prefs, which is opened and closed around each
 * use, while the game runs as a separate program on the same folder. Play waits for that program,
 * sifts its error output and turns its standard output into JSON objects.
 */
#include "tests/soak/Soak.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/Services/Remote/Download.h"
#include "tests/app/Programs.h"

namespace Testing {

using namespace Platform;

void Report(const std::string& figure) {
    // GoogleTest has a current test only while one is running, so this must be called from inside
    // a test.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    fmt::print("{}.{}: {}\n", test.test_suite_name(), test.name(), figure);
}

std::vector<json> JsonLines(const std::string& output) {
    std::vector<json> objects;
    // Keeps everything up to the last line break. With no line break at all, rfind gives npos,
    // adding 1 wraps to 0, and the result is empty.
    std::istringstream lines(output.substr(0, output.rfind('\n') + 1));
    for (std::string line; std::getline(lines, line);) objects.push_back(json::parse(line));
    return objects;
}

Device::Device(const Store& save) {
    // The folder has to exist before Save opens the store in it.
    std::filesystem::create_directories(DataFolder());
    Save(save);
}

void Device::Save(const Store& entries) const {
    Prefs::Open(DataFolder());
    for (const auto& [key, value] : entries) {
        if (const auto* whole = std::get_if<int>(&value)) Prefs::SetInt(key, *whole);
        if (const auto* decimal = std::get_if<float>(&value)) Prefs::SetFloat(key, *decimal);
        if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
    }
    Prefs::Close();
}

Store Device::Load() const {
    // From a copy, because reading would tidy up what a killed game has left for its next start.
    const TempFolder copy;
    // Without the recursive option, this copies the files directly in the folder and no
    // subfolders.
    std::filesystem::copy(DataFolder(), copy.Path());
    Prefs::Open(copy.Path());
    Store entries = Prefs::All();
    Prefs::Close();
    return entries;
}

void Device::SetRemote(const json& values) {
    // The file lies beside the data folder, not in it, so Load does not copy it. Assigning `flags`
    // afterwards would drop the option again.
    flags.insert(flags.end(), {"--remote", FileUrl(_folder.Write("remote.json", values.dump()))});
}

Process Device::Start(const std::string& script) const {
    std::vector<std::string> command{Program("playtest"), "--data-dir", DataFolder(), "--allow-errors"};
    command.insert(command.end(), flags.begin(), flags.end());
    return Process(command, environment, script);
}

std::vector<json> Device::Play(const std::string& script) const {
    Process game = Start(script);
    const int status = game.Wait(kLongestScript);

    std::string complaints;
    std::istringstream lines(game.Errors());
    for (std::string line; std::getline(lines, line);) {
        // An error line is forgiven if it starts as a warning or contains any expected part; one
        // other line is enough to fail the test, even when the exit status is 0.
        const auto mentions = [&](const std::string& part) { return line.find(part) != std::string::npos; };
        if (!line.starts_with("warning: ") && std::ranges::none_of(expectedErrors, mentions))
            complaints += line + '\n';
    }
    if (status == 0 && complaints.empty()) return JsonLines(game.Output());
    // The precision in the last field cuts the complaints to 6000 characters.
    ADD_FAILURE() << fmt::format("playtest {} ended with {}:\n{:.6000}", fmt::join(flags, " "), status,
                                 complaints);
    return {};
}

} // namespace Testing

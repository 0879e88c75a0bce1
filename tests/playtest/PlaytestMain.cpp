/*
 * Runs a script against the real game, one command for each line, and turns the outcome into the
 * exit code. One `Play` chooses between standard input and a file, and the other owns the driver
 * and carries out the lines. Failures travel as exceptions up to `main`, which prints them.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "content/Game.h"
#include "platform/Diagnostics/Log.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/Flags.h"

namespace Playtest {
namespace {

/// A failed command ends the script. A logged error does not, so that later shots still show what came of it.
void Play(const Flags& flags, std::istream& script) {
    std::optional<std::string> firstError;
    // Called after start-up, after each command and after shutdown, so the first place with a
    // nonzero count is the step during which the error was logged.
    const auto noteErrors = [&](const std::string& place) {
        if (!firstError && Log::ErrorCount() > 0) firstError = place;
    };
    {
        // The enclosing block destroys the driver before the check for "shutdown", which therefore
        // covers errors logged during teardown.
        Driver game(flags.options);
        game.Start(Content::GameStartup(flags.scene));
        noteErrors("start-up");

        int number = 0;
        for (std::string line; std::getline(script, line);) {
            const std::string place = fmt::format("line {}: {}", ++number, line);
            try {
                RunCommand(game, line);
            } catch (const std::exception& error) {
                throw Failure(fmt::format("{}: {}", place, error.what()));
            }
            noteErrors(place);
        }
    }
    noteErrors("shutdown");
    if (firstError && !flags.allowsErrors) throw Failure(*firstError + ": the game logged an error");
}

void Play(const Flags& flags) {
    if (flags.script.empty()) return Play(flags, std::cin);
    std::ifstream file(flags.script);
    if (!file) throw Failure(flags.script + " cannot be read");
    Play(flags, file);
}

} // namespace
} // namespace Playtest

int main(int argc, char** argv) {
    try {
        // A request for help yields no flags, so nothing is played and the exit code is that of
        // success.
        if (const auto flags = Playtest::Flags::Parse(argc, argv)) Playtest::Play(*flags);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

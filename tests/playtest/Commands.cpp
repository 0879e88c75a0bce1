/*
 * Turns a line of script into calls on the driver. `RunCommand` looks the first word up in
 * `kCommands` and hands the remaining arguments to the handler found there. Handlers take their
 * arguments from the front, in script order, and anything malformed or unfulfilled ends in a
 * thrown `Failure`. Most commands finish before they return, while `watch` leaves a callback
 * behind that later frames run.
 */
#include "tests/playtest/Commands.h"

#include <cstdio>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Storage/Prefs.h"
#include "tests/playtest/Arguments.h"
#include "tests/playtest/Autoplay.h"
#include "tests/playtest/Flow.h"
#include "tests/playtest/GameState.h"
#include "tests/playtest/Monkey.h"

namespace Playtest {
namespace {

/// Hours: a century.
constexpr double kFurthestClockMove = 876600.0;
constexpr double kFurthestSteer = 100.0;
constexpr double kMostLevels = 10000.0;

void Print(const std::string& line) {
    std::puts(line.c_str());
    // Flushed line by line, because output to a pipe is otherwise held back in a buffer and
    // whoever follows the run would see it late.
    std::fflush(stdout);
}

void Tap(Driver& game, Arguments& arguments) {
    // Both branches have to yield a place, so a name is looked up here, just as `Driver::Tap`
    // would do it.
    game.Tap(arguments.IsNumberNext() ? arguments.Place()
                                      : game.PlaceOf(arguments.Text("a name or a place")));
}

void Drag(Driver& game, Arguments& arguments) {
    if (arguments.IsNumberNext()) {
        // Each place is read in a statement of its own, since C++ leaves open in which order the
        // arguments of a call are evaluated, and the reads must follow the script.
        const Vector2 from = arguments.Place();
        const Vector2 to = arguments.Place();
        game.Drag(from, to, arguments.Seconds());
    } else {
        const std::string from = arguments.Word("a name or a place");
        game.Drag(from, arguments.Word("the name to drag to"));
    }
}

void UntilFlowState(Driver& game, Arguments& arguments) {
    const std::string state = arguments.Word("a state's class name");
    // Without a time, the wait is as patient as the driver's own.
    UntilState(game, state, arguments.IsEmpty() ? Driver::kPatience : arguments.Seconds());
}

/// A last word that may be left out.
bool HasOption(Arguments& arguments, std::string_view option) {
    if (arguments.IsEmpty()) return false;
    // Any other word fails here, so a misspelt option cannot pass for one left out.
    if (arguments.Word(option) != option) throw Failure(fmt::format("expected {}, or nothing", option));
    return true;
}

void PlayLevels(Driver& game, Arguments& arguments) {
    // Read before the option for the same reason of order: the number stands first in the script.
    const int levels = ToInt(arguments.Number("a number of levels", 0.0, kMostLevels));
    Autoplay(game, levels, HasOption(arguments, "adverts"));
}

void Monkey(Driver& game, Arguments& arguments) {
    const float seconds = arguments.Seconds();
    PlayLikeAMonkey(game, seconds, HasOption(arguments, "menus"));
}

void WatchStore(Driver& game, Arguments&) {
    Print(DescribeStore());
    // The callback keeps its own copy of the store and compares it after each frame, so a line is
    // printed only when something changed. It stays in place after the command returns, and takes
    // the place of any callback set before.
    game.afterFrame = [last = Prefs::All()]() mutable {
        if (last == Prefs::All()) return;
        last = Prefs::All();
        Print(DescribeStore());
    };
}

void Focus(Driver& game, Arguments& arguments) {
    const std::string word = arguments.Word("on or off");
    if (word != "on" && word != "off") throw Failure("expected on or off");
    game.SetFocus(word == "on");
}

void Clock(Driver& game, Arguments& arguments) {
    game.MoveClock(arguments.Number("hours", -kFurthestClockMove, kFurthestClockMove));
}

// The stored type decides how the expected value is read: a stored string takes text, and an int
// or float takes a number.
bool IsNext(const Prefs::Value& stored, Arguments& arguments) {
    if (const auto* text = std::get_if<std::string>(&stored)) return *text == arguments.Text("a value");
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double number = arguments.Number("a number", -kLargest, kLargest);
    // Compared as doubles, so an expected 2.5 does not match a stored 2, as it would if it were
    // cut to an int first.
    if (const auto* whole = std::get_if<int>(&stored)) return *whole == number;
    // The number is narrowed to float first, because 0.1 as a double differs from 0.1 as a float.
    // The limits above keep that cast within range.
    return Approximately(std::get<float>(stored), static_cast<float>(number));
}

void ExpectPref(Arguments& arguments) {
    const std::string key = arguments.Word("a key");
    // A missing key is a failure of its own, whatever value was expected.
    const auto entry = Prefs::All().find(key);
    if (entry == Prefs::All().end()) throw Failure(fmt::format("nothing is stored under {}", key));
    if (IsNext(entry->second, arguments)) return;
    throw Failure(
        std::visit([&](const auto& value) { return fmt::format("{} is {}", key, value); }, entry->second));
}

void Expect(Driver& game, Arguments& arguments) {
    const std::string kind = arguments.Word("text, no-text or pref");
    if (kind == "pref") {
        ExpectPref(arguments);
    } else if (kind != "text" && kind != "no-text") {
        throw Failure("expected text, no-text or pref");
    } else if (game.HasText(arguments.Text("a text")) != (kind == "text")) {
        throw Failure(fmt::format("the screen shows: {}", fmt::join(game.Texts(), " | ")));
    }
}

// The keys view string literals, which outlive the map. The lambdas capture nothing, so they
// convert to plain function pointers like the named handlers.
const std::map<std::string_view, void (*)(Driver&, Arguments&)> kCommands{
    {"wait", [](Driver& game, Arguments& arguments) { game.Wait(arguments.Seconds()); }},
    {"until", UntilFlowState},
    {"tap", Tap},
    {"drag", Drag},
    {"steer",
     [](Driver& game, Arguments& arguments) {
         Steer(game, static_cast<float>(arguments.Number("an x", -kFurthestSteer, kFurthestSteer)));
     }},
    {"autoplay", PlayLevels},
    {"type", [](Driver& game, Arguments& arguments) { game.Type(arguments.Text("a text")); }},
    {"key", [](Driver& game, Arguments& arguments) { game.Key(arguments.Word("a key")); }},
    {"focus", Focus},
    {"clock", Clock},
    {"monkey", Monkey},
    {"tally", [](Driver&, Arguments&) { Print(nlohmann::json(MonkeyTally()).dump()); }},
    {"watch", WatchStore},
    {"shot", [](Driver& game, Arguments& arguments) { game.Shot(arguments.Text("a file name")); }},
    {"expect", Expect},
    {"state", [](Driver& game, Arguments&) { Print(DescribeState(game)); }},
    {"stats", [](Driver& game, Arguments&) { Print(game.GetMeter().TakeReport()); }},
};

} // namespace

void RunCommand(Driver& game, std::string_view line) {
    Arguments arguments(line);
    // A blank line does nothing.
    if (arguments.IsEmpty()) return;
    const auto command = kCommands.find(arguments.Word("a command"));
    if (command == kCommands.end()) throw Failure("there is no such command; docs/playtest.md lists them");
    command->second(game, arguments);
    // Checked after the handler, which alone knows how many optional words it takes. A surplus
    // word therefore fails once the command has already been carried out.
    arguments.ExpectEnd();
}

} // namespace Playtest

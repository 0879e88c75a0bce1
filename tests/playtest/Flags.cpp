/*
 * Turns the command line into a `Flags`. Simple values are bound straight to the result, the two
 * enum flags go through `AddChoice`, and the time, size and data folder are first kept as text and
 * converted once parsing has succeeded. A request for help gives an empty optional, while a wrong
 * command line or value ends in one `std::invalid_argument` that points to --help.
 */
#include "tests/playtest/Flags.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Playtest {
namespace {

DateTime ParseMoment(const std::string& text) {
    if (const auto moment = ParseDate(text, "yyyy-MM-ddTHH:mm:ssZ")) return *moment;
    throw std::invalid_argument(
        fmt::format("expected a time such as 2026-01-05T12:00:00Z, not \"{}\"", text));
}

template <class T>
void AddChoice(CLI::App& parser, const std::string& flag, T& value, const std::map<std::string, T>& choices,
               const std::string& help) {
    // The callback runs during `parse`, after the caller's temporary map is gone, so it holds its
    // own copy of `choices`. `value` is held by reference and must outlive the parse. The check
    // runs before the callback, so `at` finds the name.
    parser
        .add_option_function<std::string>(
            flag, [&value, choices](const std::string& name) { value = choices.at(name); }, help)
        ->check(CLI::IsMember(choices));
}

} // namespace

std::optional<Flags> Flags::Parse(int argc, char** argv) {
    Flags flags;
    Options& options = flags.options;
    std::optional<std::string> now;
    std::optional<std::string> size;
    std::optional<std::string> dataFolder;

    CLI::App parser("Plays Glimmerlane from a script; docs/playtest.md lists the commands.");
    // Options copy these defaults when they are added, so this has to come first. With it, `--seed
    // 1 --seed 2` means 2 instead of being an error.
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser.add_option("SCRIPT", flags.script, "By default standard input")->check(CLI::ExistingFile);
    parser.add_option("--data-dir", dataFolder, "By default a fresh temporary folder")->type_name("DIR");
    parser.add_option("--seed", options.seed, "The random generator's seed")->capture_default_str();
    parser.add_option("--now", now, "The wall clock at the start, such as 2026-01-05T12:00:00Z");
    parser.add_option("--remote", options.services.remoteUrl, "Where remote values come from")
        ->type_name("URL");
    AddChoice(parser, "--ads", options.services.advertMode,
              {{"fill", AdvertMode::Fill}, {"none", AdvertMode::None}, {"fail", AdvertMode::Fail}},
              "Adverts load and show, never load, or fail to display");
    parser.add_flag("--offline", options.isOffline, "No network");
    AddChoice(
        parser, "--flavour", options.flavour,
        {{"player", Flavour::Player}, {"development", Flavour::Development}, {"editor", Flavour::Editor}},
        "What the game reports itself as");
    parser.add_option("--scene", flags.scene, "Start in that scene")->type_name("NAME");
    parser.add_option("--size", size, "The screen's size, by default 540x960")->type_name("WxH");
    parser.add_flag("--render", options.drawsEveryFrame, "Draw every frame");
    parser.add_flag("--allow-errors", flags.allowsErrors, "Pass even if the game logs errors");

    try {
        parser.parse(argc, argv);
        // Converted inside the `try` so that a malformed value gets the same hint as an unknown
        // flag. An absent flag leaves the default from `Options`.
        if (now) options.now = ParseMoment(*now);
        if (size) options.size = PixelSize::Parse(*size);
        if (dataFolder) options.dataFolder = *dataFolder;
    } catch (const CLI::Success& request) {
        // `CLI::Success` is itself a `std::exception`, so its handler must stand before the
        // general one, or --help would be reported as an error.
        parser.exit(request);
        return std::nullopt;
    } catch (const std::exception& error) {
        throw std::invalid_argument(fmt::format("{}; --help lists the flags.", error.what()));
    }
    return flags;
}

} // namespace Playtest

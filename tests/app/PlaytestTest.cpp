/*
 * Runs the playtest program with short scripts and checks its exit code, its error output and the
 * JSON it prints. RunPlaytest starts it without a display and puts the program's path before the
 * flags. Tests that parse the output first wait for the process and assert exit code 0, so a
 * failed run shows its own errors rather than a parse error.
 */
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/app/Programs.h"
#include "tests/support/Process.h"

namespace Testing {
namespace {

using nlohmann::json;
using testing::HasSubstr;

const Process::Environment kNoDisplay{{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}};

Process RunPlaytest(std::string_view script, std::vector<std::string> flags = {}) {
    flags.insert(flags.begin(), Program("playtest"));
    return Process(flags, kNoDisplay, script);
}

TEST(Playtest, TheSameScriptGivesTheSameStateDrawnOrNot) {
    const TempFolder shots;
    const auto shot = shots.Path() / "new folder/monkey.png";
    const auto play = [](const std::string& interlude) {
        // The plain run has a blank line where the other takes its picture, so both play the same
        // 38 seconds (8 + 20 + 10).
        return RunPlaytest(fmt::format("wait 8\nmonkey 20\n{}\nmonkey 10\nstate\n", interlude),
                           {"--allow-errors"});
    };
    Process plain = play("");
    Process drawn = play("shot " + shot.string());

    ASSERT_EQ(plain.Wait(), 0) << plain.Errors();
    ASSERT_EQ(drawn.Wait(), 0) << drawn.Errors();
    // Random play must come out the same to the last character, so drawing may neither use up
    // random numbers nor advance the game.
    EXPECT_EQ(plain.Output(), drawn.Output());
    EXPECT_GT(json::parse(plain.Output()).at("objects"), 0);
    EXPECT_THAT(ReadText(shot), testing::StartsWith("\x89PNG"));
}

TEST(Playtest, InRandomOrderARestartBringsBackTheLevelThatWasBeingPlayed) {
    const TempFolder folder;
    const std::string save = R"({"Korvale.Varnel.Common__DidCompleteAtLeastOnce": 1,
        "Korvale.Varnel.Common__LastSuccessfulVirtualLevelIndex": 19})";
    ASSERT_EQ(Process({Program("write-save"), folder.Path(), save}).Wait(), 0);

    // Each sitting has a seed of its own, so only the store can make it begin where the last one ended.
    json left;
    for (int sitting = 0; sitting < 3; ++sitting) {
        Process run = RunPlaytest("until LevelStartState\nstate\nautoplay 1\nsteer 0\nwait 2\nstate\n",
                                  {"--data-dir", folder.Path(), "--seed", std::to_string(sitting + 1)});
        ASSERT_EQ(run.Wait(), 0) << run.Errors();

        json found;
        std::istringstream states(run.Output());
        // The output holds two JSON values, and each >> takes one: first the state at the start,
        // later the one after play.
        states >> found;
        // The store names 19 as the last level completed, so the first sitting opens 20; each
        // sitting completes one, so the next two open 21 and 22.
        EXPECT_EQ(found.at("virtualLevel"), 20 + sitting);
        if (sitting > 0) {
            EXPECT_EQ(found.at("scene"), left.at("scene"));
        }
        states >> left;
        EXPECT_NE(left.at("scene"), found.at("scene"));
    }
}

TEST(Playtest, StatsCoverTheTimeSinceTheLastOnes) {
    Process run = RunPlaytest("wait 0.5\nstats\nwait 0.1\nstats\n", {"--render", "--size", "180x320"});
    ASSERT_EQ(run.Wait(), 0) << run.Errors();

    // Drops the first report. The second covers just 0.1 seconds, which is 6 frames at 60 a
    // second; counted from the start it would be 36.
    const json last = json::parse(run.Output().substr(run.Output().find('\n')));
    EXPECT_EQ(last.at("frames"), 6);
    EXPECT_GT(last.at("drawCalls"), 0);
    EXPECT_GT(last.at("rssMb"), 0);
}

TEST(Playtest, AFailedCommandEndsTheScriptAndNamesItsLine) {
    Process run = RunPlaytest("# nothing\nwait 1\ntap Unicorn\nstate\n");
    EXPECT_EQ(run.Wait(), 1);
    // The remark counts as a line, so the tap is on the third; state must not run after it, hence
    // the empty output.
    EXPECT_THAT(run.Errors(), HasSubstr("line 3: tap Unicorn"));
    EXPECT_EQ(run.Output(), "");
}

TEST(Playtest, ALoggedErrorFailsTheRunUnlessAllowed) {
    const DataWithout data("tables/GameParameters.json");
    const Process::Environment damaged{{"GLIMMERLANE_ASSETS", data.Path()}};

    Process strict({Program("playtest")}, damaged, "wait 0\nwait 10\n");
    EXPECT_EQ(strict.Wait(), 1);
    EXPECT_THAT(strict.Errors(), HasSubstr("line 2: wait 10: the game logged an error"));

    Process lenient({Program("playtest"), "--allow-errors"}, damaged, "wait 10\nstate\n");
    ASSERT_EQ(lenient.Wait(), 0) << lenient.Errors();
    EXPECT_GT(json::parse(lenient.Output()).at("errors"), 0);
}

TEST(Playtest, WrongFlagsAreRefused) {
    const std::vector<std::string> cases[] = {
        {"--ads", "some"}, {"--now", "noon"}, {"--size", "1x1"}, {"--scene", "Nowhere"}, {"missing.play"}};
    for (const auto& flags : cases) {
        Process run = RunPlaytest("", flags);
        EXPECT_EQ(run.Wait(), 1);
        // Each case ends with the wrong value, which the message must repeat.
        EXPECT_THAT(run.Errors(), HasSubstr(flags.back()));
    }
}

} // namespace
} // namespace Testing

/*
 * Starts the game as a separate process and judges it from outside, by exit code, output, window
 * colour and recorded events. ExpectRefusal covers starts that must fail, with exit code 1 and a
 * single line of advice. Several other tests launch the game in a window and end it with a signal,
 * which has to give exit code 0.
 */
#include <csignal>
#include <fstream>

#include "tests/app/Programs.h"
#include "tests/app/WindowedGame.h"
#include "tests/support/AnalyticsFiles.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class LaunchTest : public WindowedGame {
protected:
    void ExpectRefusal(const std::vector<std::string>& flags, Process::Environment changes,
                       std::string_view advice) {
        SCOPED_TRACE(advice);
        std::vector<std::string> command{Program("glimmerlane"), "--data-dir", folder.Path()};
        command.insert(command.end(), flags.begin(), flags.end());
        // merge leaves keys that are already there alone, so the changes win over the usual
        // environment.
        changes.merge(Environment());

        Process refused(command, changes);
        EXPECT_EQ(refused.Wait(), 1);
        EXPECT_THAT(refused.Errors(), HasSubstr(advice));
        // One line break means that the advice stands alone, with no other message before or after
        // it.
        EXPECT_EQ(std::ranges::count(refused.Errors(), '\n'), 1) << refused.Errors();
    }
};

// These do without the fixture and take DISPLAY away, so a game that opened its window before
// answering would fail.
TEST(Flags, HelpAndVersionNeedNoDisplay) {
    for (const auto& [flag, answer] : {std::pair{"--help", "--data-dir"}, {"--version", "Glimmerlane 1."}}) {
        Process game({Program("glimmerlane"), flag}, {{"DISPLAY", {}}});
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(answer));
    }
}

TEST_F(LaunchTest, WrongFlagsAreRefusedInOneSentence) {
    ExpectRefusal({"--fullscreen"}, {}, "--fullscreen; --help");
    ExpectRefusal({"--editor"}, {}, "--editor; --help");
    ExpectRefusal({"--size", "big"}, {}, "not \"big\"");
}

TEST_F(LaunchTest, AMachineWithoutADisplayOrADriverIsToldWhatToDo) {
    ExpectRefusal({}, {{"DISPLAY", {}}}, "set DISPLAY");
    // SDL's dummy video driver needs no display, so this start has to fail later, for want of
    // graphics.
    ExpectRefusal({}, {{"SDL_VIDEODRIVER", "dummy"}}, "install your graphics driver");
}

TEST_F(LaunchTest, AMissingDataFileIsNamed) {
    // One is needed at once, the other only after the splash screen.
    for (const std::string file : {"pictures/AppIcon.svg", "tables/GameParameters.json"}) {
        const DataWithout data(file);
        ExpectRefusal({}, {{"GLIMMERLANE_ASSETS", data.Path()}}, "data/" + file);
    }
}

TEST_F(LaunchTest, ABrokenRegistryEndsTheStartWithItsMessage) {
    const std::string file = "resources/ModuleRegistry.json";
    const DataWithout data(file);
    const Process::Environment damaged{{"GLIMMERLANE_ASSETS", data.Path()}};
    ExpectRefusal({}, damaged, "No instances of ModuleRegistry found!");

    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"([{"type": "GameConfig"}, {"type": "GameConfig"}])",
         "An instance of GameConfig was already registered!"},
        {R"([{"type": "ProgressionManager"}])", "No instances of LevelServiceLocator is registered!"},
        {R"([{"type": "GaemConfig"}])",
         R"(ModuleRegistry.json: modules[0].type: unknown module "GaemConfig")"},
        {"[", "data/resources/ModuleRegistry.json"},
    };
    for (const auto& [modules, message] : cases) {
        // The unnamed stream closes at the end of this statement, so the whole file is written
        // before the game reads it. In the last case the list stays open and the JSON is broken,
        // so the test asks only for the file's name.
        std::ofstream(data.Path() / file) << R"({"type": "ModuleRegistry", "modules": )" << modules << "}";
        ExpectRefusal({}, damaged, message);
    }
}

TEST_F(LaunchTest, TheSplashLeadsToTheFirstLevelAndQuittingEndsTheSession) {
    Launch();
    // The signal waits until a session has started; sent sooner, it might find no session to end.
    ASSERT_TRUE(Logs("Amplitude: Sending Session Start Event"));
    EXPECT_TRUE(Logs("SceneLevelLoader: Loading"));
    game->Signal(SIGTERM);
    ASSERT_EQ(game->Wait(), 0) << game->Errors();
    EXPECT_EQ(ReadEvents(folder.Path(), "product", "SessionEnd").size(), 1U);
}

TEST_F(LaunchTest, AnInstalledGameRunsFromAnyFolderOnItsOwnData) {
    const TempFolder prefix;
    Process install({"cmake", "--install", BuildFolder(), "--prefix", prefix.Path()});
    ASSERT_EQ(install.Wait(), 0) << install.Errors();
    const std::string installed = prefix.Path() / "bin/glimmerlane";

    Launch(installed);
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0) << game->Errors();

    // Taking a picture from the installed copy must stop the game; if it still ran, it would be
    // reading its data from somewhere else, such as the build folder.
    std::filesystem::remove(prefix.Path() / "share/glimmerlane/pictures/AppIcon.svg");
    Process damaged({installed, "--data-dir", folder.Path()}, Environment());
    EXPECT_EQ(damaged.Wait(), 1);
    EXPECT_THAT(damaged.Errors(), HasSubstr("data/pictures/AppIcon.svg"));
}

TEST_F(LaunchTest, ASecondInstanceIsRefusedAndTheFirstPlaysOn) {
    Launch();
    ExpectRefusal({}, {}, "already running");
    EXPECT_TRUE(game->IsRunning());
}

TEST_F(LaunchTest, WithoutSoundItRunsUntilASignalEndsItCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // The middle of the display must be black before each start; on the second pass this waits
        // until the first game's window is gone.
        ASSERT_TRUE(Eventually([this] { return ColorAt({0.5f, 0.5f}) == 0; }));
        Launch();
        EXPECT_TRUE(Logs("no sound device"));
        game->Signal(signal);
        EXPECT_EQ(game->Wait(), 0) << game->Errors();
        EXPECT_THAT(game->Errors(), testing::Not(HasSubstr("error")));
    }
}

} // namespace
} // namespace Testing

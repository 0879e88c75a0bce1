#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/Programs.h"
#include "tests/app/WindowedGame.h"
#include "tests/support/Process.h"

namespace Testing {
namespace {

class LevelWindowTest : public WindowedGame {
protected:
    bool Reported(std::string_view text) const {
        return ReadText(folder.Path() / "analytics/platform.jsonl").find(text) != std::string::npos;
    }

    /// Clicks do nothing until the loading bar has gone.
    [[nodiscard]] bool StartRun() const {
        return Eventually([this] {
            Click({0.5f, 0.42f});
            return Reported("level_start");
        });
    }
};

TEST_F(LevelWindowTest, TheFirstLevelIsWonAsShipped) {
    // It takes some 40 s of play, and a slow machine slows the game down.
    constexpr std::chrono::minutes kTimeToWin(10);

    Launch();
    ASSERT_TRUE(StartRun());
    ASSERT_TRUE(Eventually([this] { return Reported("level_end"); }, kTimeToWin));
    EXPECT_TRUE(Eventually([this] { return Reported("Level Completed"); }));
}

/// Coins lie all along the right edge and chests stand all along the left, each out of reach from the lanes,
/// so the log tells where the character has been however fast this machine is.
class RunWindowTest : public LevelWindowTest {
protected:
    static constexpr char kFirstLevel[] = "levels/Level01.json";

    RunWindowTest() {
        constexpr int kLength = 1500;
        std::vector<std::string> pieces;
        for (int z = 10; z < kLength; z += 10) {
            pieces.push_back(fmt::format(R"({{"kind": "coins", "x": 4.5, "z": {}, "money": 1}})", z));
            pieces.push_back(fmt::format(R"({{"kind": "chest", "x": -4.5, "z": {}, "health": 9999}})", z));
        }
        data.Write(kFirstLevel,
                   fmt::format(R"({{"length": {}, "pieces": [{}]}})", kLength, fmt::join(pieces, ",")));
        setenv("GLIMMERLANE_ASSETS", data.Path().c_str(), 1);
    }

    /// A coin logs the name of its collector, as the whole of a line's text.
    bool HasCollectedACoin() const {
        return ReadText(folder.Path() / "game.log").find(" Player\n") != std::string::npos;
    }

    DataWithout data{kFirstLevel};
};

TEST_F(RunWindowTest, TheCharacterFollowsTheMouseToOneEdgeAndBackToTheOther) {
    Launch();
    ASSERT_TRUE(StartRun());
    EXPECT_FALSE(HasCollectedACoin());

    Hold({0.3f, 0.42f});
    Hold({0.95f, 0.42f});
    ASSERT_TRUE(Eventually([this] { return HasCollectedACoin(); }));
    EXPECT_FALSE(Reported("level_end"));

    // Only back to where the press began, which reaches the far edge because the overshoot does not count.
    Hold({0.3f, 0.42f});
    EXPECT_TRUE(Eventually([this] { return Reported("level_end"); }));
    Release();
}

} // namespace
} // namespace Testing

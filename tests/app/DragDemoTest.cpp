#include "tests/app/WindowedGame.h"

namespace Testing {
namespace {

class DragDemoTest : public WindowedGame {
protected:
    /// Whether the runner's robe, the only blue on the lane, comes to be seen between those fractions.
    [[nodiscard]] bool RunnerShowsBetween(float left, float right) const {
        constexpr float kRobeRow = 0.66f;
        return Eventually([&] {
            for (float x = left; x < right; x += 0.01f) {
                const std::uint32_t color = ColorAt({x, kRobeRow});
                if ((color & 0xFFU) > 2 * (color >> 16U) + 40) return true;
            }
            return false;
        });
    }
};

TEST_F(DragDemoTest, DraggingTheMouseInTheRealWindowSteersTheRunner) {
    Launch("glimmerlane-dev", {"--scene", "DragDemo"});
    ASSERT_TRUE(RunnerShowsBetween(0.45f, 0.55f));

    Hold({0.5f, 0.8f});
    Hold({0.7f, 0.8f});
    ASSERT_TRUE(RunnerShowsBetween(0.7f, 0.9f));

    Hold({0.3f, 0.8f});
    EXPECT_TRUE(RunnerShowsBetween(0.1f, 0.3f));
    Release();
}

} // namespace
} // namespace Testing

#include "platform/Scene/Scenes.h"
#include "platform/Text/TextLabel.h"
#include "platform/Text/TextLayout.h"
#include "tests/playtest/GameTest.h"

namespace Testing {
namespace {

class SplashTest : public GameTest {};

// Then a page shown for the first time finds its letters drawn, and need not draw them in that frame.
TEST_F(SplashTest, SetsTheCommonLettersBeforeItEnds) {
    Boot();
    const int splash = Scenes::LoadCount();
    game->Until([&] { return Scenes::LoadCount() != splash; }, "the end of the splash");

    const int drawn = GetFontAtlas().revision;
    LayOutText("The quick brown fox jumps over a lazy dog: 0123456789!", TextAlignment::Left);
    LayOutText("PACK MY BOX WITH FIVE DOZEN (LIQUOR) JUGS?", TextAlignment::Left);
    EXPECT_EQ(GetFontAtlas().revision, drawn);
}

} // namespace
} // namespace Testing

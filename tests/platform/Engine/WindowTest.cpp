/*
 * Checks the reading of sizes, the shape of the view, and then a real window on a virtual display.
 * Open starts the window there, display.Do sends it mouse and keyboard commands from outside, and
 * Hears polls until their effect arrives or it gives up. Presses seen while polling gather in
 * pointers.
 */
#include <cstdlib>

#include "platform/Engine/Window.h"
#include "platform/Input/Input.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualDisplay.h"

namespace Testing {
namespace {

using testing::ElementsAre;

TEST(WindowSizes, OnlySizesThatAWindowCanHaveAreRead) {
    EXPECT_EQ(PixelSize::Parse("360x840"), (PixelSize{360, 840}));
    for (const char* text : {"", "540", "540x", "x960", "540x960x2", "0x0", "-540x960", "540x99999999999"}) {
        EXPECT_THROW(PixelSize::Parse(text), std::invalid_argument) << text;
    }
}

TEST(WindowSizes, TheViewStaysPortrait) {
    EXPECT_EQ(PortraitView({540, 960}), (PixelSize{540, 960}));
    // The view is no wider than 3:4 and no narrower than 3:7, so a height of 1080 gives a width of
    // 810, and below a width of 360 gives a height of 840.
    EXPECT_EQ(PortraitView({1920, 1080}), (PixelSize{810, 1080}));
    EXPECT_EQ(PortraitView({360, 2000}), (PixelSize{360, 840}));
}

/// Holds the keyboard and keeps what it is given.
struct Notepad final : Component, TextReceiver {
    void OnText(std::string_view text) override { notes += text; }
    // Keys with a name of one character are left out, and the tests expect those through OnText.
    void OnKey(std::string_view key) override { notes += key.size() > 1 ? fmt::format("<{}>", key) : ""; }
    void OnKeyboardLost() override {}

    std::string notes;
};

/// A real window on a desktop of 800 x 600.
class WindowTest : public EngineTest {
protected:
    void Open(std::optional<PixelSize> size) {
        // Cleared before the window is made, so that SDL is held neither to another driver nor to
        // a Wayland desktop and can use the X display named here.
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        setenv("DISPLAY", display.Name().c_str(), 1);
        window.emplace(WindowOptions{.title = "Tested", .icon = "pictures/AppIcon.svg", .size = size});
        // With the window at 0, 0 the mouse positions in the tests are also positions in the
        // window.
        display.Do("search --sync --name Tested windowmove --sync 0 0 windowfocus --sync");
    }

    [[nodiscard]] bool Hears(const std::function<bool()>& condition) {
        return Eventually([&] {
            window->PollEvents();
            Input::Deliver([this](const PointerInput& pointer) { Note(pointer); });
            return condition();
        });
    }

    void Note(const PointerInput& pointer) {
        if (pointer.phase == PointerInput::Phase::Move) return;
        const char* up = pointer.isCancelled ? "cancel" : "up";
        pointers.push_back(fmt::format("{} {:.0f} {:.0f}",
                                       pointer.phase == PointerInput::Phase::Down ? "down" : up,
                                       pointer.position.x, pointer.position.y));
    }

    // Declared before the window, so that the window is destroyed while its display still exists.
    VirtualDisplay display{{800, 600}};
    std::optional<Window> window;
    std::vector<std::string> pointers;
};

TEST_F(WindowTest, ItFitsASmallDesktopAndFollowsResizing) {
    Open({});
    EXPECT_LT(Screen::Size().y, 600.0f);
    EXPECT_NEAR(Screen::Size().x / Screen::Size().y, 9.0f / 16.0f, 0.01f);

    display.Do("search --name Tested windowsize 700 400");
    // A height of 400 allows a width of 300 at 3:4.
    EXPECT_TRUE(Hears([] { return Screen::Size() == Vector2(300.0f, 400.0f); }));
}

TEST_F(WindowTest, TheLeftButtonPointsIntoTheCentredView) {
    Open(PixelSize{700, 400});
    display.Do("mousemove 100 100 click 1 mousemove 250 100 click 3");
    display.Do("mousemove 260 100 mousedown 1 mousemove 600 350 mouseup 1");

    EXPECT_TRUE(Hears([this] { return pointers.size() >= 2; }));
    // The view is 300 wide and starts at x = 200, so 260 becomes 60, and y counts from the bottom,
    // 400 - 100 = 300. The click at x = 100 misses the view and button 3 is not the left one, so
    // neither is listed. The release is reported although it lies outside the view.
    EXPECT_THAT(pointers, ElementsAre("down 60 300", "up 400 50"));
}

TEST_F(WindowTest, KeysReachTheGameOrElseTheTextField) {
    Open(PixelSize{300, 400});
    display.Do("keydown Left");
    EXPECT_TRUE(Hears([] { return Input::IsKeyDown("left"); }));
    display.Do("keyup Left");
    EXPECT_TRUE(Hears([] { return !Input::IsKeyDown("left"); }));

    auto& notepad = CreateObject("Notepad").Add<Notepad>();
    Input::GiveKeyboardTo(notepad);
    window->PollEvents();
    display.Do("key a 7 period Return");
    EXPECT_TRUE(Hears([&] { return notepad.notes.ends_with("<enter>"); }));
    EXPECT_EQ(notepad.notes, "a7.<enter>");
}

TEST_F(WindowTest, LosingTheFocusCancelsAPress) {
    Open(PixelSize{300, 400});
    display.Do("mousemove 50 100 mousedown 1");
    ASSERT_TRUE(Hears([] { return Input::IsPrimaryDown(); }));

    display.Do("search --maxdepth 0 --name .* windowfocus");
    EXPECT_TRUE(Hears([] { return !Application::HasFocus(); }));
    EXPECT_THAT(pointers, ElementsAre("down 50 300", "cancel 50 300"));

    display.Do("search --name Tested windowfocus");
    EXPECT_TRUE(Hears([] { return Application::HasFocus(); }));
}

} // namespace
} // namespace Testing

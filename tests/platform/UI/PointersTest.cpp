/*
 * Sends presses, moves and releases to a small scene and compares what the pad in its middle
 * hears, and what is left unclaimed, with the expected order of events. The scene is a canvas
 * holding a holder that holds the pad, so tests can switch off, mask, scale or cover any level of
 * it. Inspection answers the same questions without a press, and its answers have to agree with
 * real taps.
 */
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/Inspection.h"
#include "platform/UI/Mask.h"
#include "platform/UI/PanelGroup.h"
#include "platform/UI/PointerHandler.h"
#include "platform/UI/Pointers.h"
#include "tests/support/ScreenTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each event with its pointer's number, so "down1" is a press by pointer 1. Pointer 0
// is the one used when a test names none.
class Pad final : public Component, public PointerHandler {
public:
    std::vector<std::string> heard;

private:
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Note("end", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnClick(const PointerEvent& event) override { Note("click", event); }

    void Note(const std::string& what, const PointerEvent& event) {
        heard.push_back(what + std::to_string(event.pointerId));
    }
};

/// A pad of 100 by 100 in the middle of the view.
class PointersTest : public ScreenTest {
protected:
    static SceneObject& AddSquare(SceneObject& parent, std::string name) {
        return parent.AddChild(std::move(name)).Add<RectTransform>().Object();
    }

    const Vector2 middle{270.0f, 480.0f};
    const Vector2 aside{20.0f, 20.0f};
    // Canvas, holder and pad are built in the order of their declaration, each from the one
    // before, so the order must stay.
    SceneObject& canvas = CreateObject("Canvas").Add<Canvas>().Object();
    SceneObject& holder = AddSquare(canvas, "Holder");
    Pad& pad = AddSquare(holder, "Pad").Add<Pad>();
};

TEST_F(PointersTest, EachPointerStaysWithWhatItPressedAndClicksOnlyThere) {
    std::vector<PointerInput::Phase> unclaimed;
    Pointers::OnUnclaimed().Add(pad,
                                [&](const PointerInput& pointer) { unclaimed.push_back(pointer.phase); });

    // Pointer 1 is pressed first and counts as the primary one, whatever its number.
    Press(middle, 1);
    EXPECT_TRUE(Input::WasPrimaryPressed());
    Press(aside, 2);
    EXPECT_FALSE(Input::WasPrimaryPressed());
    // Pointer 2 went down beside the pad, so its move and release over the pad stay unclaimed.
    // Pointer 1 is released away from the pad and ends its drag without a click.
    MoveTo(middle, 2);
    Release(middle, 2);
    Release(aside, 1);
    Tap(middle);
    MoveTo(aside);

    using enum PointerInput::Phase;
    EXPECT_THAT(pad.heard, ElementsAre("down1", "drag1", "end1", "up1", "down0", "up0", "click0"));
    EXPECT_THAT(unclaimed, ElementsAre(Down, Move, Up));
    EXPECT_EQ(Input::PointerCount(), 0);
}

TEST_F(PointersTest, AHeldPointerIsReleasedWithoutAClickWhenItsElementOrTheFocusGoes) {
    const std::function<void(bool)> switches[] = {
        [&](bool isOn) { holder.SetActive(isOn); },
        [&](bool isOn) { pad.SetEnabled(isOn); },
        [&](bool isOn) { canvas.Get<Canvas>().SetEnabled(isOn); },
        Application::SetFocus,
    };
    for (const auto& turn : switches) {
        pad.heard.clear();
        Press(middle);
        turn(false);
        Frames();
        // Switching back on must not revive the press: the move and the release that follow reach
        // nobody.
        turn(true);
        MoveTo(middle + 5.0f);
        Release(middle);
        EXPECT_THAT(pad.heard, ElementsAre("down0", "up0"));
    }

    Press(middle);
    // The pad is gone from here on, so only Input may be asked, not what the pad has heard.
    DestroyImmediate(holder);
    MoveTo(aside);
    Release(middle);
    EXPECT_FALSE(Input::IsPrimaryDown());
}

TEST_F(PointersTest, HitsFollowScaleTurnMasksAndTheView) {
    // Scaled to 200 by 50 and turned a quarter, the pad reaches 25 to each side and 100 up and
    // down.
    pad.Object().SetLocalScale({2.0f, 0.5f, 1.0f}).SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_TRUE(Inspection::IsOverUI(middle + Vector2(0, 90)));
    EXPECT_FALSE(Inspection::IsOverUI(middle + Vector2(30, 0)));

    holder.Add<Mask>();
    // The holder is 100 high, so its mask cuts the pad off 50 above the middle.
    EXPECT_FALSE(Inspection::IsOverUI(middle + Vector2(0, 90)));

    Screen::Resize(1440, 1920);
    // The canvas now scales by 2, the smaller of 1440 / 540 and 1920 / 960. The pad reaches 50 to
    // each side and the mask 100 up, so 45 and 95 are inside and 55 is not.
    EXPECT_TRUE(Inspection::IsOverUI({720 + 45, 960 + 95}));
    EXPECT_FALSE(Inspection::IsOverUI({720 + 55, 960}));

    auto& transform = pad.Object().Get<RectTransform>();
    holder.SetLocalScale(0.5f);
    transform.SetScreenPosition({100.0f, 200.0f});
    EXPECT_LT(glm::distance(transform.ScreenPosition(), {100.0f, 200.0f}), 0.01f);
}

TEST_F(PointersTest, TheTopmostBlockerTakesThePressUnlessItsGroupSaysOtherwise) {
    SceneObject& above = CreateObject("Above").Add<Canvas>(1).Object();
    auto& cover = AddSquare(above, "Cover").Add<Image>();
    // The part blocks the pointer but handles nothing itself; a press on it goes to the pad it
    // belongs to.
    AddSquare(pad.Object(), "Part").Add<Image>().blocksPointer = true;
    const auto isTapped = [&] {
        pad.heard.clear();
        Tap(middle);
        // Holds the inspection to the outcome of the real tap in each arrangement.
        EXPECT_EQ(Inspection::TappableNames().size(), pad.heard.empty() ? 0U : 1U);
        return !pad.heard.empty();
    };
    EXPECT_TRUE(isTapped());

    cover.blocksPointer = true;
    EXPECT_FALSE(isTapped());
    EXPECT_EQ(Inspection::FindReach("Pad").obstacle, "is covered by Cover");

    above.Get<Canvas>().sortOrder = -1;
    EXPECT_TRUE(isTapped());
    above.Get<Canvas>().sortOrder = 1;
    // The group overrules the image in it: the cover still asks to block but no longer does.
    above.Add<PanelGroup>().blocksPointer = false;
    EXPECT_TRUE(isTapped());

    holder.Add<PanelGroup>().isInteractable = false;
    EXPECT_FALSE(isTapped());
}

TEST_F(PointersTest, InspectionFindsAFreeSpotOrSaysWhyThereIsNone) {
    // Covers the pad's middle and leaves a strip 30 wide at its left edge, which Tap has to find.
    auto& cover = AddSquare(canvas, "Cover").SetLocalPosition({30, 0, 0}).Add<Image>();
    cover.blocksPointer = true;
    Tap("Holder/Pad");
    EXPECT_THAT(pad.heard, testing::Contains("click0"));

    EXPECT_EQ(Inspection::FindReach("Cover/Pad").obstacle, "does not exist");
    // The pad's left edge is now 350 from the middle, beyond the 270 of half the view.
    holder.SetLocalPosition({400, 0, 0});
    EXPECT_EQ(Inspection::FindReach("Pad").obstacle, "is off screen");
    holder.SetLocalScale(0.0f);
    // The pad is still off screen too, but being hidden is reported first.
    EXPECT_EQ(Inspection::FindReach("Pad").obstacle, "is hidden");
    EXPECT_THAT(Inspection::TappableNames(), IsEmpty());
}

} // namespace
} // namespace Testing

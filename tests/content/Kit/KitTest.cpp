/*
 * Checks the menu kit by building small canvases, or the whole gallery, and then pressing,
 * dragging and typing on them as a player would. Show puts a menu on a fresh canvas, BoxOf reads
 * back where an element landed, and AddLongList supplies a list whose rows add to the shared click
 * counter. Most expectations are exact pixels that follow from a view of 540 by 960. The last test
 * draws offscreen and reads single pixels back.
 */
#include "content/Kit/Gallery.h"
#include "content/Kit/Kit.h"
#include "platform/Engine/Window.h"
#include "platform/Rendering/Bitmap.h"
#include "platform/Rendering/Renderer.h"
#include "platform/Time/Time.h"
#include "platform/UI/ImmediateLabel.h"
#include "platform/UI/Inspection.h"
#include "platform/UI/Mask.h"
#include "platform/UI/ScreenPainter.h"
#include "tests/support/ScreenTest.h"

namespace Testing {
namespace {

using namespace Content::Kit;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// A screen at time scale 0, at which every menu must work.
class KitTest : public ScreenTest {
protected:
    KitTest() { Time::SetScale(0.0f); }

    // Builds on a canvas under a newly spawned root and returns that canvas, so that tests can
    // reach its children by name.
    static SceneObject& Show(const Template::Builder& build) {
        return Spawn([build](SceneObject& root) { build(AddCanvas(root, "Canvas")); }).Child("Canvas");
    }

    /// Left, bottom, width and height, in whole screen pixels.
    static std::array<int, 4> BoxOf(std::string_view name) {
        // An object of that name must exist. Rounding keeps small float errors of the layout out
        // of the exact comparisons.
        const Rect box = FindWithName(name)->Get<RectTransform>().ScreenRect();
        return {RoundToInt(box.position.x), RoundToInt(box.position.y), RoundToInt(box.size.x),
                RoundToInt(box.size.y)};
    }

    /// Twenty buttons of 100 in a list that shows from y = 280 to 680.
    ScrollView& AddLongList(SceneObject& parent) {
        const ListParts list = AddList(parent, "List", Center({400, 400}), 0.0f);
        // Without padding or spacing the content is 20 x 100 = 2000 long, so a view of 400 leaves
        // 1600 to scroll, the number that the drag test divides by.
        list.content.Get<Layout>().padding = {};
        for (int i = 0; i < 20; ++i) {
            AddButton(list.content, "Row" + std::to_string(i), Sized(0, 100), {}).button.onClick.Add([this] {
                ++clicks;
            });
        }
        return list.view;
    }

    // Counts the clicks of whichever buttons a test hooks up to it, so an unwanted click shows up
    // in the total.
    int clicks = 0;
};

// The first view is 1440 / 540 = 2.67 times as wide but 1920 / 960 = 2 times as high, and the
// expected boxes use the smaller factor.
TEST_F(KitTest, PlacesKeepToTheirEdgesInAnyView) {
    Show([](SceneObject& canvas) {
        AddElement(canvas, "Corner", TopRight({60, 40}, {-10, -20}));
        // A different pivot must not move the box: it has the same size and offsets as Corner and
        // is compared with it below.
        AddElement(canvas, "Pivoted", TopRight({60, 40}, {-10, -20}).WithPivot({0, 1}));
        AddElement(canvas, "Strip", BottomStrip(50, 70, 20));
        AddElement(canvas, "Filling", Fill(10, 20, 30, 40).WithPivot({1, 0}));
    });
    Screen::Resize(1440, 1920);
    // At scale 2 the box is 120 by 80 and its margins 20 and 40, so it starts at 1440 - 20 - 120 =
    // 1300 and 1920 - 40 - 80 = 1800.
    EXPECT_THAT(BoxOf("Corner"), ElementsAre(1300, 1800, 120, 80));
    EXPECT_EQ(BoxOf("Pivoted"), BoxOf("Corner"));
    EXPECT_THAT(BoxOf("Strip"), ElementsAre(40, 140, 1360, 100));
    Screen::Resize(540, 1260);
    // Here the scale is 1. The insets run left, top, right, bottom: 540 - 10 - 30 = 500 wide and
    // 1260 - 20 - 40 = 1200 high.
    EXPECT_THAT(BoxOf("Filling"), ElementsAre(10, 40, 500, 1200));
}

TEST_F(KitTest, RowsColumnsAndGridsPlaceTheirActiveChildren) {
    Show([](SceneObject& canvas) {
        SceneObject& column = AddColumn(canvas, "Column", TopStrip(0).WithPivot({0.5f, 1}), 10);
        column.Get<Layout>().fitsContent = column.Get<Layout>().stretchesAcross = true;
        SceneObject& row = AddRow(column, "Row", Sized(0, 50), 30);
        row.Get<Layout>().sharesLength = true;
        for (const char* name : {"A", "B", "C"}) AddElement(row, name, Sized(1, 20));
        SceneObject& grid = AddGrid(column, "Grid", Sized(0, 0), 2, 10);
        grid.Get<Layout>().fitsContent = true;
        for (const char* name : {"D", "E", "F"}) AddElement(grid, name, Sized(100, 40));
    });
    // The row is 50 high, the gap 10 and the grid 40 + 10 + 40 = 90, which makes 150, hanging from
    // the top at 960.
    EXPECT_THAT(BoxOf("Column"), ElementsAre(0, 810, 540, 150));
    // Three children share what two gaps of 30 leave of 540, so each is 160 wide and C starts at 2
    // x 190 = 380. It is centred in the row's height: 910 + 15 = 925.
    EXPECT_THAT(BoxOf("C"), ElementsAre(380, 925, 160, 20));
    // Two cells and a gap take 210, centred in 540 from x = 165, so the second cell starts at 165
    // + 110 = 275.
    EXPECT_THAT(BoxOf("E"), ElementsAre(275, 860, 100, 40));
    EXPECT_THAT(BoxOf("F"), ElementsAre(165, 810, 100, 40));

    // A hidden child gives up its cell: E and F move up into one row, the grid shrinks to 40 and
    // the column to 50 + 10 + 40 = 100. The new places are read after frames have passed.
    FindWithName("D")->SetActive(false);
    Frames();
    EXPECT_THAT(BoxOf("F"), ElementsAre(275, 860, 100, 40));
    EXPECT_THAT(BoxOf("Column"), ElementsAre(0, 860, 540, 100));
}

TEST_F(KitTest, AButtonSinksClicksAndRisesUnlessItIsGreyedOrBehindAPopup) {
    SceneObject& canvas = Show([&](SceneObject& parent) {
        AddButton(parent, "Go", Center({200, 80}), {.text = "Go"}).button.onClick.Add([&] { ++clicks; });
        AddPopup(parent, "Popup", {.title = "Hello", .size = {300, 200}}).object.SetActive(false);
    });
    const auto atRest = BoxOf("Label");
    Press({270, 480});
    // The label has to go down with the pressed button, so its bottom edge is lower than at rest.
    EXPECT_LT(BoxOf("Label")[1], atRest[1]);
    Release({270, 480});
    Wait(0.3f);
    EXPECT_EQ(BoxOf("Label"), atRest);
    EXPECT_EQ(clicks, 1);

    auto& button = canvas.Child("Go").Get<Button>();
    button.SetInteractable(false);
    // A tap on the greyed button must not count, which the final total of one click confirms.
    Tap("Go");
    button.SetInteractable(true);
    SceneObject& popup = canvas.Child("Popup").SetActive(true);
    // The popup grows to its full width of 300 after it is shown, and does so although the time
    // scale is 0.
    EXPECT_LT(BoxOf("Frame")[2], 300);
    Wait(0.5f);
    EXPECT_EQ(BoxOf("Frame")[2], 300);
    EXPECT_THAT(Inspection::VisibleTexts(), ElementsAre("Go", "Hello"));
    // With the frame gone, what remains of the popup must still keep the tap from the button
    // behind it.
    popup.Child("Frame").SetActive(false);
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, AListTakesOverDragsGlidesAndSpringsBack) {
    auto& view = *Show([&](SceneObject& canvas) { AddLongList(canvas); }).FindInChildren<ScrollView>();
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 1.0f);
    // The finger moves just 5 pixels here, which still counts as a click on the row and not as a
    // drag.
    Drag({270, 320}, {273, 324});
    EXPECT_EQ(clicks, 1);

    // From here the finger travels 200, so the list takes the gesture over and the row under it
    // gets no click.
    Drag({270, 300}, {270, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(view.velocity.y, 1200.0f, 150.0f);
    const float atRelease = view.NormalizedPosition();
    // Position 1 is the top and 0 the bottom, so dragging up by 200 of 1600 leaves 0.875.
    EXPECT_NEAR(atRelease, 1.0f - 200.0f / 1600.0f, 0.02f);
    Wait(3.0f);
    // The list glides on after the release, by more than a tenth of its range, and then comes to a
    // full stop.
    EXPECT_LT(view.NormalizedPosition(), atRelease - 0.1f);
    EXPECT_EQ(view.velocity, Vector2());
    EXPECT_EQ(Inspection::FindReach("Row0").obstacle, "is off screen");

    view.SetNormalizedPosition(0.0f);
    Drag({270, 300}, {270, 900});
    // Pulling beyond the end is allowed while dragging. Afterwards the list springs back until the
    // last row rests on the view's lower edge at 280.
    EXPECT_LT(view.NormalizedPosition(), 0.0f);
    Wait(2.0f);
    EXPECT_EQ(BoxOf("Row19")[1], 280);

    view.CenterOn(FindWithName("Row7")->Get<RectTransform>());
    // The view's middle is at 480, so a centred row of 100 has its bottom at 430.
    EXPECT_EQ(BoxOf("Row7")[1], 430);
}

TEST_F(KitTest, NestedListsShareDragsByDirection) {
    SceneObject& canvas = Show([&](SceneObject& parent) {
        const ListParts pages = AddList(parent, "Pages", Fill(), 0.0f, Axis::Horizontal);
        AddLongList(AddElement(pages.content, "First", Sized(540, 0)));
        AddElement(pages.content, "Second", Sized(540, 0));
    });
    auto& pages = canvas.Child("Pages").Get<ScrollView>();
    auto& list = FindWithName("List")->Get<ScrollView>();
    std::vector<float> speeds;
    // Gets an entry for each drag that the outer list ends, so one entry at the end shows that the
    // upward drag never reached it.
    pages.onEndDrag.Add([&] { speeds.push_back(pages.velocity.x); });

    // This starts on the inner list but runs mostly sideways, so the pages take it: 200 of the 540
    // they can scroll is about 0.37.
    Drag({400, 400}, {200, 420});
    EXPECT_GT(pages.NormalizedPosition(), 0.3f);
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1.0f);
    Drag({100, 400}, {90, 600});
    EXPECT_LT(list.NormalizedPosition(), 0.9f);
    EXPECT_THAT(speeds, ElementsAre(testing::Lt(-500.0f)));
}

TEST_F(KitTest, TheSliderCheckBoxAndDropdownFollowTheFingerInsideAList) {
    LoadScene(BuildGallery);
    auto& slider = FindWithName("Slider")->Get<Slider>();
    const Rect track = FindWithName("Track")->Get<RectTransform>().ScreenRect();
    // Ends 150 above the track, since the slider has to keep following the finger sideways once it
    // holds it.
    Drag(track.Center(), track.position + Vector2(track.size.x * 0.75f, 150.0f));
    EXPECT_NEAR(slider.Value(), 0.75f, 0.001f);
    EXPECT_EQ(slider.fill->fillAmount, slider.Value());
    // Not-a-number compares false with any limit, so it would slip through a plain range check;
    // the slider must turn it into 0.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0.0f);

    auto& toggle = FindWithName("CheckBox")->Get<Toggle>();
    Tap("CheckBox");
    // Both must be off: the value itself and the mark that shows it.
    EXPECT_FALSE(toggle.IsOn() || toggle.checkMark->IsActiveSelf());

    auto& dropdown = FindWithName("Dropdown")->Get<Dropdown>();
    // Set before the listener is added, so this out-of-range choice is not among the recorded
    // ones.
    dropdown.SetValue(99);
    std::vector<int> chosen;
    dropdown.onValueChanged.Add([&](int index) { chosen.push_back(index); });
    Tap("Dropdown");
    Tap("Option17");
    // Options count from 0 but their texts from 1, so Option17 reads Level 18.
    EXPECT_THAT(Inspection::VisibleTexts(), testing::AllOf(Contains("Level 18"), Not(Contains("Level 20"))));
    Tap("Dropdown");
    EXPECT_TRUE(dropdown.IsOpen());
    // A tap outside closes the dropdown without choosing, so the record still holds just the 17.
    Tap({530, 20});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(chosen, ElementsAre(17));
}

TEST_F(KitTest, ATextFieldHoldsTheKeyboardUntilItsEditEnds) {
    LoadScene(BuildGallery);
    auto& field = FindWithName("TextField")->Get<InputField>();
    field.characterLimit = 4;
    std::vector<std::string> edits;
    field.onEndEdit.Add([&](const std::string& text) { edits.push_back(text); });

    // Text that arrives before the field is tapped must not end up in it.
    Input::QueueText("ignored");
    Tap("TextField");
    // The line break is dropped and the limit of 4 counts letters rather than bytes, leaving
    // "abcé". Backspace then takes the whole two-byte letter.
    Input::QueueText("ab\ncéf");
    PressKey("backspace");
    PressKey("a");
    // While the field holds the keyboard the game must not see its keys; after enter the same key
    // gets through.
    EXPECT_FALSE(Input::WasKeyPressed("a"));
    EXPECT_THAT(Inspection::VisibleTexts(), testing::AllOf(Contains("abc"), Not(Contains("Type here"))));
    PressKey("enter");
    PressKey("a");
    EXPECT_TRUE(Input::WasKeyPressed("a"));

    Tap("TextField");
    // Tapping the field again goes on with the same edit, so it adds no entry of its own.
    Tap("TextField");
    Input::QueueText("1");
    Tap("Continue");
    Tap("TextField");
    // Hiding the field ends its edit as well, which gives the second "abc1" and frees the
    // keyboard.
    field.Object().SetActive(false);
    EXPECT_FALSE(Input::IsTyping());
    EXPECT_THAT(edits, ElementsAre("abc", "abc1", "abc1"));
}

TEST_F(KitTest, FlyingIconsReachTheirTargetAndFinishOnce) {
    auto& icons = *Show([](SceneObject& canvas) {
                       AddFlyingIcons(canvas, "Hearts", Bottom({10, 10}), Icons::kHeart,
                                      AddElement(canvas, "Goal", TopLeft({80, 80})));
                   }).FindInChildren<ParticleImage>();
    int arrivals = 0;
    std::vector<int> finishes;
    icons.onParticleFinished.Add([&] { ++arrivals; });
    // Stores how many icons had arrived at each finish. A single entry equal to the count proves
    // that it fires once, after the last arrival.
    icons.onFinished.Add([&] { finishes.push_back(arrivals); });

    icons.Play();
    Wait(icons.lifetime - kFrame);
    // The goal is 80 wide in the top left corner, so its centre is at 40 and 960 - 40 = 920.
    EXPECT_LT(glm::distance(icons.Particles().front().position, {40, 920}), 80.0f);
    Wait(1.0f);
    EXPECT_THAT(finishes, ElementsAre(icons.count));
}

TEST_F(KitTest, DrawsInOrderWithMasksFillsAndGreyAndTheGalleryWithinBudget) {
    // Declared before the renderer, so that it is destroyed after it.
    const Window window({.size = PixelSize{540, 960}, .isOffscreen = true});
    Renderer renderer;
    const Color red = Color::Hex(0xFF0000);
    Show([&](SceneObject& canvas) {
        AddPatch(canvas, "Ground", Fill(), kBlack, 0.0f);
        AddPatch(canvas, "Disc", BottomLeft({100, 100}), red, kRound);
        AddPatch(canvas, "Over", BottomLeft({20, 20}, {40, 40}), kWhite, 0.0f);
        // The mask spans x = 100 to 150 while its child reaches 40 beyond on all sides, so the
        // probes at 145 and 155 fall on either side of the cut.
        AddPatch(AddElement(canvas, "Window", BottomLeft({50, 100}, {100, 0})).Add<Mask>().Object(), "Wide",
                 Fill(-40), red);
        Image& clock = AddPatch(canvas, "Clock", BottomLeft({100, 100}, {200, 0}), red);
        clock.fillMethod = FillMethod::Radial;
        clock.fillAmount = 0.75f;
        AddPatch(canvas, "Grey", BottomLeft({100, 100}, {300, 0}), red).grayscale = 1.0f;
        Image& sliced = AddIcon(canvas, Icons::kScrap, BottomLeft({400, 100}, {0, 100}));
        sliced.slice = 0.45f;
        sliced.fillMethod = FillMethod::Vertical;
        sliced.fillAmount = 0.5f;
    });
    ImmediateLabel::Show({{{0, 0}, {200, 200}}, "I", 200.0f});
    renderer.Draw(540, 960);
    const Bitmap view = renderer.Capture();
    const auto colorAt = [&](int x, int y) {
        return view.At(x, y).r << 16 | view.At(x, y).g << 8 | view.At(x, y).b;
    };
    // Each probe is x, y from the bottom, and colour. The disc's corner at 5, 5 is empty, the
    // clock lacks its upper left quarter, and the half-filled icon ends at y = 150.
    const std::array<int, 3> probes[] = {{20, 50, 0xFF0000},  {5, 5, 0},          {50, 50, 0xFFFFFF},
                                         {145, 50, 0xFF0000}, {155, 50, 0},       {275, 75, 0xFF0000},
                                         {225, 25, 0xFF0000}, {225, 75, 0},       {12, 145, 0xFFFFFF},
                                         {12, 155, 0},        {28, 860, 0xFFFFFF}};
    for (const auto& [x, y, color] : probes) EXPECT_EQ(colorAt(x, y), color) << x << ", " << y;
    // Grey means equal channels, but black would pass that too, so the pixel must also be brighter
    // than 0.
    EXPECT_GT(view.At(350, 50).g, 0);
    EXPECT_EQ(view.At(350, 50).r, view.At(350, 50).g);

    LoadScene(BuildGallery);
    Tap("Gift");
    EXPECT_TRUE(ScreenPainter::HidesWorld());
    // A menu that is slightly see-through no longer hides the world behind it, so the world has to
    // be drawn again.
    FindWithName("Gallery")->Add<PanelGroup>().color.a = 0.9f;
    EXPECT_FALSE(ScreenPainter::HidesWorld());
    Wait(0.5f);
    EXPECT_LE(renderer.Draw(540, 960).drawCalls, 30);
}

} // namespace
} // namespace Testing

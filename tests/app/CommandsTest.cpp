/*
 * Runs the text commands of the playtest driver against a small scene built for the purpose. The
 * constructor registers the scene and starts the driver, Build places the elements, and Play
 * passes command lines to the game one by one. The tests then read what the elements noted, in
 * purchases, pad and field, or expect a Failure whose message gives the reason.
 */
#include <gmock/gmock.h>

#include "platform/Cameras/Camera.h"
#include "platform/Input/Input.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/Scenes.h"
#include "platform/Storage/Prefs.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/InputField.h"
#include "platform/UI/RectTransform.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/Save.h"

namespace Testing {
namespace {

using namespace Platform;
using Playtest::Failure;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Notes what the player does to it.
struct Pad final : Component, PointerHandler {
    void OnEndDrag(const PointerEvent& eventData) override {
        dragged = eventData.position - eventData.pressPosition;
    }
    void OnFocusChanged(bool hasFocus) override { focusLosses += hasFocus ? 0 : 1; }
    // Sampled in each frame, since a finger or key may be down only while a command is still
    // running.
    void OnFrame() override {
        mostFingers = std::max(mostFingers, Input::PointerCount());
        spacePresses += Input::WasKeyPressed("space") ? 1 : 0;
    }

    Vector2 dragged;
    int focusLosses = 0;
    int mostFingers = 0;
    int spacePresses = 0;
};

/// The commands, on a screen small enough to know by heart.
class CommandsTest : public testing::Test {
protected:
    CommandsTest() {
        Scenes::Register("Bench", [this](SceneObject& root) { Build(root.AddChild("Screen")); });
        game.Start({});
    }

    // Positions count from the middle of a screen 540 wide and 960 high, with y upwards, while
    // commands use fractions from the top left. Buy at (-135, 240) is thus 0.5 - 135/540 = 0.25
    // across and 0.5 - 240/960 = 0.25 down.
    void Build(SceneObject& screen) {
        screen.Add<Canvas>();
        const auto add = [&](std::string name, float x, float y) -> SceneObject& {
            SceneObject& element = screen.AddChild(std::move(name), {x, y, 0.0f});
            element.Add<RectTransform>();
            return element;
        };
        add("Buy", -135.0f, 240.0f).Add<Button>().onClick.Add([this] { ++purchases; });
        // Below and Lid share one place, and the later sibling lies on top.
        add("Below", 135.0f, 240.0f).Add<Button>();
        add("Lid", 135.0f, 240.0f).Add<Button>();
        add("Away", 900.0f, 0.0f).Add<Button>();
        add("Asleep", 0.0f, 0.0f).SetActive(false).Add<Button>();
        pad = add("Pad", -135.0f, -240.0f).Add<Pad>();

        auto& label = add("Title", 0.0f, 400.0f).Add<Label>();
        label.SetText("<color=#FF0000>Level</color> 3");
        field = add("Field", 135.0f, -240.0f).Add<InputField>();
        field->label = add("Entry", 0.0f, -400.0f).Add<Label>();
    }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) Playtest::RunCommand(game, line);
    }

    int purchases = 0;
    Ref<Pad> pad;
    Ref<InputField> field;
    // Declared last, so it is destroyed first, while the members that the scene's listeners write
    // to still exist.
    Playtest::Driver game{{}};
};

TEST_F(CommandsTest, GesturesAndKeysReachTheGame) {
    Play({"tap Buy # by name", "", "  # by place, from the top left", "tap 0.25 0.25"});
    EXPECT_EQ(purchases, 2);

    Play({"drag Pad Buy"});
    // Pad is at y -240 and Buy at 240, hence 480 upwards; the next drag crosses half of the width
    // of 540, which is 270.
    EXPECT_LT(glm::distance(pad->dragged, Vector2(0.0f, 480.0f)), 1.0f);
    Play({"drag 0.25 0.75 0.75 0.75 0.2"});
    EXPECT_LT(glm::distance(pad->dragged, Vector2(270.0f, 0.0f)), 1.0f);

    // Quotes keep the # and both spaces; outside them # starts a remark.
    Play({"key space", "focus off", "focus on", "tap Field", "type clear \"#1  now\" # not this"});
    EXPECT_EQ(pad->spacePresses, 1);
    EXPECT_EQ(pad->focusLosses, 1);
    EXPECT_EQ(field->Text(), "clear #1  now");
}

TEST_F(CommandsTest, AGreyedButtonCanBePressedButDoesNotCountAsTappable) {
    FindWithName("Buy")->Get<Button>().SetInteractable(false);
    EXPECT_FALSE(game.CanTap("Buy"));
    EXPECT_THAT(game.Buttons(), testing::Not(testing::Contains("Buy")));
    // The tap itself must not fail, only stay without effect.
    Play({"tap Buy"});
    EXPECT_EQ(purchases, 0);
}

TEST_F(CommandsTest, AnObjectOfTheWorldIsReachedWhereTheCameraShowsItsCollider) {
    CreateObject("Camera").Add<Camera>();
    SceneObject& pet = CreateObject("Pet").SetPosition({0.0f, 0.0f, 10.0f});
    pet.Add<BoxCollider>(Vector3(1.0f));
    EXPECT_LT(glm::distance(game.PlaceOf("Pet"), Vector2(0.5f)), 0.001f);

    // The box now shows up and to the right of the middle, beneath the Lid button, and a button in
    // front of the world takes the tap.
    pet.SetPosition({1.6f, 2.9f, 10.0f});
    EXPECT_THAT([&] { Play({"tap Pet"}); }, ThrowsMessage<Failure>(HasSubstr("is covered by Lid")));
    pet.SetPosition({0.0f, 0.0f, -10.0f});
    EXPECT_THAT([&] { Play({"tap Pet"}); }, ThrowsMessage<Failure>(HasSubstr("is off screen")));
}

TEST_F(CommandsTest, TheWallClockFollowsVirtualTimeAndCanBeMoved) {
    // The clock moves in hours: 25 less 0.5, with the 90 seconds waited, makes 24:31:30, so a
    // start at noon ends at 12:31:30 on the next day.
    Play({"wait 90", "clock 25", "clock -0.5"});
    EXPECT_EQ(FormatDate(WallClock::UtcNow(), "yyyy-MM-dd HH:mm:ss"), "2026-01-06 12:31:30");
}

TEST_F(CommandsTest, WhatCannotBeDoneOrDoesNotHoldFailsWithTheReason) {
    Playtest::WriteSave(R"({"Whole": 3, "Decimal": 0.1, "Text": "a b", "Flag": true})");
    // A stored true reads as 1, and the title's colour tags do not count as text.
    Play({"expect pref Whole 3", "expect pref Decimal 0.1", "expect pref Text a b", "expect pref Flag 1",
          "expect text Level 3", "expect no-text color"});

    const std::pair<std::string_view, std::string_view> cases[] = {
        {"tap Asleep", "is hidden"},
        {"tap Away", "is off screen"},
        {"tap Below", "is covered by Lid"},
        {"tap Nothing", "within reach: Buy"},
        {"tap 0.5 1.5", "from 0 to 1"},
        {"type hello", "no text field"},
        {"key Escape", "no key"},
        {"focus maybe", "on or off"},
        {"wait nan", "expected seconds"},
        {"wait 1 2", "did not expect \"2\""},
        {"dance", "no such command"},
        {"expect text Level 4", "Level 3"},
        {"expect no-text Level", "Level 3"},
        {"expect pref Whole 4", "Whole is 3"},
        {"expect pref Decimal 0.2", "Decimal is 0.1"},
        {"expect pref Text a", "Text is a b"},
        {"expect pref Missing 0", "nothing is stored"},
    };
    // The cases share one running game, so their order matters: typing fails for want of a field
    // only because nothing before it has tapped one.
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { Play({wrong.first}); }, ThrowsMessage<Failure>(HasSubstr(wrong.second)))
            << wrong.first;
    }
    EXPECT_THAT([&] { game.UntilText("Level 4", 1.0f); }, ThrowsMessage<Failure>(HasSubstr("within 1 s")));
}

TEST_F(CommandsTest, TheMonkeyTriesEverythingAndLetsGo) {
    Play({"monkey 120"});
    EXPECT_GT(purchases, 0);
    EXPECT_GT(pad->focusLosses, 0);
    EXPECT_EQ(pad->mostFingers, 2);

    // A run may stop in the middle of a gesture, so many short ones check that the fingers are
    // lifted and the focus is back at the end of each.
    for (int round = 0; round < 50; ++round) {
        Play({"monkey 2"});
        ASSERT_TRUE(Application::HasFocus());
        ASSERT_EQ(Input::PointerCount(), 0);
    }
}

} // namespace
} // namespace Testing

#pragma once

#include <string>

#include "content/Kit/Place.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "platform/UI/Label.h"
#include "platform/UI/Layout.h"
#include "platform/UI/PanelGroup.h"
#include "platform/UI/Slider.h"

// Each `Add` makes a child of `parent`. Where it returns a component, `Object()` of that is the child.
namespace Content::Kit {

SceneObject& AddCanvas(SceneObject& parent, std::string name, int sortOrder = Order::kScreen);
/// An empty rectangle.
SceneObject& AddElement(SceneObject& parent, std::string name, const Place& place = Fill());

/// White and outlined, for any background.
Label& AddLabel(SceneObject& parent, std::string text, const Place& place, float size = kBodyText,
                Color color = kWhite, TextAlignment alignment = TextAlignment::Center);
/// Running text that wraps, without an outline: ink on a light panel, or give it a light colour.
Label& AddNote(SceneObject& parent, std::string text, const Place& place, float size = kBodyText,
               Color color = kInk, TextAlignment alignment = TextAlignment::Center);
Image& AddIcon(SceneObject& parent, Sprite sprite, const Place& place);

/// A flat, rounded patch of colour, such as a well in a panel.
Image& AddPatch(SceneObject& parent, std::string name, const Place& place, Color color = kSand,
                float cornerRadius = 16.0f);
/// A small outlined tile with a lip.
Image& AddCard(SceneObject& parent, std::string name, const Place& place, Color color = kDusk);
/// A large outlined tile with a shadow, which blocks presses.
Image& AddPanel(SceneObject& parent, std::string name, const Place& place, Color color = kCream);
/// A small coloured pill with a word on it, such as "NEW" or "Lvl 3". Returns its label.
Label& AddTag(SceneObject& parent, std::string text, const Place& place, Color color = kOrange);
/// A red "!" that pulses on the parent's top right corner.
SceneObject& AddBadge(SceneObject& parent, std::string name = "Badge", Vector2 offset = {-8.0f, -8.0f});

struct PillParts {
    SceneObject& object;
    Image& icon;
    Label& label;
};

/// An amount of a currency behind its icon; about 160 by 48.
PillParts AddPill(SceneObject& parent, std::string name, const Place& place, Sprite icon,
                  std::string text = "0");

struct BarParts {
    SceneObject& object;
    /// Its `fillAmount` is the progress.
    Image& fill;
    /// Over the middle, and empty at first.
    Label& label;
};

BarParts AddBar(SceneObject& parent, std::string name, const Place& place, Color color = kGreen);
/// The same bar, for code that sets a slider's value. Its label is the child "Label".
Slider& AddProgress(SceneObject& parent, std::string name, const Place& place, Color color = kGreen);

// Containers that place their children; set more on `Get<Layout>()`.
SceneObject& AddRow(SceneObject& parent, std::string name, const Place& place, float spacing = 12.0f);
SceneObject& AddColumn(SceneObject& parent, std::string name, const Place& place, float spacing = 12.0f);
SceneObject& AddGrid(SceneObject& parent, std::string name, const Place& place, int columns,
                     float spacing = 12.0f);

} // namespace Content::Kit

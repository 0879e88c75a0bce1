#pragma once

#include "content/Kit/Elements.h"
#include "platform/UI/Button.h"

namespace Content::Kit {

/// What a button shows: `{.color = kGold, .icon = Icons::kCoin, .text = "250"}`.
struct ButtonLook {
    Color color = kGreen;
    /// Left of the text, or alone in the middle.
    Sprite icon;
    std::string text;
    float textSize = kButtonText;
};

/// `button.SetInteractable(false)` greys all of it.
struct ButtonParts {
    SceneObject& object;
    Button& button;
    /// Its colour is the button's.
    Image& body;
    /// The face, which sinks when pressed. Put anything else that the button shows here.
    SceneObject& content;
    Label& label;
    /// Inactive when the look has none.
    Image& icon;
};

/// Thick, with a darker lip that it sinks into; about 240 by 76.
ButtonParts AddButton(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look);
/// Violet, shining and with the play sign: it shows an advert.
ButtonParts AddAdvertButton(SceneObject& parent, std::string name, const Place& place, std::string text);
/// A disc with an icon; about 64 by 64.
ButtonParts AddRoundButton(SceneObject& parent, std::string name, const Place& place, Sprite icon,
                           Color color = kBlue);
/// Only words on a calm pill, for declining; about 220 by 56.
ButtonParts AddQuietButton(SceneObject& parent, std::string name, const Place& place,
                           std::string text = "No thanks");

/// Makes any element a button that clicks. A card sinks with `content`; otherwise `content` shrinks.
Button& MakeButton(SceneObject& element, SceneObject* content = nullptr);

} // namespace Content::Kit

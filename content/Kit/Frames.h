#pragma once

#include "content/Kit/Buttons.h"

namespace Content::Kit {

/// Dims everything below, fading in, and blocks presses. An opaque one also spares drawing all that.
Image& AddBackdrop(SceneObject& parent, float opacity = 1.0f);
/// The opaque background of a whole page, which blocks presses. Its child "Pattern" reaches far enough past
/// the edges to be drifted.
Image& AddPage(SceneObject& parent, Color color = kDusk);
/// A title on a banner with folded tails, which reach a little past its sides; about 340 by 72.
Label& AddRibbon(SceneObject& parent, std::string title, const Place& place, Color color = kOrange);

struct PopupLook {
    std::string title;
    Vector2 size{440.0f, 480.0f};
    Color ribbon = kOrange;
    /// Off for a pop-up whose own code scales the frame.
    bool popsIn = true;
};

struct PopupParts {
    /// The backdrop and the frame together. Activate it to show the pop-up.
    SceneObject& object;
    Image& backdrop;
    /// The light panel in the middle. A quiet button goes below it: `Bottom({220, 56}, {0, -80})`.
    SceneObject& frame;
    /// The room inside the frame, below the ribbon.
    SceneObject& body;
    Label& title;
};

PopupParts AddPopup(SceneObject& parent, std::string name, const PopupLook& look);
/// A red cross on the frame's top right corner.
ButtonParts AddCloseButton(SceneObject& frame, std::string name = "Close");

} // namespace Content::Kit

/*
 * Builds the large surfaces that a screen or pop-up stands on. `AddPopup` joins most of them: a
 * backdrop over everything, a panel on top, and a ribbon across the panel's upper edge, returned
 * together so that the caller can fill the body.
 */
#include "content/Kit/Frames.h"

#include "content/Kit/Flourishes.h"
#include "content/Kit/Icons.h"
#include "platform/UI/Mask.h"

namespace Content::Kit {
namespace {

constexpr float kPatternTile = 200.0f;
constexpr float kRibbonHeight = 72.0f;
constexpr float kMaxRibbonWidth = 340.0f;

void AddRibbonTail(SceneObject& ribbon, float side, Color color) {
    // `side` is -1 or 1, which puts the anchor at 0 or 1, the ribbon's left or right edge. The
    // tail's middle lies 4 beyond it, so 36 of its 64 show outside.
    Image& tail =
        AddIcon(ribbon, Icons::kRibbonTail, At({0.5f + side * 0.5f, 0.5f}, {64, 64}, {side * 4.0f, -14}));
    tail.color = color;
    // The picture serves the left side as it is and is mirrored for the right.
    tail.Object().SetName("Tail").SetLocalScale({-side, 1.0f, 1.0f});
}

} // namespace

Image& AddBackdrop(SceneObject& parent, float opacity) {
    Image& backdrop = AddPatch(parent, "Backdrop", Fill(), Color::Hex(0x2C1E68, opacity), 0.0f);
    backdrop.shape.shade = Color::Hex(0x80789E);
    backdrop.blocksPointer = true;
    FadeIn(backdrop.Object());
    return backdrop;
}

Image& AddPage(SceneObject& parent, Color color) {
    Image& page = AddPatch(parent, "Page", Fill(), color, 0.0f);
    page.shape.shade = Color::Hex(0x80789E);
    page.blocksPointer = true;
    page.Object().Add<Mask>();
    // It overreaches by one whole tile on each side, so a drift of up to 200 uncovers no edge; the
    // mask clips the rest.
    Image& pattern = AddIcon(page.Object(), Icons::kPattern, Fill(-kPatternTile));
    pattern.Object().SetName("Pattern");
    pattern.tileSize = kPatternTile;
    pattern.color.a = 0.06f;
    return page;
}

Label& AddRibbon(SceneObject& parent, std::string title, const Place& place, Color color) {
    SceneObject& ribbon = AddElement(parent, "Ribbon", place);
    for (const float side : {-1.0f, 1.0f}) AddRibbonTail(ribbon, side, color);
    Image& band = AddCard(ribbon, "Band", Fill(), color);
    band.shape.cornerRadius = 16.0f;
    band.shape.shade = kShade;
    band.shape.gloss = 0.5f;
    return AddLabel(ribbon, std::move(title), Fill(20, 6, 20, 12), kTitleText);
}

PopupParts AddPopup(SceneObject& parent, std::string name, const PopupLook& look) {
    SceneObject& popup = AddElement(parent, std::move(name));
    Image& backdrop = AddBackdrop(popup);
    // Raised by half the banner's height, which centres it in the space above the banner.
    SceneObject& frame = AddPanel(popup, "Frame", Center(look.size, {0, kBannerHeight * 0.5f})).Object();
    if (look.popsIn) PopIn(frame);
    SceneObject& body = AddElement(frame, "Body", Fill(24, 60, 24, 32));
    // A frame 440 wide gets a ribbon of 290; from 490 on, the cap of 340 holds.
    const Vector2 ribbonSize{std::min(look.size.x - 150.0f, kMaxRibbonWidth), kRibbonHeight};
    return {popup, backdrop, frame, body,
            AddRibbon(frame, look.title, At({0.5f, 1}, ribbonSize), look.ribbon)};
}

ButtonParts AddCloseButton(SceneObject& frame, std::string name) {
    return AddRoundButton(frame, std::move(name), At({1, 1}, {56, 60}, {-8, -8}), Icons::kClose, kRed);
}

} // namespace Content::Kit

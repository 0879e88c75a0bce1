/*
 * Holds the building blocks that the pages and offers between runs share: a page with its bars
 * left free, a prize on rays, a clipped window and a burst of confetti. Most return the inner part
 * that the caller goes on to fill or change, not the outer object.
 */
#include "content/Meta/MetaKit.h"

#include <utility>

#include "game/UI/BottomMenu/Scrollbackground.h"
#include "platform/Audio/Sound.h"
#include "platform/UI/Mask.h"

namespace Content {
namespace {

using namespace Kit;

/// As shares of the prize's size.
constexpr float kRaysSize = 2.1f;
// Smaller than the rays, so that they show around it: a prize of 220 has a glow of 330 and rays of
// 462.
constexpr float kGlowSize = 1.5f;

} // namespace

SceneObject& AddMetaPage(SceneObject& parent, std::string title, Color color) {
    SceneObject& page = AddPage(parent, color).Object();
    // The drifting part is found by name, so the page's background must have a child called
    // "Pattern".
    page.Add<Scrollbackground>().mosaique = page.Child("Pattern");
    AddLabel(page, std::move(title), TopLeft({330, 56}, {kMargin + 6.0f, -16}), kTitleText, kWhite,
             TextAlignment::Left);
    return AddElement(page, "Room", Fill(0, kTopBarHeight, 0, kBottomBarHeight));
}

// Takes its measures from the place's sizeDelta, so the place needs a fixed size and not one
// stretched by its anchors. The layers are added from back to front, with the sparkles over the
// picture.
Image& AddShowcase(SceneObject& parent, const Place& place, Sprite prize) {
    SceneObject& showcase = AddElement(parent, "Showcase", place);
    AddRays(showcase, Center(place.sizeDelta * kRaysSize), kWhite.WithAlpha(0.4f));
    AddGlow(showcase, Center(place.sizeDelta * kGlowSize), kCream.WithAlpha(0.6f));
    Image& picture = AddIcon(showcase, std::move(prize), Fill());
    Bob(picture.Object(), place.sizeDelta.y * 0.03f);
    AddSparkles(showcase, Fill());
    return picture;
}

SceneObject& AddStage(SceneObject& parent, const Place& place, Color color) {
    Image& stage = AddPatch(parent, "Stage", place, color, 22.0f);
    stage.shape.borderWidth = kOutline;
    stage.shape.shade = Color::Hex(0x8C84B0);
    // Inset by the outline, so that the mask clips the contents inside the border and leaves the
    // border whole.
    SceneObject& window = AddElement(stage.Object(), "Window", Fill(kOutline));
    window.Add<Mask>();
    return window;
}

Callback<> AddCelebration(SceneObject& parent) {
    ParticleImage& confetti =
        AddConfetti(AddCanvas(parent, "Celebration", Order::kFlyingParticles), Center({300, 80}, {0, 200}));
    // Otherwise the confetti would also fly when its canvas is enabled, without the sound.
    confetti.playsOnEnable = false;
    return {confetti, [&confetti] {
                confetti.Play();
                Audio::Play(Sound("Unlock"));
            }};
}

} // namespace Content

#pragma once

#include "platform/Core/Color.h"

/// The one look of all screens. Lengths are reference pixels, in which the view is at least 540 by 960.
namespace Content::Kit {

using namespace Platform;

// Colours with a meaning

/// Gain, going on, buying.
inline constexpr Color kGreen = Color::Hex(0x5FD04A);
/// Gain too, and any neutral action.
inline constexpr Color kBlue = Color::Hex(0x3BA9FF);
/// Loss, closing, warning.
inline constexpr Color kRed = Color::Hex(0xFF5A5F);
/// Money.
inline constexpr Color kGold = Color::Hex(0xFFC732);
/// Hearts.
inline constexpr Color kPink = Color::Hex(0xFF74B1);
/// Adverts only, and always with the play sign.
inline constexpr Color kViolet = Color::Hex(0xA45CFF);
/// Titles and highlights.
inline constexpr Color kOrange = Color::Hex(0xFF9436);
/// What is locked or of no importance.
inline constexpr Color kSlate = Color::Hex(0x8C88B4);

// Surfaces

/// Outlines, and text on a light panel.
inline constexpr Color kInk = Color::Hex(0x231942);
/// Dark panels and bars, and the cards on them.
inline constexpr Color kNight = Color::Hex(0x372A70);
inline constexpr Color kDusk = Color::Hex(0x5A48A8);
/// Light panels, and the wells in them.
inline constexpr Color kCream = Color::Hex(0xFFF5E1);
inline constexpr Color kSand = Color::Hex(0xEED9B6);
/// What a bright face, and a calm one, darken to toward their bottom edge.
inline constexpr Color kShade = Color::Hex(0xDAD2E2);
inline constexpr Color kSoftShade = Color::Hex(0xF4EAE6);

// Type sizes

inline constexpr float kHugeText = 64.0f;
inline constexpr float kTitleText = 40.0f;
inline constexpr float kButtonText = 30.0f;
inline constexpr float kBodyText = 24.0f;
inline constexpr float kSmallText = 18.0f;

// Lengths

/// The strip at the bottom that the advert banner covers. Keep everything else above it.
inline constexpr float kBannerHeight = 72.0f;
inline constexpr float kBottomBarHeight = 96.0f;
/// The strip at the top that holds the currency pills.
inline constexpr float kTopBarHeight = 84.0f;
/// Between the view's edge and what stands near it.
inline constexpr float kMargin = 16.0f;
/// The least width and height of anything that is tapped.
inline constexpr float kTouchSize = 48.0f;
inline constexpr float kOutline = 3.0f;
/// A corner radius that rounds any element's ends completely.
inline constexpr float kRound = 1000.0f;

/// The sort orders of canvases, lowest first. Add a little to put one above its like.
namespace Order {

inline constexpr int kSteering = 0;
inline constexpr int kScreen = 10;
inline constexpr int kHud = 20;
inline constexpr int kBottomBar = 30;
inline constexpr int kPopup = 40;
inline constexpr int kFlyingParticles = 50;
inline constexpr int kToast = 60;
inline constexpr int kBanner = 65;
inline constexpr int kLoading = 70;
inline constexpr int kDeveloper = 80;
inline constexpr int kDropdownList = 90;
inline constexpr int kAdvert = 100;

} // namespace Order

} // namespace Content::Kit

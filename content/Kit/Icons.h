/*
 * Names the kit's pictures once, so that code refers to a constant and a misspelt name fails to
 * compile instead of failing to load. Each constant holds a path without its extension, relative
 * to the pictures folder. Being `inline`, they are single objects shared by all the files that
 * include them. A picture needs an entry here only when code uses it by name, as the gallery lists
 * the icons folder itself.
 */
#pragma once

#include "platform/Rendering/Sprite.h"

/// The kit's pictures, from data/pictures.
namespace Content::Kit::Icons {

using Platform::Sprite;

inline const Sprite kCoin{"icons/Coin"};
inline const Sprite kCoins{"icons/Coins"};
inline const Sprite kHeart{"icons/Heart"};
inline const Sprite kCookie{"icons/Cookie"};
inline const Sprite kTicket{"icons/Ticket"};
inline const Sprite kPlay{"icons/Play"};
inline const Sprite kPause{"icons/Pause"};
inline const Sprite kAdvert{"icons/Advert"};
inline const Sprite kLock{"icons/Lock"};
inline const Sprite kCheck{"icons/Check"};
inline const Sprite kClose{"icons/Close"};
inline const Sprite kPlus{"icons/Plus"};
inline const Sprite kMinus{"icons/Minus"};
inline const Sprite kArrowLeft{"icons/ArrowLeft"};
inline const Sprite kArrowRight{"icons/ArrowRight"};
inline const Sprite kArrowUp{"icons/ArrowUp"};
// The drop-down's sign, tinted there.
inline const Sprite kArrowDown{"icons/ArrowDown"};
inline const Sprite kPointer{"icons/Pointer"};
inline const Sprite kBack{"icons/Back"};
inline const Sprite kHand{"icons/Hand"};
inline const Sprite kSound{"icons/Sound"};
inline const Sprite kVibration{"icons/Vibration"};
// Laid over another icon to show that its setting is off, as on the gallery's vibration button.
inline const Sprite kOff{"icons/Off"};
inline const Sprite kDamage{"icons/Damage"};
inline const Sprite kRange{"icons/Range"};
inline const Sprite kFireRate{"icons/FireRate"};
inline const Sprite kDoubleShot{"icons/DoubleShot"};
inline const Sprite kTripleShot{"icons/TripleShot"};
inline const Sprite kDualWand{"icons/DualWand"};
inline const Sprite kWand{"icons/Wand"};
inline const Sprite kPotion{"icons/Potion"};
inline const Sprite kPaw{"icons/Paw"};
inline const Sprite kEgg{"icons/Egg"};
inline const Sprite kHome{"icons/Home"};
inline const Sprite kShop{"icons/Shop"};
inline const Sprite kGift{"icons/Gift"};
inline const Sprite kStar{"icons/Star"};
inline const Sprite kClock{"icons/Clock"};
inline const Sprite kTrophy{"icons/Trophy"};
inline const Sprite kChest{"icons/Chest"};
inline const Sprite kCrown{"icons/Crown"};
inline const Sprite kOffline{"icons/Offline"};
inline const Sprite kAlert{"icons/Alert"};
inline const Sprite kInfo{"icons/Info"};
inline const Sprite kQuestion{"icons/Question"};
inline const Sprite kRetry{"icons/Retry"};
inline const Sprite kUpgrade{"icons/Upgrade"};
inline const Sprite kGear{"icons/Gear"};

// White, to be tinted.
inline const Sprite kSparkle{"decor/Sparkle"};
inline const Sprite kScrap{"decor/Scrap"};
inline const Sprite kRays{"decor/Rays"};
inline const Sprite kGlow{"decor/Glow"};
// Repeated in tiles across a page by `AddPage`, so its opposite edges have to match.
inline const Sprite kPattern{"decor/Pattern"};
// Must be drawn for the ribbon's left end, since `AddRibbonTail` flips it for the right one.
inline const Sprite kRibbonTail{"decor/RibbonTail"};

} // namespace Content::Kit::Icons

/*
 * Builds the seasonal event page: a header with cookie progress, a countdown and an advert button,
 * a list of gifts in rows, and a notice for when there is no event. AddPassPage fills the
 * manager's gift list first, because the rows and the payouts are built from it. AddGifts then
 * makes one frame per gift in the same order, and AddPayout pairs frame and gift by index. A claim
 * runs from a frame's onClaimed to the celebration and to the icons that fly off. The season
 * controller is given the pass and the notice, which both start switched off.
 */
#include "content/Meta/PassPage.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

#include "content/Kit/IdleTween.h"
#include "content/Level/Effects.h"
#include "content/Level/Screens/Screens.h"
#include "content/Level/Tables.h"
#include "content/Meta/MetaKit.h"
#include "game/CustomEventSystem/ChristmasEventManager.h"
#include "game/CustomEventSystem/ChristmasEventVisualController.h"
#include "game/CustomEventSystem/CookieRewarded.h"
#include "game/CustomEventSystem/Gifts.h"
#include "game/StateMachine/CustomEventState.h"
#include "game/UI/ChristmasEventUI/ChristmasItemUIGenerator.h"
#include "game/UI/ChristmasEventUI/ChristmasSliderUI.h"
#include "game/UI/ChristmasEventUI/ChristmasTimerUI.h"
#include "platform/Tween/Tweens.h"

namespace Content {
namespace {

using namespace Kit;

constexpr Color kPassColor = Color::Hex(0xC2405A);
constexpr Color kPine = Color::Hex(0x1F8A66);
// The header's stage is 16 lower than this and the gift list starts 8 short of it, so both follow
// when it changes.
constexpr float kHeaderHeight = 204.0f;
constexpr float kGiftHeight = 182.0f;
constexpr float kGrandGiftHeight = 236.0f;
constexpr float kGiftGap = 10.0f;
// Also decides whether there is a grand prize: the last gift gets one only when it is left over
// alone, as with 7 or 10 gifts.
constexpr std::size_t kGiftsInRow = 3;

float HeightOf(bool isGrand) {
    return isGrand ? kGrandGiftHeight : kGiftHeight;
}

void AddAdvertCookies(SceneObject& header, ChristmasEventManager& pass, const Ref<SceneObject>& target) {
    const ButtonParts parts = AddAdvertButton(header, "WatchForCookies", BottomRight({170, 60}, {-14, 14}),
                                              fmt::format("+{}", CookieRewarded::kCookies));
    Fill(52, 4, 52, 4).ApplyTo(parts.label.Object());
    AddIcon(parts.content, Icons::kCookie, Right({38, 38}, {-12, 0}));
    ShowTicketsOn(parts.icon);
    parts.object.Add<CookieRewarded>();

    // The burst starts from the button's own place and carries as many icons as the advert gives.
    // It is tied to the manager's amount and not to the button, so a change from another source
    // plays it too, with the same count.
    ParticleImage& cookies =
        AddFlyingIcons(header, "Cookies", BottomRight({170, 60}, {-14, 14}), Icons::kCookie, target);
    cookies.count = CookieRewarded::kCookies;
    cookies.onParticleFinished.Add(Playing("Cookie"));
    pass.OnCookieAmountChanged.Add(cookies, &ParticleImage::Play);
}

void AddHeader(SceneObject& room, ChristmasEventManager& pass) {
    SceneObject& header = AddStage(room, TopStrip(kHeaderHeight - 16.0f, 2, kMargin), kPine);
    Image& cookie = AddShowcase(header, Left({104, 104}, {24, 20}), Icons::kCookie);

    auto& progress = header.Add<ChristmasSliderUI>();
    Label& level = AddTag(header, "", BottomLeft({104, 40}, {24, 16}));
    level.fontSize = 26.0f;
    progress.battlePassLevelText = level;
    AddLabel(header, "Collect cookies, open gifts!", Fill(152, 12, 14, 136), kBodyText, kWhite,
             TextAlignment::Left);
    progress.slider = AddProgress(header, "PassProgress", Fill(152, 52, 14, 88), kGold);
    // Found by name, so the progress bar must keep a child called "Label" that carries the text.
    progress.amountSlashRemainingText = progress.slider->Object().Child("Label").Get<Label>();

    // Stretches with the header. A width of 346 less than the parent's, moved 19 to the left,
    // leaves 173 - 19 = 154 free on the left and 173 + 19 = 192 on the right. That clears the
    // advert button, which takes 170 + 14 = 184.
    const PillParts clock =
        AddPill(header, "Countdown", Place{{0, 0}, {1, 0}, {-346, 36}, {-19, 45}}, Icons::kClock, "");
    clock.label.fontSize = 20.0f;
    clock.object.Add<ChristmasTimerUI>().dateText = clock.label;
    AddAdvertCookies(header, pass, cookie.Object());
}

/// One for each state of the gift, of which the frame's animator shows one.
void AddFooters(ChristmasItemFrame& frame, SceneObject& card) {
    // Price and Claim lie on the same spot, which works only as long as one of them is shown at a
    // time.
    const Place place = Bottom({128, 40}, {0, 14});
    frame.gingerBreadAmountText = AddPill(card, "Price", place, Icons::kCookie).label;

    Image& claim = AddCard(card, "Claim", place, kGreen);
    claim.shape = {
        .cornerRadius = 14.0f, .borderWidth = kOutline, .shade = kShade, .lip = 4.0f, .gloss = 0.5f};
    claim.shines = true;
    AddLabel(claim.Object(), "Claim", Fill(8, 3, 8, 7));
    AddIcon(card, Icons::kCheck, Bottom({44, 44}, {0, 12})).Object().SetName("Claimed");
    // AddGiftFrame looks this icon up by its name to shake it, so the name must stay and the
    // footers must be added before the tweens.
    AddIcon(card, Icons::kLock, TopRight({32, 32}, {-9, -9})).Object().SetName("Lock");
}

void AddGrandCaptions(SceneObject& card) {
    AddLabel(card, "Grand\nprize", At({0.17f, 0.55f}, {130, 90}), 36.0f, kGold);
    Wiggle(AddIcon(card, Icons::kCrown, At({0.83f, 0.55f}, {84, 84})).Object());
    AddSparkles(card, Fill(30), kGold);
}

/// A gift with a row to itself is the pass's grand prize.
ChristmasItemFrame& AddGiftFrame(SceneObject& row, int id, bool isGrand, const Callback<>& celebrate) {
    // Three layers: the row sizes the outer object, the holder carries the animator and the punch,
    // and the card carries the drawing. Scaling the holder therefore leaves the size that the row
    // works with alone.
    SceneObject& object = AddElement(row, fmt::format("Gift{}", id), Sized(0, HeightOf(isGrand)));
    SceneObject& holder = AddElement(object, "Holder");
    SceneObject& card = AddCard(holder, "Card", Fill()).Object();
    auto& frame = object.Add<ChristmasItemFrame>();
    frame.button = MakeButton(object, &card);

    const float size = isGrand ? 170.0f : 88.0f;
    SceneObject& prize = AddElement(card, "Prize", Top(Vector2(size), {0, isGrand ? -8.0f : -16.0f}));
    // Glow and rays are added before the icon so that they lie behind it.
    if (isGrand) AddGlow(prize, Fill(-36), kOrange);
    AddRays(prize, Fill(-32), kWhite);
    // The icon, the amount and the level start empty here. The frame is handed the parts to fill,
    // and knows its gift only through the generator.
    frame.icon = AddIcon(prize, {}, Fill());
    frame.amountText = AddLabel(card, "", BottomStrip(34, 56, 10), 28.0f);
    frame.levelText = AddTag(card, "", TopLeft({38, 32}, {9, -9}), kPine);
    if (isGrand) AddGrandCaptions(card);
    AddFooters(frame, card);
    frame.animator = holder.Add<Animator>("screens/GiftFrame");

    frame.punchScaleOnAcquireTween = AddIdleTween(
        holder, [](SceneObject& self) { return Tweens::PunchScale(self, Vector3(0.15f), 0.4f, 5); });
    frame.lockShakeOnLockedTween = AddIdleTween(card.Child("Lock"), [](SceneObject& self) {
        return Tweens::PunchRotation(self, {0, 0, 35}, 0.5f);
    });
    frame.onRefused.Add(Playing("Denied"));
    // Added before AddPayout adds its own listener to the same event.
    frame.onClaimed.Add(celebrate);
    return frame;
}

/// What is claimed flies to where it is kept, on a canvas above the list and the bars.
void AddPayout(SceneObject& canvas, ChristmasItemFrame& frame, const EventGift& gift, SceneObject& hud,
               const BottomBar& bar) {
    // The sprite is settled in two steps. A gift with an amount shows its own icon and one without
    // shows a paw, then money replaces either with the coin.
    ParticleImage& payout =
        AddFlyingIcons(canvas, "Payout", Center({60, 60}), gift.amount > 0 ? gift.icon : Icons::kPaw);
    if (dynamic_cast<const MoneyGift*>(&gift)) {
        payout.sprite = Icons::kCoin;
        payout.target = hud.Child("Money/Icon");
        payout.onParticleFinished.Add(Playing("Coin"));
    } else {
        // Skip tickets fly to the shop tab, and whatever is neither money nor tickets flies to the
        // pet tab. A new kind of gift lands there too unless it gets a case of its own.
        const bool isTickets = dynamic_cast<const SkipItGift*>(&gift) != nullptr;
        payout.target = bar.TabOf(isTickets ? ButtonType::Shop : ButtonType::Pet).Object();
    }
    // The start point is read at the moment of the claim, since the list may have been scrolled
    // since the page was built.
    frame.onClaimed.Add(payout, [&payout, &from = frame.Object().Get<RectTransform>()] {
        payout.Object().Get<RectTransform>().SetScreenPosition(from.ScreenPosition());
        payout.Play();
    });
}

/// Returns their frames, in the order of the gifts.
const std::vector<Ref<ChristmasItemFrame>>& AddGifts(SceneObject& room, const ChristmasEventManager& pass,
                                                     const Callback<>& celebrate) {
    const ListParts list = AddList(room, "GiftList", Fill(4, kHeaderHeight - 8.0f, 4, 0), kGiftGap);
    list.content.Get<Layout>().padding = {12.0f, 16.0f};
    // The returned reference points into this component, so it is good only while the generator
    // lives and its list is not changed.
    auto& generator = list.object.Add<ChristmasItemUIGenerator>();
    const std::size_t count = pass.eventGifts.size();
    for (std::size_t first = 0; first < count; first += kGiftsInRow) {
        // True only when a single gift is left for the row. With 7 gifts the rows start at 0, 3
        // and 6, and 6 + 1 = 7 makes the last one grand. With 8 the last row holds two ordinary
        // gifts.
        const bool isGrand = first + 1 == count;
        SceneObject& row = AddRow(list.content, "Row", Sized(0, HeightOf(isGrand)), kGiftGap);
        // The frames ask for a width of 0 and get an equal share of the row, so a lone grand prize
        // spans all of it.
        row.Get<Layout>().sharesLength = true;
        for (std::size_t i = first; i < std::min(first + kGiftsInRow, count); ++i)
            generator.itemFrames.emplace_back(AddGiftFrame(row, pass.eventGifts[i]->id, isGrand, celebrate));
    }
    return generator.itemFrames;
}

/// Redrawn by the pass's screen, which is off out of season.
void AddGiftMarker(SceneObject& screen, const ChristmasEventManager& pass, const BottomBar& bar) {
    // The marker hangs on the bar and not on this screen, so it is held by a Ref and tested before
    // each use. It shows while at least one gift is in the Opened state.
    WhileShown(screen, [&pass, marker = Ref<SceneObject>(bar.AddMarker(ButtonType::Events, "GiftsMarker"))] {
        if (!marker) return;
        marker->SetActive(std::ranges::count(pass.eventGifts, GiftState::Opened, &EventGift::giftState) > 0);
    });
}

SceneObject& AddNoEventNotice(SceneObject& page) {
    SceneObject& notice = AddElement(page, "NoEvent").SetActive(false);
    SceneObject& room = AddMetaPage(notice, "Events", kDusk);
    AddIcon(room, Icons::kGift, Center({200, 200}, {0, 90})).grayscale = 1.0f;
    AddLabel(room, "Come back for the next event!", Center({480, 44}, {0, -60}), kButtonText);
    return notice;
}

} // namespace

State& AddPassPage(LevelParts& level, const BottomBar& bar, const Callback<>& celebrate) {
    auto& pass = level.root.Child("Managers").Add<ChristmasEventManager>();
    // The table keeps ownership and the manager gets bare pointers, so the table must outlive it.
    // This has to come before AddGifts, which would otherwise find no gifts and build no rows.
    for (const auto& gift : Tables::Gifts().gifts) pass.eventGifts.push_back(gift.get());

    SceneObject& page = bar.PageOf(ButtonType::Events);
    SceneObject& screen = AddElement(page, "Pass").SetActive(false);
    SceneObject& room = AddMetaPage(screen, "Cookie Pass", kPassColor);
    SceneObject& payouts = AddCanvas(screen, "Payouts", Order::kFlyingParticles);
    // The counter runs beside the frames, which is right only because AddGifts makes exactly one
    // frame per gift, in order.
    for (std::size_t i = 0; const auto& frame : AddGifts(room, pass, celebrate))
        AddPayout(payouts, *frame, *pass.eventGifts[i++], *level.hud, bar);
    AddHeader(room, pass);
    AddGiftMarker(screen, pass, bar);

    // Sits on the page and not on the screen or the notice, as either of these may be switched
    // off.
    auto& season = page.Add<ChristmasEventVisualController>();
    season.christmasObjects = {screen};
    season.defaultObjects = {AddNoEventNotice(page)};
    return level.flow->Object().Add<CustomEventState>();
}

} // namespace Content

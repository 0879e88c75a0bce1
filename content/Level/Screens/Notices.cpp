/*
 * Builds the notices that lie over the level's screens, and the page that takes the place of a
 * broken level. The strip, the ticket and the rating window are built once and hidden, and the
 * components that manage them get references to them. AddNotices needs `level.tickets` to be set
 * already, because the ticket's parts are handed to that manager. AddBrokenLevelScreen takes just
 * a root object, so it works without any level parts.
 */
#include "content/Level/Screens/Notices.h"

#include <utility>

#include "content/Kit/IdleTween.h"
#include "content/Kit/Kit.h"
#include "game/Core/Levels.h"
#include "game/Gameplay/Managers/ConnectionManager.h"
#include "game/Gameplay/Managers/IosSupportStart.h"
#include "game/Gameplay/Managers/SkipItManager.h"
#include "game/UI/AdSkipAnimation.h"
#include "game/UI/RateUsMenu.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Sound.h"
#include "platform/Tween/TweenAnimation.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"

namespace Content {
namespace {

using namespace Kit;

/// Along the top edge, the one place that no screen uses.
void AddOfflineStrip(SceneObject& canvas) {
    Image& strip = AddPatch(canvas, "OfflineStrip", TopStrip(19), kInk, 0.0f);
    SceneObject& notice = AddElement(strip.Object(), "Notice", Center({216, 19}));
    AddIcon(notice, Icons::kOffline, Left({19, 19}));
    AddNote(notice, "No internet connection", Fill(24, -3, 0, -2), 16.0f, kCream).wraps = false;
    // The manager sits on the canvas, which stays active while the strip itself is switched off.
    canvas.Add<ConnectionManager>().connectionErrorPanel = strip.Object().SetActive(false);
}

void AddSpentTicket(SceneObject& canvas, SkipItManager& tickets) {
    SceneObject& show = AddElement(canvas, "SpentTicket", Center({170, 170}, {0, 120})).SetActive(false);
    AddGlow(show, Fill(-70), kViolet);
    // The turn is relative, so -360 means one full turn in a second from wherever the icon stands,
    // not a turn to a fixed angle.
    auto& spin = AddIdleTween(AddIcon(show, Icons::kTicket, Fill()).Object(), [](SceneObject& self) {
        return Tweens::LocalRotate(self, {0, 0, -360}, 1.0f).SetRelative();
    });
    // The object starts inactive, so the sound comes when the ticket is switched on.
    show.Add<AudioSource>(Sound("Gift")).playWhenEnabled = true;

    tickets.adSkipAnimation = show.Add<AdSkipAnimation>();
    tickets.adSkipAnimation->ticketRotateTween = spin;
    // The manager gets a name and a function that fits out an object as a ticket image, not a
    // finished object.
    tickets.skipItImage = {"Ticket", [](SceneObject& icon) {
                               icon.Add<RectTransform>();
                               icon.Add<Image>().sprite = Icons::kTicket;
                           }};
}

void AddRateUs(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "RateUs", Order::kPopup + 5);
    const PopupParts popup = AddPopup(canvas, "RateWindow", {"Having fun?", {440, 350}});
    SceneObject& stars = AddRow(popup.body, "Stars", TopStrip(72, 4), 4.0f);
    for (const float seconds : {0.3f, 0.42f, 0.54f, 0.66f, 0.78f})
        PopIn(AddIcon(stars, Icons::kStar, Sized(64, 64)).Object(), seconds);
    AddSparkles(popup.body, TopStrip(72, 4, 20), kGold);
    AddNote(popup.body, "A rating helps other wizards find their way to Glimmerlane.", TopStrip(70, 88));

    auto& menu = canvas.Add<RateUsMenu>();
    // The menu is on the canvas and the window below it is hidden, so the menu's own object stays
    // active.
    menu.popupWindowParent = popup.object.SetActive(false);
    menu.rateButton = AddButton(popup.body, "Rate", Bottom({250, 76}), {kGreen, {}, "Rate us"}).button;
    menu.closeButton = AddCloseButton(popup.frame, "CloseRateUs").button;
}

} // namespace

void AddNotices(LevelParts& level) {
    SceneObject& canvas = AddCanvas(level.root, "Notices", Order::kToast);
    AddOfflineStrip(canvas);
    AddSpentTicket(canvas, *level.tickets);
    canvas.Add<IosSupportStart>().trackingRequestCanvasGO = AddElement(canvas, "TrackingPrompt");
    AddRateUs(level.root);
}

void AddBrokenLevelScreen(SceneObject& root, std::string problem) {
    SceneObject& canvas = AddCanvas(root, "BrokenLevel");
    AddPage(canvas);
    const PopupParts popup = AddPopup(canvas, "Problem", {"Broken level", {480, 400}, kRed});
    // The 92 units left free at the bottom hold the button, 76 high, and a gap of 16.
    AddNote(popup.body, std::move(problem), Fill(0, 0, 0, 92));
    AddButton(popup.body, "SkipLevel", Bottom({260, 76}), {kBlue, {}, "Skip level"}).button.onClick.Add([] {
        ActiveLoader().LoadNextLevel();
    });
}

} // namespace Content

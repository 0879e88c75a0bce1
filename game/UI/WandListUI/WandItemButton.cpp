/*
 * Draws one wand entry from its status and turns a tap into the action that status allows. Drawing
 * goes through SetVisual and ends with onDrawn, while a tap shows a message, asks for an advert,
 * equips the wand or emits a pick without a change. An advert's reward arrives later in
 * GiveRewarded, which ends in the same Equip as a tap on an opened wand. SetProperty has to come
 * before the first frame, because drawing and tapping both read the wand.
 */
#include "game/UI/WandListUI/WandItemButton.h"

#include <utility>

#include "framework/Core/Exceptions.h"
#include "game/Core/Adverts.h"
#include "game/Core/Messages.h"
#include "game/Core/ObjectLists.h"
#include "game/Events/WandEvents.h"
#include "platform/Text/Format.h"

namespace Korvale::Game {
namespace {

constexpr Color kOutOfReach{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace

void WandItemButton::SetProperty(Wand& wand, WandStatus wandStatus) {
    _wand = wand;
    _wandStatus = wandStatus;
}

void WandItemButton::UpdateVisualWithNewStatus(WandStatus wandStatus) {
    _wandStatus = wandStatus;
    UpdateVisual();
}

void WandItemButton::UpdateVisual() {
    switch (_wandStatus) {
        case WandStatus::Hidden: SetVisual({}, kOutOfReach, notKnownSprite); break;
        case WandStatus::Seen: SetVisual({}, kOutOfReach, _wand->wandImage); break;
        case WandStatus::OpenWithAd: SetVisual(adMark, originalColor, _wand->wandImage); break;
        case WandStatus::Opened: SetVisual(equipMark, originalColor, _wand->wandImage); break;
        case WandStatus::Chosen: SetVisual(equippedMark, originalColor, _wand->wandImage); break;
        default:
            throw VarnelCommonException::FromArgumentOutOfRange("wandStatus", static_cast<int>(_wandStatus));
    }
    onDrawn(*_wand, _wandStatus);
}

void WandItemButton::SetVisual(Ref<SceneObject> mark, Color color, const Sprite& sprite) {
    // The marks go off first, so an entry that turns from opened to chosen doesn't keep its old
    // mark beside the new one.
    HideMarks();
    if (mark) {
        mark->SetActive(true);
    } else {
        lineGrayScale->grayscale = 1.0f;
    }
    // The first wand has no wand before it, so there is nothing for its line to lead to.
    if (_wand->wandIndex == 0) lineGrayScale->Object().SetActive(false);
    background->color = color;
    icon->sprite = sprite;
}

void WandItemButton::OnButtonClicked() {
    switch (_wandStatus) {
        case WandStatus::Hidden: ShowMessage("Progress More To Open"); break;
        case WandStatus::Seen: ShowMessage(Format("Reach Level {0} Open", _wand->openAtLevel)); break;
        case WandStatus::OpenWithAd: RequestAdvert(); break;
        case WandStatus::Opened: Equip(); break;
        case WandStatus::Chosen: EventBus<PickWandEvent>::Emit(this, {_wand, false}); break;
    }
}

void WandItemButton::ShowMessage(std::string message) {
    ShowToast(this, std::move(message));
}

void WandItemButton::GiveRewarded() {
    WandManager::Instance().SetWandAsBought(_wand->wandIndex);
    Equip();
}

void WandItemButton::HideMarks() {
    SetAllActive({adMark, equippedMark, equipMark}, false);
}

void WandItemButton::RequestAdvert() {
    const auto refuse = [this] { ShowMessage(ShowMessageEvent::AD_NOT_READY); };
    EventBus<RewardedRequestedEvent>::Emit(
        this, {{this, &WandItemButton::GiveRewarded}, {*this, refuse}, {*this, refuse}, ""});
}

void WandItemButton::Equip() {
    // The manager must know the choice before the event goes out, because WandMenuUI answers the
    // event by asking it for the statuses again.
    WandManager::Instance().SetWandAsEquipped(_wand->wandIndex);
    EventBus<PickWandEvent>::Emit(this, {_wand, true});
    _tween->Restart();
}

} // namespace Korvale::Game

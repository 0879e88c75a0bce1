/*
 * Marks one tab as current: AnimateButton turns the pages on a click, sets the title, flags the
 * tabs' animators and starts the highlight's move. ScrollPages calls it without a click after a
 * drag. In each frame the index is taken from ScrollPages again, and a resting highlight is sent
 * on if it is not at its tab.
 */
#include "game/UI/BottomMenu/Navigation_Btn.h"

#include <cstddef>

#include "game/UI/BottomMenu/BarAnimation.h"
#include "game/UI/BottomMenu/ClickBtnBottomMenu.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Canvas.h"

namespace Korvale::Game {
namespace {

constexpr float kHighlightMoveTime = 0.25f;
/// Reference pixels from its tab within which the highlight has arrived.
constexpr float kArrived = 0.01f;

} // namespace

void Navigation_Btn::AnimateButton(int id, bool click) {
    tempIDClick = id;
    // NextPage takes a difference, so going from page 1 to tab 3 passes 2.
    if (click) SPages->NextPage(id - SPages->pageIndex);
    indexPage = id;
    TitleButtonBg->SetText(TitleMenu.at(static_cast<std::size_t>(id)));
    for (int page = 0; page < SPages->pageCount; ++page) {
        Animator& animator = *TabAt(page).Object().FindInChildren<Animator>();
        animator.SetBool(EndEvent::kOpen, page == id);
        animator.SetBool(EndEvent::kClose, page != id);
    }
    // MoveHighlight overwrites the handle without stopping the old tween, which would go on
    // pulling toward the former tab.
    _highlightMove.Kill();
    MoveHighlight();
}

void Navigation_Btn::OnFirstFrame() {
    for (int id = 0; id < std::ssize(targetBtn); ++id) TabAt(id).Object().Get<ClickBtnBottomMenu>().id = id;
}

void Navigation_Btn::OnFrame() {
    indexPage = SPages->pageIndex;
    if (!_highlightMove.IsActive()) MoveHighlight();
}

RectTransform& Navigation_Btn::TabAt(int id) const {
    return *targetBtn.at(static_cast<std::size_t>(id));
}

void Navigation_Btn::MoveHighlight() {
    // Dividing by the canvas scale turns screen pixels into reference pixels: 300 on the screen at
    // scale 2 are a way of 150.
    const Vector2 way =
        (TabAt(indexPage).ScreenPosition() - ButtonBg->ScreenPosition()) / Canvas::ScaleFactor();
    // Without this, OnFrame would start another tween each time the last one ended.
    if (glm::length(way) < kArrived) return;
    _highlightMove = Tweens::LocalMove(ButtonBg->Object(), Vector3(ButtonBg->AnchoredPosition() + way, 0.0f),
                                       kHighlightMoveTime);
}

} // namespace Korvale::Game

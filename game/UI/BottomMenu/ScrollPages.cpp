/*
 * Keeps the row settled on pageIndex: while no finger holds it, each frame covers a share of the
 * way to that page. A released drag turns one page at most, by speed or by distance, and then
 * tells the bar. AddNewTargetBtn rebuilds the bar's tabs and titles from its children.
 */
#include "game/UI/BottomMenu/ScrollPages.h"

#include <array>
#include <cstddef>

#include "game/UI/BottomMenu/ClickBtnBottomMenu.h"
#include "game/UI/BottomMenu/Navigation_Btn.h"

namespace Korvale::Game {
namespace {

/// Of the remaining way, in each frame.
constexpr float kSettleShare = 0.4f;
/// Of a page, which a slow drag must cover to turn it.
constexpr float kTurnShare = 0.4f;
constexpr std::array kTitles{"Shop", "Team", "Home", "Album", "Tournament"};

} // namespace

// Does not check the range; the caller must keep pageIndex from 0 to pageCount - 1, as OnEndDrag
// does.
void ScrollPages::NextPage(int n) {
    targetPos += gap * static_cast<float>(n);
    pageIndex += n;
}

void ScrollPages::OnEndDrag() {
    const float speed = ScrollSwitchFrames->velocity.x;
    const float ahead = ScrollSwitchFrames->NormalizedPosition() - targetPos;
    // A positive speed or a negative way leads to the previous page. With 5 pages the gap is 0.25,
    // so a slow drag must cover more than 0.1 of the travel.
    if (speed > velocityTh || -ahead > kTurnShare * gap) {
        if (pageIndex > 0) PreviousPage(1);
    } else if (speed < -velocityTh || ahead > kTurnShare * gap) {
        if (pageIndex < pageCount - 1) NextPage(1);
    }
    NavBtn->AnimateButton(pageIndex, false);
    ScrollSwitchFrames->velocity = {};
    released = true;
}

void ScrollPages::RemoveBtnMenu(RectTransform& rect) {
    // Must be immediate, or the removed tab would still be among the children that the rebuild
    // walks.
    DestroyImmediate(rect.Object());
    AddNewTargetBtn();
}

void ScrollPages::AddNewTargetBtn() {
    Navigation_Btn& bar = *NavBtn;
    bar.targetBtn.clear();
    bar.TitleMenu.clear();
    for (SceneObject* child : bar.ParentBtn->Children()) {
        const std::size_t place = bar.targetBtn.size();
        bar.targetBtn.emplace_back(child->Get<RectTransform>());
        bar.TitleMenu.emplace_back(place < kTitles.size() ? kTitles[place] : "TestBtn");
        auto& tab = child->SetName("Btn-" + std::to_string(place + 1)).Get<ClickBtnBottomMenu>();
        tab.Nav_Btn = bar;
        tab.id = static_cast<int>(place);
    }
}

void ScrollPages::OnFirstFrame() {
    NavBtn->AnimateButton(pageIndex, false);
}

void ScrollPages::OnFrame() {
    gap = 1.0f / static_cast<float>(pageCount - 1);
    // With 5 pages, page 3 lies at 0.75. From 0.5 the next frame then moves the row to 0.6.
    targetPos = gap * static_cast<float>(pageIndex);
    if (released)
        ScrollSwitchFrames->SetNormalizedPosition(
            Lerp(ScrollSwitchFrames->NormalizedPosition(), targetPos, kSettleShare));
}

} // namespace Korvale::Game

#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/PanelGroup.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/ScrollView.h"

namespace Korvale::Game {

class Navigation_Btn;

struct AllFrames {
    std::string name;
    Ref<SceneObject> frameObj;
    Ref<SceneObject> BtnObj;
    Ref<RectTransform> BtnTrans;
};

/// The row of pages above the bottom bar, which is swiped a page at a time and settles on one.
class ScrollPages final : public Component {
public:
    Ref<ScrollView> ScrollSwitchFrames;
    Ref<RectTransform> ParentRect;
    Ref<SceneObject> ParentBottomMenu;
    Ref<PanelGroup> AllTabsCanvGroup;
    Ref<SceneObject> ButtonBottomEmpty;
    Ref<SceneObject> FrameEmpty;
    Ref<Navigation_Btn> NavBtn;
    int pageIndex = 0;
    /// No finger holds the row.
    bool released = true;
    std::vector<AllFrames> allframes;
    /// At least 2, and no more than the bar has tabs.
    int pageCount = 2;
    /// As shares of the row's travel: from one page to the next, and where the current page lies.
    float gap = 0.5f;
    float targetPos = 0.0f;
    /// Reference pixels a second above which a release turns the page.
    float velocityTh = 0.0f;

    void NextPage(int n);
    void PreviousPage(int n) { NextPage(-n); }
    void onBeginDrag() { released = false; }
    void OnEndDrag();

    void RemoveBtnMenu(RectTransform& rect);
    /// Rebuilds the bar from the tabs that it has now.
    void AddNewTargetBtn();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace Korvale::Game

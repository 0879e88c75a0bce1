#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/UI/BottomMenu/ScrollPages.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/TextLabel.h"
#include "platform/Tween/Tween.h"
#include "platform/UI/RectTransform.h"

namespace Korvale::Game {

/// The bottom bar: it keeps its highlight, its title and its tabs' looks on the page that is shown.
class Navigation_Btn final : public Component {
public:
    Ref<ScrollPages> SPages;
    Ref<SceneObject> ParentBtn;
    /// The highlight, and the label on it.
    Ref<RectTransform> ButtonBg;
    Ref<TextLabel> TitleButtonBg;
    std::vector<std::string> TitleMenu;
    std::vector<int> IndexPageHideTopMenu;
    /// The tabs from the left, each with an animator below it.
    std::vector<Ref<RectTransform>> targetBtn;
    int indexPage = 0;
    int tempIDClick = 0;

    /// Marks that tab. With `click` the pages move to it too.
    void AnimateButton(int id, bool click);
    void Click(int id) { AnimateButton(id, true); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    RectTransform& TabAt(int id) const;
    void MoveHighlight();

    Tween _highlightMove;
};

} // namespace Korvale::Game

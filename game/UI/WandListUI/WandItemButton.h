#pragma once

#include <string>

#include "game/Gameplay/Wand/WandManager.h"
#include "game/Prelude.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/TweenAnimation.h"
#include "platform/UI/Image.h"

namespace Korvale::Game {

/// One wand in the wand list. A tap equips it, unlocks it for an advert, or says how to reach it.
class WandItemButton final : public Component {
public:
    Ref<SceneObject> adMark;
    Ref<SceneObject> equippedMark;
    Ref<SceneObject> equipMark;
    /// Holds the list's level marker when that belongs here.
    Ref<SceneObject> levelParent;
    Ref<Image> background;
    Ref<Image> icon;
    Sprite notKnownSprite;
    /// The background of a wand within reach.
    Color originalColor;
    /// The line to the wand before, which is grey while this one is out of reach.
    Ref<Image> lineGrayScale;
    /// Played when the wand is equipped.
    Ref<TweenAnimation> _tween;
    Event<const Wand&, WandStatus> onDrawn;

    void SetProperty(Wand& wand, WandStatus wandStatus);
    void UpdateVisualWithNewStatus(WandStatus wandStatus);
    void UpdateVisual();
    /// `mark` may be empty.
    void SetVisual(Ref<SceneObject> mark, Color color, const Sprite& sprite);

    void OnButtonClicked();
    void ShowMessage(std::string message);
    void GiveRewarded();

private:
    void OnCreated() override { HideMarks(); }
    void OnFirstFrame() override { UpdateVisual(); }

    void HideMarks();
    void RequestAdvert();
    void Equip();

    Ref<Wand> _wand;
    WandStatus _wandStatus = WandStatus::Hidden;
};

} // namespace Korvale::Game

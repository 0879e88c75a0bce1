#pragma once

#include "game/Prelude.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Korvale::Game {

/// A part of the shop that the animator beside it brings in when it is enabled, and takes away on a click.
class ShopWidget : public Component {
public:
    void OnButtonClicked();

protected:
    void OnEnabled() override;

private:
    Ref<Animator> _animator;
};

/// The button that leads into the customization screen.
class OpenShopButton final : public ShopWidget {
public:
    /// For the end of the closing animation.
    void OpenShopWithAnimation();
};

/// The customization screen's tab groups and its way back.
class ShopMenu final : public ShopWidget {
public:
    Ref<SceneObject> currentOpenedGroup;

    void OpenGroup(SceneObject& group);
    /// For the end of the closing animation.
    void OpenLevelStartMenuWithAnimation();
};

} // namespace Korvale::Game

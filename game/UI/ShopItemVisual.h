#pragma once

#include <string>
#include <utility>

#include "game/Prelude.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/TextLabel.h"
#include "platform/UI/Image.h"

namespace Korvale::Varnel::Common {

/// The picture and the name of something on sale.
class ShopItemVisual final : public Component {
public:
    Ref<Image> mainItemImageTarget;
    Ref<TextLabel> itemNameText;

    void SetImage(Sprite sprite) { mainItemImageTarget->sprite = std::move(sprite); }
    void SetNameText(std::string text) { itemNameText->SetText(std::move(text)); }
};

/// What a designer has chosen for the `ShopItemVisual` beside it.
class ShopItemEditor final : public Component {
public:
    Sprite mainItemImage;
    std::string itemName;
    Ref<ShopItemVisual> target;

    void Rebuild() {
        target = Object().Get<ShopItemVisual>();
        target->SetImage(mainItemImage);
        target->SetNameText(itemName);
    }
};

} // namespace Korvale::Varnel::Common

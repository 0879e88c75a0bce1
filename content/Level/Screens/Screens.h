#pragma once

#include <string>
#include <utility>

#include "content/Kit/Kit.h"
#include "content/Level/LevelParts.h"
#include "content/Prelude.h"
#include "platform/Physics/ColliderIndex.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Image.h"

namespace Content {

/// The steering surface, the money counter and the level's four screens with their manager.
void AddScreens(LevelParts& level);

/// A hidden canvas for a screen of that class, which the level's menu manager knows.
template <class T>
T& AddScreen(LevelParts& level, std::string name) {
    T& screen = Kit::AddCanvas(level.root, std::move(name)).SetActive(false).template Add<T>();
    level.menus->menus.emplace_back(screen);
    return screen;
}

/// "Level 7", at the left of the top bar.
void AddLevelNumber(SceneObject& screen);

/// Swaps an advert button's play sign for a ticket while the player holds one.
void ShowTicketsOn(Image& playSign);

inline const Vector2 kOfferTileSize{104.0f, 116.0f};

/// A tile that offers the thing on it for an advert. Hidden at first.
Button& AddOfferTile(SceneObject& parent, std::string name, const Kit::Place& place, Sprite icon,
                     std::string text);

} // namespace Content

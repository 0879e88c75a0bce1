#pragma once

#include <array>
#include <cstddef>

#include "content/Level/LevelParts.h"
#include "game/UI/BottomMenu/ClickBtnBottomMenu.h"

namespace Content {

/// The bar's tabs and the pages above them, both in the order of `ButtonType`.
struct BottomBar {
    static constexpr std::size_t kTabCount = 5;

    std::array<Ref<ClickBtnBottomMenu>, kTabCount> tabs;
    std::array<Ref<SceneObject>, kTabCount> pages;

    ClickBtnBottomMenu& TabOf(ButtonType type) const { return *tabs.at(static_cast<std::size_t>(type)); }
    SceneObject& PageOf(ButtonType type) const { return *pages.at(static_cast<std::size_t>(type)); }

    /// Appends the state to the level's flow, as the one that this tab enters.
    void Lead(ButtonType type, State& state) const;
    /// Makes that button press the tab.
    void Link(Button& button, ButtonType type) const;
    /// A badge on the tab, hidden at first.
    SceneObject& AddMarker(ButtonType type, const char* name) const;

    /// A swipe enters no state, so a page whose screen belongs to one would be empty. Until its tab has been
    /// pressed, it shows a picture and a button instead. Returns that button, for the caller to wire.
    Button& AddDoor(ButtonType type, const char* caption, const char* invitation) const;
};

/// The markers go on `host`, which must be there also on the levels without a bar.
BottomBar AddBottomBar(LevelParts& level, SceneObject& host);

} // namespace Content

#pragma once

#include "game/Prelude.h"
#include "platform/Scene/Component.h"
#include "platform/UI/RectTransform.h"

namespace Korvale::Game {

/// Keeps its element as large as the screen.
class ScreenSize final : public Component {
public:
    /// Without it, the object tagged as the screen's canvas is looked for.
    Ref<RectTransform> CanvRect;

private:
    void OnFrame() override;
};

} // namespace Korvale::Game

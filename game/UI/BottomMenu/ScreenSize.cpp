/*
 * Copies the size of CanvRect to its own element in each frame; the frame that finds a missing
 * canvas does not copy yet.
 */
#include "game/UI/BottomMenu/ScreenSize.h"

#include "game/Core/Tags.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Game {

void ScreenSize::OnFrame() {
    if (CanvRect) {
        Object().Get<RectTransform>().SetSize(CanvRect->Size());
    } else if (const SceneObject* canvas = FindWithTag(Tags::kCanvasScreen)) {
        CanvRect = canvas->Find<RectTransform>();
    }
}

} // namespace Korvale::Game

/*
 * Sets its label's text once, on the first frame, so level 7 reads "Level 7".
 */
#include "game/UI/LevelUI.h"

#include "game/Core/Levels.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Text/Format.h"
#include "platform/Text/TextLabel.h"

namespace Korvale::Game {

void LevelUI::OnFirstFrame() {
    Object().Get<TextLabel>().SetText("Level " + ToText(LevelNumber()));
}

} // namespace Korvale::Game

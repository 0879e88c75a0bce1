#include "game/LiquidSystem/PotionHeader.h"

#include "platform/Text/Format.h"

namespace Korvale::Game {

void PotionHeader::UpdateHeader(int fill, int maxFill) {
    _tmp->SetText(Format("{0}/{1}", fill, maxFill));
}

} // namespace Korvale::Game

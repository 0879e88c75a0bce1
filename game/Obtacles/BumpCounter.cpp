#include "game/Obtacles/BumpCounter.h"

namespace Korvale::Game {

void BumpCounter::Bump() {
    if (bumpsLeft > 0 && --bumpsLeft == 0) onGiveWay();
}

} // namespace Korvale::Game

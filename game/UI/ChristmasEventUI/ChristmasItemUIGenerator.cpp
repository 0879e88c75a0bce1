/*
 * Pairs frames and gifts by their place in the two lists; a frame without a gift makes `at` throw,
 * while surplus gifts are not shown.
 */
#include "game/UI/ChristmasEventUI/ChristmasItemUIGenerator.h"

#include <cstddef>

#include "game/CustomEventSystem/ChristmasEventManager.h"

namespace Korvale::Game {

void ChristmasItemUIGenerator::OnFirstFrame() {
    const std::vector<EventGift*>& gifts = ChristmasEventManager::Instance().eventGifts;
    for (std::size_t i = 0; i < itemFrames.size(); ++i) itemFrames[i]->Init(*gifts.at(i));
}

} // namespace Korvale::Game

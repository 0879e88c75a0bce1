#pragma once

#include "game/Prelude.h"

namespace Korvale::Game {

/// Reads a persisted entry, whose default is written first when nothing is stored.
template <class Entry>
auto ReadOrStoreDefault(const Entry& entry) {
    if (!entry.HasValue()) entry.SetValue(entry.Value());
    return entry.Value();
}

} // namespace Korvale::Game

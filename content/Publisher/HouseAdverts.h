#pragma once

#include "platform/Services/Adverts/HouseMediation.h"

namespace Content {

/// The screens of the house adverts: imaginary products of the game's world, from tables/HouseAdverts.json.
Platform::HouseAdViews HouseAdvertViews();

} // namespace Content

#pragma once

#include <string_view>

#include "framework/Core/Exceptions.h"

namespace Korvale::Varnel::Common::inline Snapshotting {

/// What a pose is measured against: the world, or the object's parent.
enum class Space { World, Self };

/// Throws `VarnelCommonException`, naming the parameter, for a value that is neither.
inline bool IsWorld(Space space, std::string_view paramName) {
    if (space != Space::World && space != Space::Self) {
        throw VarnelCommonException::FromArgumentOutOfRange(paramName, static_cast<int>(space));
    }
    return space == Space::World;
}

} // namespace Korvale::Varnel::Common::inline Snapshotting

#pragma once

#include "framework/LevelManagement/Levels/ILevel.h"

namespace Korvale::Varnel::Common::inline LevelManagement::inline Databases {

/// The levels in play order.
class ILevelDatabase {
public:
    virtual ~ILevelDatabase() = default;

    virtual int LevelCount() const = 0;
    /// Throws `std::out_of_range` for a position outside the list.
    virtual ILevel& operator[](int index) = 0;
};

} // namespace Korvale::Varnel::Common::inline LevelManagement::inline Databases

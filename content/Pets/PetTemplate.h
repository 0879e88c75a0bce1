#pragma once

#include "content/Pets/PetTable.h"
#include "platform/Scene/Template.h"

namespace Content {

/// A pet, named by its id, with all that it needs in the room and in the run. It can be carried about
/// within `roomLimits`.
Template PetTemplate(const Tables::PetEntry& entry, Bounds roomLimits);

} // namespace Content

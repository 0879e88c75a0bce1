#pragma once

#include "content/Pets/PetTable.h"
#include "platform/Scene/Template.h"

namespace Content {

/// A pet, named by its id, with all that it needs in the room and in the run. It can be carried about
/// within `roomLimits`, and its tag keeps clear of what `roomControls` holds when it is copied.
Template PetTemplate(const Tables::PetEntry& entry, Bounds roomLimits,
                     std::shared_ptr<const Ref<SceneObject>> roomControls);

} // namespace Content

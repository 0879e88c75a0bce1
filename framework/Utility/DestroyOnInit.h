#pragma once

#include "framework/Utility/InitActionComponent.h"

namespace Korvale::Varnel::Common::inline Utility {

/// Destroys its own object at start-up, with a warning: for things that only stand in a scene while it is
/// made.
class DestroyOnInit final : public InitActionComponent {
public:
    bool immediate = false;

private:
    void PerformAction() override;
};

} // namespace Korvale::Varnel::Common::inline Utility

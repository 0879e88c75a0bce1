#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/Scenes.h"

namespace Korvale::Varnel::Common {

/// The root of the operations kit's objects, which it keeps across scene loads.
class TalvaneOps final : public Component {
private:
    void OnCreated() override { Scenes::KeepAcrossLoads(Object()); }
};

} // namespace Korvale::Varnel::Common

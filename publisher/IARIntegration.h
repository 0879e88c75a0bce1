#pragma once

#include "platform/Scene/Component.h"
#include "publisher/Prelude.h"

namespace PellodorSDK {

/// The kit's place for the store's in-app review. It has nothing to do: `RateUsMenu` talks to the store.
class IARIntegration final : public Component {};

} // namespace PellodorSDK

#pragma once

// Ties the framework's namespaces together. With `using namespace Korvale::Varnel::Common;` inside its own
// namespace, a higher layer sees the platform and the whole framework.

namespace Platform {}

namespace Korvale::Common {
using namespace Platform;
class IAdvertisement;
namespace Input {}
} // namespace Korvale::Common

namespace Korvale::Varnel {
class State;
class StateMachine;
namespace Attributes {}
namespace Cheats::Events {}

namespace Common {
using namespace Platform;
using namespace Korvale::Common::Input;
using namespace Attributes;
using namespace Cheats::Events;
using Korvale::Common::IAdvertisement;
using Varnel::State;
using Varnel::StateMachine;
} // namespace Common

using namespace Common;
} // namespace Korvale::Varnel

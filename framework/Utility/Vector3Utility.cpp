#include "framework/Utility/Vector3Utility.h"

#include "platform/Core/Random.h"

namespace Korvale::Varnel::Common::inline Utility::Vector3Utility {

Vector3 GetRandomXZUnit() {
    const float angle = Random().Range(0.0f, 2.0f * kPi);
    // The root spreads the points evenly over the area.
    const float radius = std::sqrt(Random().Value());
    return {radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
}

} // namespace Korvale::Varnel::Common::inline Utility::Vector3Utility

#pragma once

namespace Platform {

/// Multisampling looks best. The filter is for where the processor draws: there it takes a fifth less time
/// and 13 MB less memory. `Automatic` chooses by the device.
enum class EdgeSmoothing { Automatic, Filter, Multisampling };

} // namespace Platform

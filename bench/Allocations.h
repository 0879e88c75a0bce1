#pragma once

#include <cstdint>

/// How often this thread has allocated since it started.
std::int64_t AllocationCount();

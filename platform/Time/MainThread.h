#pragma once

#include <functional>

namespace Platform::MainThread {

/// Runs `action`, guarded, at the start of the next frame. Any thread may post, also after the engine has
/// stopped, when nothing comes of it.
void Post(std::function<void()> action);

/// For the engine.
void RunPosted();
void DropPosted();

} // namespace Platform::MainThread

#pragma once
// The plain sleeps of the animations. Tests swap in a recorder so that nothing really sleeps.

#include <functional>

namespace window {

using PauseFunction = std::function<void(int ms)>;

// Blocks the user-interface thread for ms milliseconds (or calls the installed replacement).
void Pause(int ms);
// Installs a replacement for Pause; an empty function restores the real sleep.
void SetPauseFunction(PauseFunction pause);

}  // namespace window

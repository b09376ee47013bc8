// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The plain sleeps of the animations. Tests swap in a recorder so that nothing really sleeps.

#include <functional>

using PauseFunction = std::function<void(int ms)>;

// Blocks the user-interface thread for ms milliseconds: clicks made meanwhile wait in the queue
// and are handled after the animation, in order.
void sleepUiThread(int ms);

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the running program finds around itself for the lookups of core/FilePlaces.h: its own
// folder and the variables of the player's data folder. Both programs of the game read them here.

#include <string>

#include "core/FilePlaces.h"

namespace core {

// The folder of the running program, symbolic links resolved, however it was started; empty
// when the system does not tell.
std::string runningProgramFolder();

// The running program's folder with XDG_DATA_HOME and HOME as they are set.
LookupEnvironment runningEnvironment();

}  // namespace core

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two questions the game answers on its command line, before it opens any window, so that
// they need no display: --help (or -h) and --version. It ignores every other argument.

#include "core/FilePlaces.h"

// Prints the help or the version to stdout when an argument asks for one (the first such
// argument counts); true when it did, and the game then ends with status 0. The help names the
// places of the word list in this environment.
bool answerCommandLine(int argc, const char* const* argv, const core::LookupEnvironment& environment);

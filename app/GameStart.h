// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's start-up order, from the main window's construction to the end of its event loop.

#include <memory>
#include <string>

#include "core/FilePlaces.h"
#include "core/Random.h"
#include "window/MessageBoxes.h"

// The word list the game reads in this environment (core::chooseWordList over the installed
// layout). When there is none at all, a line on stderr names every place looked at, and the
// start-up's box for a missing list follows.
std::string findWordList(const core::LookupEnvironment& environment);

// Builds the main window over the word list at vocabularyPath, draws the first word, checks that
// the word list is there, then shows the window and runs the game until it ends. Shows a box for
// every way start-up can fail (boxObserver watches each). Always gives 0, the game's exit code on
// every path.
int runGame(std::unique_ptr<core::RandomSource> random, const std::string& vocabularyPath,
            const BoxObserver& boxObserver = {});

// Shows an error that reached the top of the program.
void reportError(const char* what);

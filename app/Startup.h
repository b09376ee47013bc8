#pragma once
// The game's start-up order, from the main window's construction to the end of its event loop.

#include "Random.h"

// Builds the main window, draws the first word, checks that the word list is there, then shows
// the window and runs the game until it ends. Shows a box for every way start-up can fail.
// Always gives 0, the game's exit code on every path.
int RunGame(core::RandomSource& random);

// Shows an error that reached the top of the program.
void ReportError(const char* what);

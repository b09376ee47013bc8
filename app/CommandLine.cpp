// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <cstdio>
#include <string_view>

#include "app/Installation.h"
#include "core/TerminalText.h"

namespace {

// The help's fixed part; it ends on the lead-in to the list of word-list places, which depends on
// the environment and so is printed after it.
constexpr char kHelp[] =
    "usage: syrokot [--help | --version]\n"
    "\n"
    "Syrokot (Сырокот), a Russian word-guessing game: guess the hidden letters of the word on the\n"
    "letter keys before the cat wakes up and catches the mouse. Drag the hut to move it; Escape ends\n"
    "the game; the ? button on the roof opens the rules, the settings and the credits.\n"
    "\n"
    "The words come from vocabulary.ini: the one beside the program, else the player's own list in\n"
    "$XDG_DATA_HOME/syrokot/ (~/.local/share/syrokot/ when XDG_DATA_HOME is unset), which\n"
    "`syrokot-words copy` starts from the shipped one, else the list the game ships with. Here these\n"
    "are, in that order:\n";

void printHelp(const core::LookupEnvironment& environment) {
    std::fputs(kHelp, stdout);
    // Each place that wordListPlaces gives for this environment goes on its own indented line, in
    // the order it gives them.
    for (const std::string& place : core::wordListPlaces(environment, kDataFromProgram))
        std::printf("  %s\n", core::visibleText(place).c_str());  // a folder's name may hold controls
    std::fputs("\nAny other argument is ignored. The manual page is syrokot(6).\n", stdout);
}

}  // namespace

bool answerCommandLine(int argc, const char* const* argv, const core::LookupEnvironment& environment) {
    // Starts at 1 to pass over the program's name. The first argument that asks something wins,
    // and the rest are not read: "syrokot -x --version -h" prints only the version, and -x is
    // passed over.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            printHelp(environment);
            return true;
        }
        if (argument == "--version") {
            std::printf("syrokot %s\n", kVersion);
            return true;
        }
    }
    // Nothing was asked, so main goes on to start the game; main returns 0 at once only when this
    // gives true.
    return false;
}

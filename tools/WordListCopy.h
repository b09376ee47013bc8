// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A copy of the word list the game ships with, put in the player's own place so that it can be
// edited there: the game reads it before the shipped one.

#include <string>
#include <string_view>

#include "core/FilePlaces.h"

namespace tools {

struct CopyOutcome {
    // IgnoredThere: something the game does not read as a list is in the player's place (a link
    // to nowhere, a folder), and it stays.
    enum class Status { Copied, AlreadyThere, IgnoredThere, NoShippedList, NoPlayerFolder, Failed };
    Status status = Status::Failed;
    std::string from;  // the shipped list, when one was found
    std::string to;    // the player's list, when there is a place for it
    std::string why;   // what went wrong, for Failed; what is in the player's place, for IgnoredThere
};

// Copies the first of the shipped word list's places into the player's own place, creating its
// folders (readable by the player alone, as the XDG rules ask), as playerCopyOf gives it; never
// replaces a file that is there already, not even one made while copying.
// The player's copy of a list: in UTF-8 when the list is in Windows-1251 and the game reads the
// UTF-8 form to the same bytes, else the list as it is.
std::string playerCopyOf(std::string list);

CopyOutcome copyShippedWordList(const core::LookupEnvironment& environment, std::string_view dataFromProgram);

}  // namespace tools

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The type faces of the main window's captions: the window draws each caption in its face's
// font, and the word-list tool measures the word in the same font, so both always agree.

#include <QFont>

namespace art {

enum class Face { Word, NewWordCaption, Help, Key };

// The font of face, by the family names the game asks for (Fonts.h maps them onto this system).
QFont fontOf(Face face);

// The font of the windows' own controls, the main window's and the dialog's: plain, small.
QFont controlsFont();

}  // namespace art

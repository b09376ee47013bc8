// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The type faces of the main window's captions. The build renders their glyphs from these
// fonts (Lettering.h), and the window sets them on its widgets, so both always agree.

#include <QFont>
#include <array>

namespace art {

enum class Face { Word, NewWordCaption, Help, Key };

inline constexpr std::array<Face, 4> kFaces{Face::Word, Face::NewWordCaption, Face::Help, Face::Key};

// The font of face, by the family names the game asks for (Fonts.h maps them onto this system).
QFont fontOf(Face face);

// The face's name, as the build's glyph tables and its messages call it.
const char* nameOf(Face face);

}  // namespace art

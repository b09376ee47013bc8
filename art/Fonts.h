// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fonts the game's windows ask for, mapped onto the fonts this system has.

namespace art {

// Makes "MS Sans Serif" and "Times New Roman" resolve to Liberation Sans and Liberation Serif.
// Looks nothing up, so Qt's font database is left to be filled when text is first drawn, after
// the window shows. Call after the QGuiApplication exists.
void installWindowFontSubstitutions();

// Makes "Bookman Old Style", which only the settings dialog uses, resolve to the installed URW
// Bookman (Liberation Serif when there is none). Looks through the font database, filling it if
// no text has been drawn yet.
void installDialogFontSubstitution();

// Both of the above.
void installFontSubstitutions();

}  // namespace art

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fonts the game's windows ask for, mapped onto the fonts this system has.

namespace art {

// Makes "MS Sans Serif", "Times New Roman" and "Bookman Old Style" resolve to Liberation Sans,
// Liberation Serif and the installed URW Bookman (Liberation Serif when there is none).
// Call once, after the QGuiApplication exists.
void installFontSubstitutions();

}  // namespace art

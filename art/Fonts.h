// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fonts the game's windows ask for, mapped onto the fonts this system has.

#include <QString>
#include <future>

namespace art {

// Reads the system's font configuration and font caches, which takes milliseconds and is the
// most of what Qt's font database does when it is first filled. Needs no Qt, so a thread of its
// own can do it while the application connects to the display; the database must not be used
// before it returns.
void loadFontConfiguration();

// Makes "MS Sans Serif", "Times New Roman" and "Bookman Old Style" resolve to Liberation Sans,
// Liberation Serif and the installed URW Bookman (Liberation Serif when there is none).
// Call once, after the QGuiApplication exists.
void installFontSubstitutions();

// The same in two halves, for a start that need not wait for the font database, which takes
// milliseconds to fill: the first installs the two substitutions that need no look-up and fills
// the database on a thread of its own while the caller goes on (its first text waits for the
// database if it comes sooner); the second, on the caller's thread, waits for that search and
// installs Bookman. Only the settings dialog uses Bookman, so the second half can follow the
// first frame. Qt's substitution table is not locked: neither half may overlap text on another
// thread than the caller's.
std::future<QString> beginFontSubstitutions();
void finishFontSubstitutions(std::future<QString>& bookman);

}  // namespace art

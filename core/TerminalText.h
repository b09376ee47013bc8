// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text for a person's terminal, from lists and names that others may have made: a control
// character in it must show, not act (retitle the window, clear the screen, recolour the text).

#include <string>
#include <string_view>

namespace core {

// The UTF-8 text with every control character visible: a C0 control and DEL as their pictures
// (U+2400 "␀" to U+241F "␟", U+2421 "␡"), which no word list can hold (Windows-1251 has none);
// the bytes of a C1 control and bytes that are not UTF-8 as \xNN.
std::string visibleText(std::string_view utf8);

}  // namespace core

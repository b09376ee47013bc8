// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The problems of a word list that affect play, found the way the game reads the list.

#include <string_view>

#include "tools/CheckResult.h"
#include "tools/LabelWidth.h"

namespace tools {

// Every problem of the list in these file bytes, section by section; labelWidth measures text
// as the word label shows it.
CheckResult checkWordList(std::string_view fileBytes, const TextWidth& labelWidth);

}  // namespace tools

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How wide a word shows in the game's word label during its round.

#include <functional>
#include <string>
#include <string_view>

#include "core/Layout.h"

namespace tools {

inline constexpr double kWordLabelWidthPx = static_cast<double>(core::layout::kWordLabel.width);

// The width in pixels of a line of Windows-1251 text as the word label shows it.
using TextWidth = std::function<double(std::string_view cp1251)>;

// The widest text the label can show during the word's round: the first and last letters, and
// every other letter either shown or as a gap, whichever of the two is wider.
std::string widestDisplayText(std::string_view word, const TextWidth& width);

}  // namespace tools

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How wide a word shows in the game's word label, estimated from measured font advances.

#include <string_view>

#include "core/Layout.h"

namespace tools {

// The word label's width; its font is "Times New Roman" (shown as Liberation Serif), bold, 27 px.
inline constexpr double kWordLabelWidthPx = static_cast<double>(core::layout::kWordLabel.width);

// Advance width in pixels of one Windows-1251 character in the label's font; characters the
// font draws nothing for count as the widest letter, so that the estimate errs on the wide side.
double advancePx(char c);

// Width of the widest text the label can show during the word's round: the first and last
// letters, every other letter either revealed or shown as " - ", whichever is wider.
double widestDisplayPx(std::string_view word);

}  // namespace tools

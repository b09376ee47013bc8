// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sizes of the desktop icon, from the build's one table of them (ART_ICON_SIZES in
// art/CMakeLists.txt), which also installs them in the icon theme.

#include <array>

namespace art {

inline constexpr std::array kIconSizes{SYROKOT_ICON_SIZES};
// The size drawn with the most detail, which the program holds as its main icon.
inline constexpr int kMainIconSize = SYROKOT_MAIN_ICON_SIZE;
// The largest size a window manager shows a window by; the program holds the sizes up to it ready
// to paint.
inline constexpr int kLargestWindowIconSize = SYROKOT_LARGEST_WINDOW_ICON_SIZE;

}  // namespace art

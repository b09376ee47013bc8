// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Settings.h"

#include <algorithm>

namespace core {

// Only spaces and tabs are trimmed here, so other blanks make the text count as no integer.
int speedFromText(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A bare sign, or nothing but blanks, gives the minimum speed.
    if (text.empty())
        return kMinMouseSpeed;
    // Saturate while reading: beyond the top of the range the exact magnitude no longer matters.
    long long magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return kMinMouseSpeed;
        // Because of the cap, "99999999999" stops at 1,000,000 without overflow and then clamps to
        // 200, and "-5" clamps to 1.
        magnitude = std::min<long long>(magnitude * 10 + (c - '0'), 1'000'000);
    }
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, kMinMouseSpeed, kMaxMouseSpeed));
}

// For example, index 2 gives Delete, while 5 or -1 keeps current.
ExitKey exitKeyForChoice(int index, ExitKey current) {
    if (index < 0 || index >= static_cast<int>(kExitKeys.size()))
        return current;
    return kExitKeys[static_cast<std::size_t>(index)].key;
}

}  // namespace core

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/LabelWidth.h"

#include <algorithm>
#include <set>

#include "core/Round.h"

namespace tools {

std::string widestDisplayText(std::string_view word, const TextWidth& width) {
    // A letter reveals all its places at once, so each inner letter either widens the text at
    // every place it stands, or not at all; the widest moment reveals exactly the letters that
    // are wider than the gap.
    core::Round round{std::string(word)};
    const double gap = width(core::kGapText);
    const std::set<char> inner(word.begin() + std::min<std::size_t>(word.size(), 1),
                               word.end() - std::min<std::size_t>(word.size(), 1));
    for (const char letter : inner)
        if (width(std::string_view(&letter, 1)) > gap)
            round.reveal(letter);
    return round.displayText();
}

}  // namespace tools

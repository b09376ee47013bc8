// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the draws must give, worked out the slow way: every key 1..50 of every section 1..30 looked
// up one by one, and the draw rules applied to that table.

#include <string>
#include <vector>

#include "core/IniFile.h"
#include "core/Random.h"

namespace fuzz {

class WordTable {
public:
    explicit WordTable(const core::IniFile& file);

    // readString of key in section (1..30, 1..50), whatever it holds.
    const std::string& value(int section, int key) const;
    // That value when it is a playable word, else empty text.
    std::string word(int section, int key) const;
    // True when some section has a playable word under some key.
    bool hasWords() const;

    // The draws of core/Vocabulary.h, each taking from rng exactly what the real one must take
    // (r and s not negative, section 1..30).
    std::string firstWord(int r) const;
    std::string pickNewWord(int s, core::RandomSource& rng) const;
    std::string fallbackWord(int section, core::RandomSource& rng) const;

private:
    std::vector<std::string> values_;  // (section - 1) * 50 + key - 1
};

}  // namespace fuzz

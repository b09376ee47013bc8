// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The draw rules applied to the whole table of words, as a reference for the real draws.
#include "fuzz/WordTable.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/Vocabulary.h"

namespace fuzz {
namespace {

std::size_t indexOf(int section, int key) {
    return static_cast<std::size_t>((section - 1) * core::kWordsPerSection + key - 1);
}

}  // namespace

WordTable::WordTable(const core::IniFile& file) {
    values_.reserve(indexOf(core::kWordSections, core::kWordsPerSection) + 1);
    for (int s = 1; s <= core::kWordSections; ++s) {
        // A missing section is empty; no need to ask it for each of its keys.
        const std::string section = std::to_string(s);
        const bool present = file.hasSection(section);
        for (int k = 1; k <= core::kWordsPerSection; ++k)
            values_.push_back(present ? file.readString(section, std::to_string(k)) : std::string());
    }
}

const std::string& WordTable::value(int section, int key) const { return values_[indexOf(section, key)]; }

std::string WordTable::word(int section, int key) const {
    const std::string& v = value(section, key);
    return core::isPlayableWord(v) ? v : std::string();
}

bool WordTable::hasWords() const {
    for (const std::string& v : values_)
        if (core::isPlayableWord(v))
            return true;
    return false;
}

std::string WordTable::firstWord(int r) const { return word(1, r % core::kWordsPerSection + 1); }

std::string WordTable::pickNewWord(int s, core::RandomSource& rng) const {
    const int section = s % core::kWordSections + 1;
    int count = 0;
    for (int k = 1; k <= core::kWordsPerSection; ++k)
        if (!word(section, k).empty())
            ++count;
    // The key is drawn among the first `count` keys, not among the playable ones: a section with
    // gaps can give no word, and then the fallback chooses.
    const int key = count > 0 ? rng.next() % count + 1 : 1;
    return word(section, key);
}

std::string WordTable::fallbackWord(int section, core::RandomSource& rng) const {
    for (int i = 0; i < core::kWordSections; ++i) {
        const int s = (section - 1 + i) % core::kWordSections + 1;
        std::vector<std::string> words;
        for (int k = 1; k <= core::kWordsPerSection; ++k)
            if (std::string w = word(s, k); !w.empty())
                words.push_back(std::move(w));
        if (!words.empty())
            return words[static_cast<std::size_t>(rng.next() % static_cast<int>(words.size()))];
    }
    return {};
}

}  // namespace fuzz

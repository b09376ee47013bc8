// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/WordListChecker.h"

#include <cstdio>
#include <vector>

#include "core/Layout.h"
#include "core/Text.h"
#include "core/Vocabulary.h"
#include "tools/LabelWidth.h"
#include "tools/WordListCheck.h"

namespace tools {
namespace {

using core::kWordSections;
using core::kWordsPerSection;

std::string quoted(const std::string& cp1251) { return "\"" + core::cp1251ToUtf8(cp1251) + "\""; }

std::string where(int section, int key) {
    return "section " + std::to_string(section) + " key " + std::to_string(key) + ": ";
}

std::string where(int section) { return "section " + std::to_string(section) + ": "; }

// Why a value that is not empty can never be won.
std::string whyUnplayable(const std::string& word) {
    if (word.find_first_not_of(" \t\v\f") == std::string::npos)
        return "is only blanks";
    if (word.size() < 3)
        return "shows whole from the start, with no letter to guess";
    std::string strange;
    for (std::size_t i = 1; i + 1 < word.size(); ++i)
        if (!core::layout::isKeyLetter(word[i]) && strange.find(word[i]) == std::string::npos)
            strange += word[i];
    return "holds " + quoted(strange) +
           ", which no letter button can guess (only the first and last characters are shown)";
}

// The key number 1..50 that a name stands for, or 0; the game looks keys up by their plain
// decimal names, so "01" or "+1" is no key of a word.
int wordKeyNumber(const std::string& name) {
    for (int k = 1; k <= kWordsPerSection; ++k)
        if (name == std::to_string(k))
            return k;
    return 0;
}

}  // namespace

CheckResult WordListChecker::run() {
    if (!core::hasMarker(file_))
        add("section " + core::cp1251ToUtf8(core::kMarkerSection) + " key " + core::cp1251ToUtf8(core::kMarkerKey) +
            ": the marker is missing; the game refuses the file");
    for (const core::IniFile::Section& repeated : file_.repeatedSections())
        if (const int s = sectionNumber(repeated.name))
            add(where(s) + "appears again on line " + std::to_string(repeated.line) +
                "; the game reads only the first, none of the words after that line");
    for (int s = 1; s <= kWordSections; ++s)
        checkSection(s);
    return std::move(result_);
}

int WordListChecker::sectionNumber(const std::string& name) {
    for (int s = 1; s <= kWordSections; ++s)
        if (core::namesEqual(name, std::to_string(s)))
            return s;
    return 0;
}

void WordListChecker::add(std::string text) {
    if (result_.lines.size() < CheckResult::kMaxListed)
        result_.lines.push_back(std::move(text));
    ++result_.total;
}

void WordListChecker::checkSection(int s) {
    const std::string name = std::to_string(s);
    if (!file_.hasSection(name)) {
        add(where(s) + (s == 1 ? "missing; the first word of every run comes from it"
                               : "missing; a new round that draws it gets no word"));
        return;
    }
    // words[k - 1] is the value of key k; the draws count only the playable ones.
    std::vector<std::string> words;
    int count = 0;
    for (int k = 1; k <= kWordsPerSection; ++k) {
        words.push_back(file_.readString(name, std::to_string(k)));
        count += core::isPlayableWord(words.back()) ? 1 : 0;
    }
    if (s == 1 && count < kWordsPerSection)
        add(where(s) + "only " + std::to_string(count) +
            " of 50 words; the first word of a run draws any key from 1 to 50");
    if (count == 0 && s != 1)
        add(where(s) + "no words; a new round that draws it finds only empty text");

    for (int k = 1; k <= kWordsPerSection; ++k) {
        const std::string& word = words[static_cast<std::size_t>(k - 1)];
        // A new round draws among keys 1..count, the first word of a run among all fifty of "1".
        const bool drawn = s == 1 || k <= count;
        if (word.empty()) {
            if (drawn && count > 0)
                add(where(s, k) + "no word, but a draw can land here (" +
                    (s == 1 ? std::string("the first word draws keys 1 to 50")
                            : "a new round draws keys 1 to " + std::to_string(count)) +
                    ")");
            continue;
        }
        if (!core::isPlayableWord(word)) {
            add(where(s, k) + quoted(word) + " " + whyUnplayable(word) + ", so the draws take it for no word");
            continue;
        }
        if (!drawn)
            add(where(s, k) + quoted(word) + " is never drawn: a new round draws keys 1 to " + std::to_string(count) +
                ", and a gap lies before this key");
        checkWord(s, k, word);
    }
    checkKeyLines(s, name);
}

void WordListChecker::checkKeyLines(int s, const std::string& name) {
    for (const core::IniFile::Section& section : file_.allSections())
        if (core::namesEqual(section.name, name)) {
            checkEntries(s, section);
            return;
        }
}

void WordListChecker::checkEntries(int s, const core::IniFile::Section& section) {
    std::map<int, int> firstLine;  // key number -> line of its first definition
    for (const core::IniFile::Entry& e : section.entries) {
        if (e.name.starts_with(';'))
            continue;
        const int k = wordKeyNumber(e.name);
        if (k == 0) {
            if (e.hasEquals && !e.value.empty())
                add("section " + std::to_string(s) + " key " + core::cp1251ToUtf8(e.name) +
                    ": not a key from 1 to 50, so " + quoted(e.value) + " on line " + std::to_string(e.line) +
                    " is never drawn");
            continue;
        }
        const auto [it, first] = firstLine.emplace(k, e.line);
        if (!first)
            add(where(s, k) + "defined again on line " + std::to_string(e.line) + "; only line " +
                std::to_string(it->second) + " is read" + (e.hasEquals ? ", never " + quoted(e.value) : std::string()));
    }
}

void WordListChecker::checkWord(int s, int k, const std::string& word) {
    const auto [it, first] = seen_.emplace(word, std::make_pair(s, k));
    if (!first)
        add(where(s, k) + quoted(word) + " appears twice; first at section " + std::to_string(it->second.first) +
            " key " + std::to_string(it->second.second));

    const double width = widestDisplayPx(word);
    if (width > kWordLabelWidthPx) {
        char px[32];
        std::snprintf(px, sizeof px, "%.0f", width);
        add(where(s, k) + quoted(word) + " shows up to " + px + " px wide with its gaps, more than the " +
            std::to_string(core::layout::kWordLabel.width) + " px of the word label");
    }
}

}  // namespace tools

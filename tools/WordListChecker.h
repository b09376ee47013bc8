// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Goes through a word list once, section by section, and gathers its problems. It keeps no more
// of the file than the game does: its words, and a few facts of the lines of each word section.

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/IniFile.h"
#include "core/Vocabulary.h"
#include "tools/CheckResult.h"
#include "tools/LabelWidth.h"

namespace tools {

class WordListChecker {
public:
    // The bytes must outlive the checker; labelWidth measures text as the word label shows it.
    WordListChecker(std::string_view fileBytes, TextWidth labelWidth);

    // Every problem of the list; call once.
    CheckResult run();

private:
    // Problems found while the lines are read, put out later in their place: the first ones
    // spelt out, the rest counted.
    struct LaterLines {
        std::vector<std::string> listed;
        std::size_t total = 0;
        void add(std::string text);
    };
    // What a lookup of a key finds on its first line.
    struct FirstLine {
        int number = 0;  // 0 when the key has no line
        bool cut = false;
        char front = 0, back = 0;  // the value's first and last bytes, as the lines were read
    };
    struct WordSectionLines {
        bool opened = false;
        std::array<FirstLine, core::kWordsPerSection + 1> firstOf{};  // by key number
        LaterLines neverRead;
    };

    // The number 1..30 of a word section that the name stands for, or 0.
    static int sectionNumber(std::string_view name);

    WordSectionLines& linesOf(int s);
    const FirstLine& firstLineOf(int s, int k);

    void readLines();
    void readHeader(const core::IniLine& header);
    void readKeyLine(const core::IniLine& line);
    // A value of the lines as the game has it.
    std::string asTheGameHasIt(std::string_view value) const;

    // A hostile file can hold millions of problems; beyond the first ones only the count grows.
    void add(std::string text);
    void addAll(const LaterLines& lines);

    void checkSection(int s);
    void checkWord(int s, int k, const std::string& word);
    void checkEnds(int s, int k, const std::string& word);

    std::string_view bytes_;
    TextWidth labelWidth_;
    core::IniFile words_;     // the names the game looks up, read as it reads them
    bool converted_ = false;  // read from another encoding than Windows-1251
    LaterLines repeatedSections_;
    std::array<WordSectionLines, core::kWordSections + 1> sectionLines_;  // by section number
    int currentSection_ = 0;  // the word section whose lines are being read, or 0
    CheckResult result_;
    std::map<std::string, std::pair<int, int>> seen_;  // word -> its first section and key
};

}  // namespace tools

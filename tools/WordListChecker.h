// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Goes through a word list once, section by section, and gathers its problems.

#include <map>
#include <string>
#include <utility>

#include "core/IniFile.h"
#include "tools/CheckResult.h"

namespace tools {

class WordListChecker {
public:
    // The file must outlive the checker.
    explicit WordListChecker(const core::IniFile& file) : file_(file) {}

    // Every problem of the list; call once.
    CheckResult run();

private:
    // The number 1..30 of a word section that the name stands for, or 0.
    static int sectionNumber(const std::string& name);

    // A hostile file can hold millions of problems; beyond the first ones only the count grows.
    void add(std::string text);

    void checkSection(int s);
    // Lines of the section that the game never reads as a word.
    void checkKeyLines(int s, const std::string& name);
    void checkEntries(int s, const core::IniFile::Section& section);
    void checkWord(int s, int k, const std::string& word);

    const core::IniFile& file_;
    CheckResult result_;
    std::map<std::string, std::pair<int, int>> seen_;  // word -> its first section and key
};

}  // namespace tools

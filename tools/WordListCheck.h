#pragma once
// The problems of a word list that affect play, found the way the game reads the list.

#include <cstddef>
#include <string>
#include <vector>

#include "core/IniFile.h"

namespace tools {

// The problems of a list: every one counted, the first kMaxListed of them spelled out.
struct CheckResult {
    static constexpr std::size_t kMaxListed = 1000;
    std::vector<std::string> lines;  // one a line for the terminal (UTF-8): "section N key K: ..."
    std::size_t total = 0;
};

// Every problem of the list, section by section.
CheckResult CheckWordList(const core::IniFile& file);

// True when a letter button can guess the Windows-1251 character: А to Я and Ё.
bool IsButtonLetter(char c);

}  // namespace tools

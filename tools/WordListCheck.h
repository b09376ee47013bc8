#pragma once
// The problems of a word list that affect play, found the way the game reads the list.

#include <string>
#include <vector>

#include "IniFile.h"

namespace tools {

// Every problem of the list, one line each for the terminal (UTF-8), in the order of sections
// and keys: "section N key K: ..." or "section N: ...".
std::vector<std::string> CheckWordList(const core::IniFile& file);

// True when a letter button can guess the Windows-1251 character: А to Я and Ё.
bool IsButtonLetter(char c);

}  // namespace tools

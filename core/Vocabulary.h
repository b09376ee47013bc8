// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the word list lies, its marker, and how the words of a run are drawn from it.

#include <optional>
#include <string>
#include <string_view>

#include "core/IniFile.h"
#include "core/Random.h"

namespace core {

inline constexpr char kVocabularyFileName[] = "vocabulary.ini";
inline constexpr char kMarkerSection[] = "\xC3\xEB\xE0\xE2\xED\xEE\xE5";                 // "Главное"
inline constexpr char kMarkerKey[] = "\xC8\xE3\xF0\xE0 -\xD1\xFB\xF0\xEE\xEA\xEE\xF2-";  // "Игра -Сырокот-"
inline constexpr int kWordSections = 30;
inline constexpr int kWordsPerSection = 50;

// Folder of the executable (with or without a trailing separator) + "vocabulary.ini".
std::string vocabularyPathIn(const std::string& programDir);

// True when a round of word can be won: it has a letter to guess (the first and last are shown
// from the start, so it needs three characters at least), and every letter to guess is on a key.
// The draws take any other value for no word, as they take empty text.
bool isPlayableWord(std::string_view word);

// The only names a draw looks up: the marker, and keys 1..50 of sections 1..30.
const IniFile::NameFilter& drawnNames();

// True when section "Главное" lists the key "Игра -Сырокот-".
bool hasMarker(const IniFile& file);
// Value of key (r mod 50 + 1) in section "1"; empty unless it is a playable word.
std::string firstWord(const IniFile& file, int r);
// The word of a new round from section s + 1 (s = rand() mod 30 drawn by the caller);
// draws rand() mod count itself when the section has playable words, count being how many.
std::string pickNewWord(const IniFile& file, int s, RandomSource& rng);

// A round never starts without a word: when a draw from section `section` (1..30) gave empty
// text, choose among that section's playable words (one more draw), else the next section
// (cyclically through 1..30) that has one. Empty when the whole file holds no playable word.
std::string fallbackWord(const IniFile& file, int section, RandomSource& rng);

// Why the game refuses a list it has read, in words for a person (UTF-8): it lacks the marker,
// or holds no playable word in sections 1 to 30. Empty when the list plays. The file must keep
// at least drawnNames().
std::string whyRefused(const IniFile& file);

struct FirstWordResult {
    enum class Status { Ok, FileMissing, MarkerMissing, NoWords };
    Status status = Status::FileMissing;
    std::string word;  // set when Ok
    std::string why;   // for MarkerMissing and NoWords: why the list is refused, for a person
};
// The first word of a run: draws r first, then opens the file at path, checks the marker,
// reads firstWord (falling back as above when it is empty) and closes the file. A file that is
// there but cannot be read counts as one without the marker: the game calls it damaged.
FirstWordResult drawFirstWord(const std::string& path, RandomSource& rng);

// The word of a new round from section s + 1; nullopt (keep the previous word) when the file is
// missing or unreadable or holds no word at all.
std::optional<std::string> drawNewWord(const std::string& path, int s, RandomSource& rng);

}  // namespace core

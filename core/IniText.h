// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text of a word list line by line, as the Windows profile functions split it: the encodings
// it may be saved in, and its section headers and key lines in file order.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// How the file on disk was encoded; the reader converts all of them to Windows-1251.
enum class FileEncoding { Cp1251, Utf8, Utf8Bom, Utf16LeBom, Utf16BeBom, Utf32LeBom, Utf32BeBom };

// A value longer than this many bytes is cut to it.
inline constexpr std::size_t kMaxValueBytes = 2047;

struct DecodedText {
    FileEncoding encoding = FileEncoding::Cp1251;
    std::optional<std::string> converted;  // nullopt when the bytes are Windows-1251 already
};

// How the file bytes were encoded, and their text in Windows-1251 when they were not that already;
// `unconvertible` stands for each character without a Windows-1251 form (see core/Text.h).
DecodedText decodeWordList(std::string_view fileBytes, char unconvertible = '?');

// The text without the blanks a line loses at either end (space, TAB, VT, FF, CR).
std::string_view trimBlanks(std::string_view text);

// A line that means something to a lookup. The views point into the text that was split.
struct IniLine {
    bool isHeader = false;   // a section header; else a key line
    std::string_view name;   // the section's or the key's, trimmed
    std::string_view value;  // trimmed, quotes dropped, cut to kMaxValueBytes; empty without '='
    bool hasEquals = false;
    bool valueCut = false;  // the value was longer than kMaxValueBytes
    int number = 0;         // 1-based line in the file, as an editor numbers it
};

// Hands every section header and key line of Windows-1251 text to visit, in file order; blank
// lines are skipped.
void forEachIniLine(std::string_view cp1251Text, const std::function<void(const IniLine&)>& visit);

}  // namespace core

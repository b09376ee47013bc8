// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/IniText.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/Text.h"

namespace core {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A value without the quotes around it, and whether it had to be cut.
std::pair<std::string_view, bool> cleanValue(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return {value.substr(0, kMaxValueBytes), value.size() > kMaxValueBytes};
}

IniLine lineOf(std::string_view line, int number) {
    IniLine read;
    read.number = number;
    if (line.front() == '[') {
        const std::string_view name = line.substr(1);
        read.isHeader = true;
        read.name = trimBlanks(name.substr(0, name.find(']')));
        return read;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        read.name = line;
        return read;
    }
    read.name = trimRight(line.substr(0, eq));
    std::tie(read.value, read.valueCut) = cleanValue(trimLeft(line.substr(eq + 1)));
    read.hasEquals = true;
    return read;
}

// A UTF-32LE BOM begins as a UTF-16LE one does. Only a text that holds UTF-32 after its marker,
// and nothing else, is taken for UTF-32: UTF-16 text can hardly be, since every second unit of it
// would be a control character. The four bytes alone are a UTF-16LE list of one NUL.
bool looksLikeUtf32Le(std::string_view bytes) {
    return bytes.size() > 4 && bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)) &&
           isValidUtf32(bytes.substr(4), ByteOrder::Little);
}

}  // namespace

DecodedText decodeWordList(std::string_view bytes, char unconvertible) {
    using enum ByteOrder;
    if (bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return {FileEncoding::Utf32BeBom, utf32ToCp1251(bytes.substr(4), Big, unconvertible)};
    if (looksLikeUtf32Le(bytes))
        return {FileEncoding::Utf32LeBom, utf32ToCp1251(bytes.substr(4), Little, unconvertible)};
    if (bytes.starts_with("\xFF\xFE"))
        return {FileEncoding::Utf16LeBom, utf16ToCp1251(bytes.substr(2), Little, unconvertible)};
    if (bytes.starts_with("\xFE\xFF"))
        return {FileEncoding::Utf16BeBom, utf16ToCp1251(bytes.substr(2), Big, unconvertible)};
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return {FileEncoding::Utf8Bom, utf8ToCp1251(bytes.substr(3), unconvertible)};
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii && isValidUtf8(bytes))
        return {FileEncoding::Utf8, utf8ToCp1251(bytes, unconvertible)};
    return {FileEncoding::Cp1251, std::nullopt};
}

std::string_view trimBlanks(std::string_view text) { return trimRight(trimLeft(text)); }

void forEachIniLine(std::string_view text, const std::function<void(const IniLine&)>& visit) {
    int lineNo = 1;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lineEnd = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(),
                                          [](char c) { return c == '\r' || c == '\n'; });
        const std::size_t end = static_cast<std::size_t>(lineEnd - text.begin());
        const std::string_view line = trimBlanks(text.substr(pos, end - pos));
        const int thisLine = lineNo;
        // Lines end at any run of CR and LF; the numbers count lines as an editor shows them.
        pos = end;
        while (pos < text.size() && (text[pos] == '\r' || text[pos] == '\n')) {
            if (text[pos] == '\n' || pos + 1 >= text.size() || text[pos + 1] != '\n')
                ++lineNo;
            ++pos;
        }
        if (!line.empty())
            visit(lineOf(line, thisLine));
    }
}

}  // namespace core

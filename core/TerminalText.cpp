// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TerminalText.h"

#include <cstdio>

#include "core/Text.h"

namespace core {
namespace {

constexpr unsigned char kDel = 0x7F;

// The length of the UTF-8 character that starts text, or 0 when its first byte starts none.
std::size_t characterLength(std::string_view text) {
    for (std::size_t n = 1; n <= 4 && n <= text.size(); ++n)
        if (core::isValidUtf8(text.substr(0, n)))
            return n;
    return 0;
}

bool isC1(std::string_view character) {
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
           static_cast<unsigned char>(character[1]) < 0xA0;
}

void appendHex(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        out += hex;
    }
}

// The control picture of a C0 control or DEL, in UTF-8.
std::string pictureOf(unsigned char control) {
    const unsigned picture = control == kDel ? 0x2421 : 0x2400 + control;
    return {static_cast<char>(0xE0 | picture >> 12), static_cast<char>(0x80 | (picture >> 6 & 0x3F)),
            static_cast<char>(0x80 | (picture & 0x3F))};
}

}  // namespace

std::string visibleText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == kDel) {
            out += pictureOf(b);
            ++i;
            continue;
        }
        const std::size_t n = characterLength(utf8.substr(i));
        const std::string_view character = utf8.substr(i, n == 0 ? 1 : n);
        if (n == 0 || isC1(character))
            appendHex(out, character);
        else
            out += character;
        i += character.size();
    }
    return out;
}

}  // namespace core

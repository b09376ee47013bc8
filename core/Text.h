// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Conversions between the game's Windows-1251 bytes and UTF-8 / UTF-16 (glibc iconv).

#include <string>
#include <string_view>

namespace core {

// Windows-1251 bytes to UTF-8; never fails (every byte but 0x98 has a character, 0x98 becomes U+FFFD).
std::string cp1251ToUtf8(std::string_view cp1251);
// UTF-8 to Windows-1251; a character without a Windows-1251 form becomes '?'.
std::string utf8ToCp1251(std::string_view utf8);
// UTF-16LE (without its BOM) to Windows-1251; unconvertible or malformed characters become '?'.
std::string utf16LeToCp1251(std::string_view utf16le);
// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

}  // namespace core

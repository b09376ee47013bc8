// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Conversions between the game's Windows-1251 bytes and UTF-8 / UTF-16 / UTF-32 (glibc iconv).

#include <string>
#include <string_view>

namespace core {

// Windows-1251 bytes to UTF-8; never fails (every byte but 0x98 has a character, 0x98 becomes U+FFFD).
std::string cp1251ToUtf8(std::string_view cp1251);
// The order of the bytes of a UTF-16 or UTF-32 code unit.
enum class ByteOrder { Little, Big };

// The conversions to Windows-1251 write `unconvertible` for a character without a Windows-1251
// form and for a malformed one: '?' as the game has it, or a byte of the caller's choice that
// tells those apart from a '?' of the text.

// UTF-8 to Windows-1251.
std::string utf8ToCp1251(std::string_view utf8, char unconvertible = '?');
// UTF-16 (without its BOM) to Windows-1251.
std::string utf16ToCp1251(std::string_view utf16, ByteOrder order, char unconvertible = '?');
// UTF-32 (without its BOM) to Windows-1251.
std::string utf32ToCp1251(std::string_view utf32, ByteOrder order, char unconvertible = '?');
// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);
// True when the bytes are whole UTF-32 code units, each a character (no surrogate, none above U+10FFFF).
bool isValidUtf32(std::string_view bytes, ByteOrder order);

}  // namespace core

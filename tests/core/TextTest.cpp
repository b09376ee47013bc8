// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversions between the game's Windows-1251 bytes and UTF-8, UTF-16 and UTF-32.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <random>
#include <string>

#include <iconv.h>

#include "core/Text.h"
#include "tests/core/TestSupport.h"

namespace {

// The conversion as iconv makes it over the whole text, starting over after each character it
// cannot convert: "?" for it, then on after the character (a malformed byte counts alone, a cut
// short end as one). The game's own conversion must give the same, only faster. Each conversion
// is opened once for the whole test program: opening one takes far longer than a short text.
std::string iconvReference(const char* from, std::string_view input, std::size_t (*skip)(std::string_view)) {
    // Closed when the program ends, before the leak checker of a sanitized build looks.
    static struct Conversions {
        std::map<std::string, iconv_t> opened;
        ~Conversions() {
            for (const auto& [name, cd] : opened)
                iconv_close(cd);
        }
    } conversions;
    std::map<std::string, iconv_t>& opened = conversions.opened;
    auto it = opened.find(from);
    if (it == opened.end())
        it = opened.emplace(from, iconv_open("CP1251", from)).first;
    const iconv_t cd = it->second;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(input.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size(), written = 0;
    while (inLeft > 0) {
        char* outPtr = out.data() + written;
        std::size_t outLeft = out.size() - written;
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        const int err = errno;
        written = out.size() - outLeft;
        if (rc != static_cast<std::size_t>(-1))
            break;
        out[written++] = '?';
        const std::size_t n = err == EINVAL ? inLeft : skip({in, inLeft});
        in += n;
        inLeft -= n;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(written);
    return out;
}

std::size_t skipUtf8(std::string_view rest) {
    // One character when it is well-formed, else one byte.
    for (std::size_t n = 1; n <= 4 && n <= rest.size(); ++n)
        if (core::isValidUtf8(rest.substr(0, n)))
            return n;
    return 1;
}

template <core::ByteOrder order>
std::size_t skipUtf16(std::string_view rest) {
    if (rest.size() < 2)
        return rest.size();
    const auto unit = [&](std::size_t i) {
        const unsigned first = static_cast<unsigned char>(rest[i]), second = static_cast<unsigned char>(rest[i + 1]);
        return order == core::ByteOrder::Little ? first | second << 8 : first << 8 | second;
    };
    const bool pair =
        rest.size() >= 4 && unit(0) >= 0xD800 && unit(0) <= 0xDBFF && unit(2) >= 0xDC00 && unit(2) <= 0xDFFF;
    return pair ? 4 : 2;
}

std::size_t skipUtf32(std::string_view rest) { return std::min<std::size_t>(rest.size(), 4); }

TEST(Text, EveryWindows1251CharacterSurvivesTheRoundTrip) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98)
            continue;  // the one byte without a character
        const std::string one(1, static_cast<char>(b));
        const std::string utf8 = core::cp1251ToUtf8(one);
        EXPECT_TRUE(core::isValidUtf8(utf8)) << b;
        EXPECT_EQ(core::utf8ToCp1251(utf8), one) << b;
    }
}

TEST(Text, KnownLettersConvertBothWays) {
    // А..Я are 0xC0..0xDF and Ё is 0xA8, as the letter buttons show them.
    EXPECT_EQ(core::cp1251ToUtf8("\xCA\xCE\xD2"), "КОТ");
    EXPECT_EQ(core::utf8ToCp1251("ЁЖ"), "\xA8\xC6");
    EXPECT_EQ(core::cp1251ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Text, WhatCannotBeConvertedIsReplacedNotDropped) {
    EXPECT_EQ(core::cp1251ToUtf8("a\x98z"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(core::utf8ToCp1251("К日Т"), "\xCA?\xD2");
    EXPECT_EQ(core::utf8ToCp1251("a\xF0\x9F\x90\xADz"), "a?z");  // one character outside the BMP
    EXPECT_EQ(core::utf8ToCp1251("a\xC3"), "a?");                // cut short at the end
    EXPECT_EQ(core::utf8ToCp1251("a\xC0\x80z"), "a??z");         // overlong: two stray bytes
    EXPECT_EQ(core::utf16ToCp1251(std::string("\x1A\x04\x3A\x26", 4), core::ByteOrder::Little), "\xCA?");
    EXPECT_EQ(core::utf16ToCp1251(std::string("\x04\x1A\x26\x3A\xD8", 5), core::ByteOrder::Big), "\xCA??");
    EXPECT_EQ(core::utf32ToCp1251(std::string("\x1A\x04\0\0\0\xD8\0\0\x1A", 9), core::ByteOrder::Little),
              "\xCA??");  // a surrogate is no character; a unit cut short
    EXPECT_EQ(core::utf32ToCp1251(std::string("\0\0\x04\x1A\0\x11\0\0", 8), core::ByteOrder::Big),
              "\xCA?");  // beyond U+10FFFF
    // The caller may choose what stands for them, to tell them from a '?' of the text.
    EXPECT_EQ(core::utf8ToCp1251("?\xE6\x97\xA5\xC3", '\x98'), "?\x98\x98");
    EXPECT_EQ(core::utf16ToCp1251(std::string("\x3A\x26", 2), core::ByteOrder::Little, '\x98'), "\x98");
    EXPECT_EQ(core::utf32ToCp1251(std::string("\x3A\x26\0\0\0", 5), core::ByteOrder::Little, '\x98'), "\x98\x98");
    EXPECT_EQ(core::utf8ToCp1251("a\xF3\xA0\x81\x81z"), "az");              // a tag character is dropped
    EXPECT_EQ(core::utf8ToCp1251("a\xF8\x88\x80\x80"), "a?");               // an old five-byte form cut short
    EXPECT_EQ(core::utf8ToCp1251("\xF8\x88\x80\x80\x80\x80z"), "??????z");  // and whole: six stray bytes
}

TEST(Text, ConversionsAgreeWithIconvOnAnyBytes) {
    // Bytes that make and break UTF-8 and UTF-16 sequences come up far more often than chance
    // would have it: leads, continuations, surrogate halves, Cyrillic, BOMs, characters without
    // a Windows-1251 form.
    const std::string pieces[] = {"\xC3", "\xD0", "\xE0", "\xED", "\xEF", "\xF0",         "\xF4",
                                  "\xF8", "\x80", "\x9F", "\xA0", "\xBB", "\xBF",         "\xC0",
                                  "\xC1", "\xFE", "\xFF", "\xD8", "\xDC", "\xDF",         "\x04",
                                  "\x00", "a",    "К",    "日",   "€",    "\xEF\xBB\xBF", "\xF0\x9F\x90\xAD"};
    std::mt19937 gen(20261216);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        const int length = std::uniform_int_distribution<int>(0, 12)(gen);
        for (int i = 0; i < length; ++i)
            bytes += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(gen)];
        ASSERT_EQ(core::utf8ToCp1251(bytes), iconvReference("UTF-8", bytes, skipUtf8))
            << ::testing::PrintToString(bytes);
        using enum core::ByteOrder;
        ASSERT_EQ(core::utf16ToCp1251(bytes, Little), iconvReference("UTF-16LE", bytes, skipUtf16<Little>))
            << ::testing::PrintToString(bytes);
        ASSERT_EQ(core::utf16ToCp1251(bytes, Big), iconvReference("UTF-16BE", bytes, skipUtf16<Big>))
            << ::testing::PrintToString(bytes);
        ASSERT_EQ(core::utf32ToCp1251(bytes, Little), iconvReference("UTF-32LE", bytes, skipUtf32))
            << ::testing::PrintToString(bytes);
        ASSERT_EQ(core::utf32ToCp1251(bytes, Big), iconvReference("UTF-32BE", bytes, skipUtf32))
            << ::testing::PrintToString(bytes);
    }
}

TEST(Text, EveryCharacterConvertsAsIconvHasIt) {
    // Every character up to U+3000 and around the tags that iconv drops, a sample of the rest.
    for (char32_t cp = 0; cp < 0x110000; cp += cp < 0x3000 || (cp >= 0xDFF00 && cp < 0xE0100) ? 1 : 97) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        std::string utf8;
        if (cp < 0x80) {
            utf8 = std::string(1, static_cast<char>(cp));
        } else if (cp < 0x800) {
            utf8 = {static_cast<char>(0xC0 | cp >> 6), static_cast<char>(0x80 | (cp & 0x3F))};
        } else if (cp < 0x10000) {
            utf8 = {static_cast<char>(0xE0 | cp >> 12), static_cast<char>(0x80 | (cp >> 6 & 0x3F)),
                    static_cast<char>(0x80 | (cp & 0x3F))};
        } else {
            utf8 = {static_cast<char>(0xF0 | cp >> 18), static_cast<char>(0x80 | (cp >> 12 & 0x3F)),
                    static_cast<char>(0x80 | (cp >> 6 & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
        }
        ASSERT_EQ(core::utf8ToCp1251(utf8), iconvReference("UTF-8", utf8, skipUtf8)) << static_cast<unsigned>(cp);
    }
}

TEST(Text, TextFullOfCharactersWithoutAFormConvertsInLinearTime) {
    // Where iconv starts over after each character without a form, a megabyte of them took some
    // ten seconds. Judged by processor time, the least of a few tries, against the same
    // conversion of a text a quarter as long (four times, where a quadratic one takes sixteen)
    // and of an equally long text of Cyrillic letters (what iconv converts in one go).
    struct Case {
        const char* what;
        std::string withoutForm, withForm;
        std::string (*convert)(const std::string&);
    };
    const Case cases[] = {
        {"UTF-8", "日", "Ж", [](const std::string& text) { return core::utf8ToCp1251(text); }},
        {"UTF-16", "\xE5\x65", "\x16\x04",
         [](const std::string& text) { return core::utf16ToCp1251(text, core::ByteOrder::Little); }},
    };
    constexpr int kCharacters = 400'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string whole, cyrillic;
        for (int i = 0; i < kCharacters; ++i) {
            whole += c.withoutForm;
            cyrillic += c.withForm;
        }
        const std::string quarter = whole.substr(0, whole.size() / 4);
        const auto least = [&c](const std::string& text, const std::string& expected) {
            auto best = std::chrono::nanoseconds::max();
            for (int attempt = 0; attempt < 5; ++attempt) {
                std::string converted;
                best = std::min(best, testing_support::cpuTimeOf([&] { converted = c.convert(text); }));
                EXPECT_EQ(converted, expected);
            }
            return best;
        };
        const auto wholeTook = least(whole, std::string(kCharacters, '?'));
        const auto quarterTook = least(quarter, std::string(kCharacters / 4, '?'));
        const auto cyrillicTook = least(cyrillic, std::string(kCharacters, '\xC6'));
        EXPECT_LT(wholeTook, 8 * quarterTook);
        EXPECT_LT(wholeTook, 8 * cyrillicTook);
    }
}

TEST(Text, RecognisesWellFormedUtf8) {
    struct Case {
        const char* bytes;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"КОТ ёж", true},
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xCA\xCE\xD2", false},      // Windows-1251 КОТ
        {"\xC0\xAF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xD0", false},              // cut short
        {"\x80", false},              // stray continuation
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::isValidUtf8(c.bytes), c.valid) << c.bytes;
}

}  // namespace

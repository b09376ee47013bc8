// Conversions between the game's Windows-1251 bytes and UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "core/Text.h"

namespace {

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
    EXPECT_EQ(core::utf16LeToCp1251(std::string("\x1A\x04\x3A\x26", 4)), "\xCA?");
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

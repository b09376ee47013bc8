// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of a round: what a letter press reveals, hits and misses, and the end of the word.

#include <gtest/gtest.h>

#include "core/Round.h"
#include "tests/core/TestSupport.h"

using core::Round;
using testing_support::cp1251;

namespace {

char letter(const char* utf8) { return cp1251(utf8).at(0); }

TEST(Round, StartsWithItsEndsShownAndIsCompleteOnceEveryLetterIs) {
    Round round(cp1251("КОТ"));
    EXPECT_EQ(round.displayText(), cp1251("К - Т"));
    EXPECT_FALSE(round.isWordComplete());
    EXPECT_TRUE(round.reveal(letter("О")));
    EXPECT_EQ(round.displayText(), cp1251("КОТ"));
    EXPECT_TRUE(round.isWordComplete());
}

TEST(Round, RevealsByteForByte) {
    // Each press shows every place of its letter; Е and Ё, or a small letter, are other bytes.
    const struct {
        const char* word;
        std::vector<const char*> presses;
        const char* shown;
    } cases[] = {
        {"ТЕЛЁНОК", {"Е"}, "ТЕ -  -  -  - К"},
        {"ТЕЛЁНОК", {"Е", "Ё"}, "ТЕ - Ё -  - К"},
        {"КОЛОКОЛ", {"О"}, "КО - О - ОЛ"},
        {"КОЛОКОЛ", {"О", "К"}, "КО - ОКОЛ"},  // the shown first letter also stands inside
        {"МОЛОКО", {"л"}, "М -  -  -  - О"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        Round round(cp1251(c.word));
        for (const char* press : c.presses)
            round.reveal(letter(press));
        EXPECT_EQ(round.displayText(), cp1251(c.shown));
    }
}

TEST(Round, TheShownFirstLetterIsAHitThatRevealsNothing) {
    Round round(cp1251("КОТ"));
    EXPECT_FALSE(round.reveal(letter("Ж")));
    EXPECT_TRUE(round.reveal(letter("К")));
    EXPECT_EQ(round.displayText(), cp1251("К - Т"));
    EXPECT_FALSE(round.isWordComplete());
}

TEST(Round, ShortWordsStartCompleteAndNoWordShowsNothing) {
    for (const char* word : {"Я", "ОН"}) {
        SCOPED_TRACE(word);
        const Round round(cp1251(word));
        EXPECT_EQ(round.displayText(), cp1251(word));
        EXPECT_TRUE(round.isWordComplete());
    }
    EXPECT_EQ(Round().displayText(), "");
}

TEST(Round, TheSixthMissLosesAndNoSeventhIsCounted) {
    Round round(cp1251("КОТ"));
    for (int miss = 1; miss <= 5; ++miss) {
        EXPECT_FALSE(round.recordMiss()) << miss;
        EXPECT_EQ(round.misses(), miss);
    }
    EXPECT_TRUE(round.recordMiss());
    EXPECT_EQ(round.misses(), 6);
    EXPECT_FALSE(round.recordMiss());
    EXPECT_EQ(round.misses(), 6);
}

TEST(Round, BitesCountUpUntilTheWin) {
    Round round(cp1251("КОТ"));
    EXPECT_EQ(round.recordBite(), 1);
    EXPECT_EQ(round.recordBite(), 2);
    EXPECT_FALSE(round.isOver());
    round.recordWin();
    EXPECT_EQ(round.bitesEaten(), 0);
    EXPECT_TRUE(round.isOver());
}

}  // namespace

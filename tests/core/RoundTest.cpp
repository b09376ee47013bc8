// The rules of a round: what a letter press reveals, hits and misses, and the end of the word.

#include <gtest/gtest.h>

#include "Round.h"
#include "TestSupport.h"

using core::Round;
using testing_support::W;

namespace {

Round Start(const char* utf8Word) {
    Round round;
    round.SecretWord = W(utf8Word);
    round.ResetRevealed();
    round.RefreshDisplay();
    return round;
}

char Letter(const char* utf8) { return W(utf8).at(0); }

TEST(Round, KotShowsItsEndsThenIsCompleteAfterO) {
    Round round = Start("КОТ");
    EXPECT_EQ(round.Revealed, (std::vector<std::uint8_t>{1, 0, 1}));
    EXPECT_EQ(round.DisplayText, W("К - Т"));
    EXPECT_FALSE(round.IsWordComplete());

    round.MatchLetter(Letter("О"));
    round.RefreshDisplay();
    EXPECT_EQ(round.LastGuessHit, 1);
    EXPECT_EQ(round.DisplayText, W("КОТ"));
    EXPECT_TRUE(round.IsWordComplete());
}

TEST(Round, EAndYoAreDifferentLetters) {
    Round round = Start("ТЕЛЁНОК");
    round.MatchLetter(Letter("Е"));
    round.RefreshDisplay();
    EXPECT_EQ(round.DisplayText, W("ТЕ -  -  -  - К"));
    round.MatchLetter(Letter("Ё"));
    round.RefreshDisplay();
    EXPECT_EQ(round.DisplayText, W("ТЕ - Ё -  - К"));
    // A small letter is another byte as well.
    round.MatchLetter(Letter("л"));
    EXPECT_EQ(round.LastGuessHit, 0);
}

TEST(Round, OnePressRevealsEveryPositionOfItsLetter) {
    Round round = Start("КОЛОКОЛ");
    round.MatchLetter(Letter("О"));
    round.RefreshDisplay();
    EXPECT_EQ(round.Revealed, (std::vector<std::uint8_t>{1, 1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(round.DisplayText, W("КО - О - ОЛ"));
    round.MatchLetter(Letter("К"));  // the shown first letter also stands inside the word
    round.RefreshDisplay();
    EXPECT_EQ(round.DisplayText, W("КО - ОКОЛ"));
}

TEST(Round, TheShownFirstLetterIsAHitThatRevealsNothing) {
    Round round = Start("КОТ");
    round.MatchLetter(Letter("Ж"));
    EXPECT_EQ(round.LastGuessHit, 0);
    round.MatchLetter(Letter("К"));
    round.RefreshDisplay();
    EXPECT_EQ(round.LastGuessHit, 1);
    EXPECT_EQ(round.DisplayText, W("К - Т"));
    EXPECT_FALSE(round.IsWordComplete());
    round.MatchLetter(Letter("Ы"));  // a miss after a hit clears the flag again
    EXPECT_EQ(round.LastGuessHit, 0);
}

TEST(Round, ShortWordsStartComplete) {
    for (const char* word : {"Я", "ОН"}) {
        SCOPED_TRACE(word);
        const Round round = Start(word);
        EXPECT_EQ(round.DisplayText, W(word));
        EXPECT_TRUE(round.IsWordComplete());
    }
}

TEST(Round, TheSixthMissLosesAndNoSeventhIsCounted) {
    Round round = Start("КОТ");
    for (int miss = 1; miss <= 5; ++miss) {
        EXPECT_FALSE(round.RecordMiss()) << miss;
        EXPECT_EQ(round.WrongCount, miss);
    }
    EXPECT_TRUE(round.RecordMiss());
    EXPECT_EQ(round.WrongCount, 6);
    EXPECT_FALSE(round.RecordMiss());
    EXPECT_EQ(round.WrongCount, 6);
}

TEST(Round, ANewWordGetsFreshFlags) {
    Round round = Start("КОЛОКОЛ");
    round.MatchLetter(Letter("О"));
    round.ReleaseRevealed();
    EXPECT_TRUE(round.Revealed.empty());
    round.SecretWord = W("ЁЖ");
    round.ResetRevealed();
    round.RefreshDisplay();
    EXPECT_EQ(round.Revealed, (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(round.DisplayText, W("ЁЖ"));
}

}  // namespace

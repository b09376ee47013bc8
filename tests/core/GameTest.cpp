// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game of a run: the first word, guesses, the cheese after each run, and new rounds.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/Game.h"
#include "tests/core/TestSupport.h"

using core::Game;
using core::Guess;
using testing_support::cp1251;
using testing_support::ScriptedRandom;
using testing_support::strictScript;
using testing_support::TempDir;

namespace {

const std::string kMarker = cp1251("[Главное]\nИгра -Сырокот-=\n");

// A word list whose section 1 holds `first` under keys 1..50 and section `s` holds `other`.
std::string wordList(const char* first, int s, const char* other) {
    std::string text = kMarker + "[1]\n";
    for (int k = 1; k <= 50; ++k)
        text += std::to_string(k) + "=" + cp1251(first) + "\n";
    return text + "[" + std::to_string(s) + "]\n1=" + cp1251(other) + "\n";
}

// A game over a word list of its own, its draws scripted.
struct GameFixture {
    GameFixture(const std::string& list, std::vector<int> script) : path(dir.write("vocabulary.ini", list)) {
        auto scripted = std::make_unique<ScriptedRandom>(strictScript(script));
        random = scripted.get();
        game = std::make_unique<Game>(std::move(scripted), path);
    }
    void guess(const char* letters, std::vector<Guess>& results) {
        for (const char c : cp1251(letters))
            results.push_back(game->guess(c));
    }
    TempDir dir;
    std::string path;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<Game> game;
};

TEST(Game, StartsWithTheDrawnWordOfSectionOne) {
    GameFixture f(wordList("МОЛОКО", 2, "КОТ"), {7});
    EXPECT_EQ(f.game->start(), core::FirstWordResult::Status::Ok);
    EXPECT_EQ(f.game->round().secretWord(), cp1251("МОЛОКО"));
    EXPECT_EQ(f.game->round().displayText(), cp1251("М -  -  -  - О"));
    EXPECT_TRUE(f.random->exhausted());
}

TEST(Game, AStartThatFailsLeavesNoWord) {
    const struct {
        const char* list;  // "" writes no file
        core::FirstWordResult::Status status;
    } cases[] = {
        {"", core::FirstWordResult::Status::FileMissing},
        {"[1]\n1=КОТ\n", core::FirstWordResult::Status::MarkerMissing},
        {"[Главное]\nИгра -Сырокот-=\n[1]\n1=\n", core::FirstWordResult::Status::NoWords},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        GameFixture f(cp1251(c.list), {0, 0, 0});
        if (*c.list == '\0')
            std::filesystem::remove(f.path);
        EXPECT_EQ(f.game->start(), c.status);
        EXPECT_EQ(f.game->round().secretWord(), "");
    }
}

TEST(Game, GuessesAreHitsOrMissesAndTheSixthMissLoses) {
    GameFixture f(wordList("МОЛОКО", 2, "КОТ"), {0});
    f.game->start();
    std::vector<Guess> results;
    f.guess("ЛМЯБВ", results);
    EXPECT_EQ(results, (std::vector<Guess>{Guess::Hit, Guess::Hit, Guess::Miss, Guess::Miss, Guess::Miss}));
    EXPECT_EQ(f.game->round().displayText(), cp1251("М - Л -  - О"));
    f.guess("ГДЕ", results);
    EXPECT_EQ(results.back(), Guess::Loss);
    EXPECT_EQ(f.game->round().misses(), 6);
}

TEST(Game, ARoundThatIsOverTakesNoMoreMoves) {
    // Lost by six misses, or won by the mouse eating with every letter shown: after that no
    // letter counts, no gap opens and the mouse finds nothing to eat, until the next round.
    const struct {
        const char* name;
        const char* letters;
        bool eatAfter;  // the mouse runs once the letters are in
    } endings[] = {{"lost", "ЯБВГДЕ", false}, {"won", "ЛКО", true}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        GameFixture f(wordList("МОЛОКО", 6, "ДОМ"), {0, 5, 0});
        f.game->start();
        std::vector<Guess> results;
        f.guess(ending.letters, results);
        if (ending.eatAfter) {
            EXPECT_EQ(f.game->eatCheese(), (core::CheeseBite{1, true}));
        }
        ASSERT_TRUE(f.game->round().isOver());
        const std::string shown = f.game->round().displayText();
        const int misses = f.game->round().misses();
        results.clear();
        f.guess("ОЖ", results);  // one letter of the word, one not
        EXPECT_EQ(results, (std::vector<Guess>{Guess::Ignored, Guess::Ignored}));
        EXPECT_EQ(f.game->round().displayText(), shown);
        EXPECT_EQ(f.game->round().misses(), misses);
        EXPECT_EQ(f.game->eatCheese(), std::nullopt);
        EXPECT_EQ(f.game->round().bitesEaten(), 0);

        f.game->newRound();
        EXPECT_FALSE(f.game->round().isOver());
        EXPECT_EQ(f.game->guess(cp1251("О").front()), Guess::Hit);
        EXPECT_EQ(f.game->eatCheese(), (core::CheeseBite{1, true}));
    }
}

TEST(Game, AWordShownWholeByTheMissThatLosesIsNotWonAfterwards) {
    // ХЫЮЦ: five misses; Ы right and eaten; Ю shows the whole word, and the sixth miss follows
    // before the mouse runs for it. The round is lost, and the run that Ю asked for eats nothing.
    GameFixture f(wordList("ХЫЮЦ", 6, "ДОМ"), {0});
    f.game->start();
    std::vector<Guess> results;
    f.guess("ШЩЪЬЭЫ", results);
    EXPECT_EQ(f.game->eatCheese(), (core::CheeseBite{1, false}));
    f.guess("ЮЯ", results);
    EXPECT_EQ(results.back(), Guess::Loss);
    EXPECT_TRUE(f.game->round().isWordComplete());
    EXPECT_EQ(f.game->eatCheese(), std::nullopt);
    EXPECT_EQ(f.game->round().bitesEaten(), 1);
}

TEST(Game, TheWordIsCheckedOnlyWhenTheMouseHasEaten) {
    GameFixture f(wordList("МОЛОКО", 2, "КОТ"), {0});
    f.game->start();
    f.game->guess(cp1251("Л").front());
    EXPECT_EQ(f.game->eatCheese(), (core::CheeseBite{1, false}));
    f.game->guess(cp1251("К").front());
    EXPECT_EQ(f.game->eatCheese(), (core::CheeseBite{2, false}));
    f.game->guess(cp1251("О").front());
    EXPECT_TRUE(f.game->round().isWordComplete());
    EXPECT_EQ(f.game->eatCheese(), (core::CheeseBite{3, true}));
    EXPECT_EQ(f.game->round().bitesEaten(), 0);  // the cheese is whole for the next word
    EXPECT_TRUE(f.game->round().isOver());
}

TEST(Game, ANewRoundDrawsItsSectionThenItsWordAndStartsAfresh) {
    GameFixture f(wordList("МОЛОКО", 6, "ДОМ"), {0, 5, 0});
    f.game->start();
    f.game->guess(cp1251("Я").front());
    f.game->guess(cp1251("Л").front());
    f.game->eatCheese();
    f.game->newRound();
    EXPECT_TRUE(f.random->exhausted());
    EXPECT_EQ(f.game->round().displayText(), cp1251("Д - М"));
    EXPECT_EQ(f.game->round().misses(), 0);
    EXPECT_EQ(f.game->round().bitesEaten(), 0);
    // A run that was already due when the new round began eats from the new cheese.
    EXPECT_EQ(f.game->eatCheese(), (core::CheeseBite{1, false}));
}

TEST(Game, ANewRoundKeepsTheWordWhenTheListGivesNone) {
    GameFixture f(wordList("КОТ", 2, "ДОМ"), {0, 1});
    f.game->start();
    f.game->guess(cp1251("О").front());
    std::filesystem::remove(f.path);
    f.game->newRound();
    EXPECT_EQ(f.game->round().secretWord(), cp1251("КОТ"));
    EXPECT_EQ(f.game->round().displayText(), cp1251("К - Т"));
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the word list lies, its marker, and the draws that choose the words of a run.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/FilePlaces.h"
#include "core/Vocabulary.h"
#include "tests/core/TestSupport.h"

using core::FirstWordResult;
using core::IniFile;
using testing_support::cp1251;
using testing_support::ScriptedRandom;
using testing_support::strictScript;
using testing_support::tagWord;
using testing_support::TempDir;

namespace {

// The marker head that every well-formed list here starts with, in the byte form cp1251 gives. The
// other test lists are built in that same form, and the UTF-16 case converts it back with
// cp1251ToUtf8.
const std::string kMarker = cp1251("[Главное]\nИгра -Сырокот-=\n");

// Section s with the word of tag "s<s>k<k>" under each of the given keys.
std::string section(int s, const std::vector<int>& keys) {
    // For example, section(5, {1, 2}) gives "[5]", then key 1 holding the word of tag "s5k1" and
    // key 2 holding that of "s5k2". Empty keys give a bare header, which the tests use for a
    // section without words.
    std::string text = "[" + std::to_string(s) + "]\n";
    for (const int k : keys)
        text += std::to_string(k) + "=" + tagWord("s" + std::to_string(s) + "k" + std::to_string(k)) + "\n";
    return text;
}

// Gives keys 1 to n in order. An n of zero or less gives an empty list, and so a section with no
// words.
std::vector<int> keysUpTo(int n) {
    std::vector<int> keys;
    for (int k = 1; k <= n; ++k)
        keys.push_back(k);
    return keys;
}

// Thirty sections of fifty words, as the game is meant to get them.
std::string wellFormed() {
    // Every key a draw can reach in sections 1 to 30 is filled. Over this list a first word
    // therefore takes exactly one draw, and each drawn value maps straight to one tag.
    std::string text = kMarker;
    for (int s = 1; s <= 30; ++s)
        text += section(s, keysUpTo(50));
    return text;
}

// A trailing slash on the folder is not doubled, and an empty folder leaves the bare file name.
TEST(VocabularyPath, IsTheProgramFolderPlusTheFileName) {
    EXPECT_EQ(core::vocabularyPathIn("games/syrokot"), "games/syrokot/vocabulary.ini");
    EXPECT_EQ(core::vocabularyPathIn("games/syrokot/"), "games/syrokot/vocabulary.ini");
    EXPECT_EQ(core::vocabularyPathIn("/"), "/vocabulary.ini");
    EXPECT_EQ(core::vocabularyPathIn(""), "vocabulary.ini");
}

// As the rows show, only the characters between the first and the last are guessed. There must be
// at least one, so a word of one or two characters is refused, and each must be a capital letter
// on a key, while digits at the two ends pass.
TEST(IsPlayableWord, NeedsALetterToGuessAndOnlyKeyLettersToGuess) {
    const struct {
        std::string word;  // UTF-8
        bool playable;
    } cases[] = {
        {"КОТ", true},
        {"ЁЖИК", true},
        {"кот", false},   // small letters are on no key
        {"к", false},     // shown whole from the start
        {"ОХ", false},    // shown whole from the start
        {"   ", false},   // only blanks
        {"КО Т", false},  // a blank inside
        {"К-Т", false},   // a hyphen inside
        {"КЕ?Т", false},  // a character that Windows-1251 lacks, read as "?"
        {"5КОТ5", true},  // the first and last characters are never guessed
        {std::string("К\0Т", 5), false},
        {"", false},
    };
    // Each word is turned into its Windows-1251 bytes before the check, and its UTF-8 form is
    // printed when a case fails.
    for (const auto& c : cases)
        EXPECT_EQ(core::isPlayableWord(cp1251(c.word)), c.playable) << c.word;
}

TEST(Draws, TakeAValueThatCannotBeWonForNoWord) {
    // The same draws as over a list where those values are empty: one more draw among the
    // playable words of the section, or the next section that has one.
    const std::string unwinnable = cp1251("[1]\n1=\"   \"\n2=ОХ\n3=К-Т\n4=КОТ\n[2]\n1=ЁЖИК\n");
    const IniFile file = IniFile::parse(kMarker + unwinnable);
    // Draw 0 picks key 0 mod 50 + 1 = 1 of section 1, which holds only blanks, so firstWord gives
    // empty text. Draw 3 picks key 4, the only playable word.
    EXPECT_EQ(core::firstWord(file, 0), "");
    EXPECT_EQ(core::firstWord(file, 3), cp1251("КОТ"));
    // Exactly two draws are scripted, one for pickNewWord and one for fallbackWord. exhausted()
    // then shows that no scripted value was left unused.
    ScriptedRandom rng = strictScript({0, 0});
    EXPECT_EQ(core::pickNewWord(file, 0, rng), "");  // one playable word: key 1 drawn, which is blanks
    // Among the playable words of section 1 only КОТ is left, so draw 0 of a range of one picks
    // it.
    EXPECT_EQ(core::fallbackWord(file, 1, rng), cp1251("КОТ"));
    EXPECT_TRUE(rng.exhausted());

    const TempDir dir;
    const std::string path = dir.write("vocabulary.ini", kMarker + cp1251("[1]\n1=ОХ\n2=\"  \"\n[2]\n1=ЁЖИК\n"));
    // Section 1 here has no playable word. So the first word, after its draw of 7 (key 8), and the
    // new word for section 1 both fall through to section 2, whose only word is ЁЖИК.
    ScriptedRandom draws = strictScript({7, 0, 0, 0});
    EXPECT_EQ(core::drawFirstWord(path, draws).word, cp1251("ЁЖИК"));
    EXPECT_EQ(core::drawNewWord(path, 0, draws), cp1251("ЁЖИК"));
    dir.write("vocabulary.ini", kMarker + cp1251("[1]\n1=ОХ\n"));
    // A list whose only word is unplayable is refused as NoWords, after the one draw that
    // drawFirstWord makes before it looks at the file.
    ScriptedRandom none = strictScript({7});
    EXPECT_EQ(core::drawFirstWord(path, none).status, FirstWordResult::Status::NoWords);
}

// The rows show three rules. The marker key needs its '=' to count, letter case is ignored, and
// only the first section of that name is searched; a key before any section header does not count.
TEST(HasMarker, LooksForTheMarkerKeyInItsSection) {
    const struct {
        const char* file;
        bool accepted;
    } cases[] = {
        {"[Главное]\nИгра -Сырокот-=\n", true},
        {"[Главное]\nИгра -Сырокот-=anything\n", true},
        {"[ГЛАВНОЕ]\nигра -сырокот-=\n", true},
        {"[Главное]\nk=1\nИгра -Сырокот-=\nИгра -Сырокот-=\n", true},
        {"[Главное]\nИгра -Сырокот-\n", false},
        {"[Главное]\nИгра -Сырокот-\nИгра -Сырокот-=1\n", true},  // a later line with '=' lists it
        {"[Главное]\nИгра-Сырокот=\n", false},
        {"[Главное]\n;Игра -Сырокот-=\n", false},
        {"[1]\nИгра -Сырокот-=\n", false},
        {"Игра -Сырокот-=\n[Главное]\n", false},
        {"[Главное]\n[Главное]\nИгра -Сырокот-=\n", false},
        {"", false},
    };
    const TempDir dir;
    for (const auto& c : cases) {
        EXPECT_EQ(core::hasMarker(IniFile::parse(cp1251(c.file))), c.accepted) << c.file;
        // The game reads the file as a draw does, keeping only the names it looks up.
        ScriptedRandom rng = strictScript({0});
        // Each file also goes through drawFirstWord with a playable section 1 after it, so
        // MarkerMissing must agree with hasMarker case by case. The one scripted draw is made
        // whether or not the marker is found.
        const FirstWordResult first =
            core::drawFirstWord(dir.write("v.ini", cp1251(c.file) + "[1]\n1=" + cp1251("КОТ\n")), rng);
        EXPECT_EQ(first.status == FirstWordResult::Status::MarkerMissing, !c.accepted) << c.file;
    }
}

// The key is r mod 50 + 1. So 123 mod 50 = 23 gives key 24, and 2147483647 mod 50 = 47 gives key
// 48: even the largest int stays in range.
TEST(FirstWord, TakesKeyRMod50PlusOneOfSectionOne) {
    const IniFile file = IniFile::parse(wellFormed());
    const struct {
        int r;
        const char* word;
    } cases[] = {{0, "s1k1"}, {49, "s1k50"}, {50, "s1k1"}, {123, "s1k24"}, {2147483647, "s1k48"}};
    for (const auto& c : cases)
        EXPECT_EQ(core::firstWord(file, c.r), tagWord(c.word)) << c.r;
}

// s counts from zero and names section s + 1. The range of the draw is the number of filled keys,
// but the drawn value is used as a key. With keys 1, 2 and 4 the range is 3, and draw 2 gives key
// 3, which is empty.
TEST(PickNewWord, DrawsAmongTheFilledKeysOfTheSection) {
    const struct {
        const char* what;
        std::string file;
        int s;
        std::vector<int> script;
        std::string word;
    } cases[] = {
        {"three words: 7 mod 3 picks key 2", section(5, {1, 2, 3}), 4, {7}, "s5k2"},
        {"fifty words: 99 mod 50 picks key 50", wellFormed(), 29, {99}, "s30k50"},
        {"section 1 is a word section too", wellFormed(), 0, {0}, "s1k1"},
        {"no word: no draw, key 1 is empty", section(5, {}), 4, {}, ""},
        {"missing section: no draw", section(6, {1}), 4, {}, ""},
        {"a gap shortens the range and can draw empty text", section(5, {1, 2, 4}), 4, {2}, ""},
    };
    // SCOPED_TRACE names the case in any failure. A strict script fails on a draw beyond it, and
    // exhausted() fails when a value is left over, so each case fixes the exact number of draws.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom rng = strictScript(c.script);
        EXPECT_EQ(core::pickNewWord(IniFile::parse(c.file), c.s, rng), tagWord(c.word));
        EXPECT_TRUE(rng.exhausted());
    }
}

// Here section counts from one, and the draw picks among the words themselves, not among keys.
// Around the gap in keys 1, 2 and 4, draw 2 takes the third word, key 4; with keys 9 and 11, draw
// 3 mod 2 = 1 takes key 11. After section 30 the search wraps to section 1.
TEST(FallbackWord, ChoosesAmongTheWordsOfTheSectionOrTheNextOneThatHasAny) {
    const struct {
        const char* what;
        std::string file;
        int section;
        std::vector<int> script;
        std::string word;
    } cases[] = {
        {"words around a gap", section(5, {1, 2, 4}), 5, {2}, "s5k4"},
        {"words beyond key 50 are not words", section(5, {51}) + section(6, {3}), 5, {0}, "s6k3"},
        {"the next section with words", section(5, {}) + section(7, {9, 11}), 5, {3}, "s7k11"},
        {"after section 30 comes section 1", section(1, {4}) + section(30, {}), 30, {0}, "s1k4"},
        {"no word anywhere: no draw", kMarker + section(1, {}), 1, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom rng = strictScript(c.script);
        EXPECT_EQ(core::fallbackWord(IniFile::parse(c.file), c.section, rng), tagWord(c.word));
        EXPECT_TRUE(rng.exhausted());
    }
}

// Traces of the cases. 123 mod 50 + 1 gives key 24. For the short section, 30 gives key 31, which
// is empty, then 13 mod 10 = 3 picks the fourth word, key 4. For the empty section 1, 5 gives key
// 6, then 1 mod 2 picks key 2 of section 2. why is expected empty in every case that does not set
// it.
TEST(DrawFirstWord, DrawsFirstThenChecksTheFile) {
    using Status = FirstWordResult::Status;
    const struct {
        const char* what;
        std::optional<std::string> file;  // nothing: no file at the path
        std::vector<int> script;
        Status status;
        std::string word;
        std::string why = {};  // for the player, when the list is refused
    } cases[] = {
        {"no file: the draw is made, nothing read", std::nullopt, {17}, Status::FileMissing, ""},
        {"no marker",
         section(1, keysUpTo(50)),
         {17},
         Status::MarkerMissing,
         "",
         "the marker is missing: section Главное has no key Игра -Сырокот-"},
        {"a marker that only looks like it, with a Latin C",
         cp1251("[Главное]\nИгра -") + "C" + cp1251("ырокот-=\n") + section(1, keysUpTo(50)),
         {17},
         Status::MarkerMissing,
         "",
         "the marker is missing: section Главное has no key Игра -Сырокот-"},
        {"well-formed: exactly one draw", wellFormed(), {123}, Status::Ok, "s1k24"},
        {"saved as UTF-16",
         "\xFF\xFE" + testing_support::utf16Le(core::cp1251ToUtf8(wellFormed())),
         {5},
         Status::Ok,
         "s1k6"},
        {"short section 1: one more draw among its words",
         kMarker + section(1, keysUpTo(10)),
         {30, 13},
         Status::Ok,
         "s1k4"},
        {"empty section 1: the next section with words",
         kMarker + section(1, {}) + section(2, {1, 2}),
         {5, 1},
         Status::Ok,
         "s2k2"},
        {"no word at all",
         kMarker + section(1, {}),
         {5},
         Status::NoWords,
         "",
         "no section from 1 to 30 holds a word that can be played"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        // The path is built whether or not the file is written, so the cases without a file find
        // nothing there.
        const std::string path = dir.path("vocabulary.ini");
        if (c.file)
            dir.write("vocabulary.ini", *c.file);
        ScriptedRandom rng = strictScript(c.script);
        const FirstWordResult result = core::drawFirstWord(path, rng);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.word, tagWord(c.word));
        EXPECT_EQ(result.why, c.why);
        EXPECT_TRUE(rng.exhausted());
    }
}

// A folder of the file's name counts as no file. This holds for the draw, which still takes its
// one value, and for fileExists.
TEST(DrawFirstWord, AFolderInThePlaceOfTheFileIsNoFile) {
    const TempDir dir;
    std::filesystem::create_directory(dir.path("vocabulary.ini"));
    ScriptedRandom rng = strictScript({1});
    EXPECT_EQ(core::drawFirstWord(dir.path("vocabulary.ini"), rng).status, FirstWordResult::Status::FileMissing);
    EXPECT_FALSE(core::fileExists(dir.path("vocabulary.ini")));
}

// s counts from zero: s = 4 reads section 5, and 7 mod 50 + 1 gives key 8. With keys 1, 2 and 4,
// the first draw 2 lands on empty key 3, and the second, 2 among three words, takes key 4. No
// file, or no word anywhere, gives std::nullopt without a draw, and the caller keeps its word.
TEST(DrawNewWord, DrawsFromSectionSPlusOneAndNeverGivesEmptyText) {
    const struct {
        const char* what;
        std::optional<std::string> file;
        int s;
        std::vector<int> script;
        std::optional<std::string> word;
    } cases[] = {
        {"no file: keep the word, no draw", std::nullopt, 4, {}, std::nullopt},
        {"well-formed: one draw", wellFormed(), 4, {7}, "s5k8"},
        {"no marker needed", section(5, {1, 2}), 4, {3}, "s5k2"},
        {"a gap drawn: one more draw among the words", kMarker + section(5, {1, 2, 4}), 4, {2, 2}, "s5k4"},
        {"empty section 30: on to section 1", section(1, {3}) + section(30, {}), 29, {0}, "s1k3"},
        {"only the first [5] counts, then on to [6]",
         section(5, {}) + section(5, {1}) + section(6, {2}),
         4,
         {0},
         "s6k2"},
        {"no word at all: keep the word", kMarker, 4, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const std::string path = dir.path("vocabulary.ini");
        if (c.file)
            dir.write("vocabulary.ini", *c.file);
        ScriptedRandom rng = strictScript(c.script);
        EXPECT_EQ(core::drawNewWord(path, c.s, rng), c.word ? std::optional(tagWord(*c.word)) : std::nullopt);
        EXPECT_TRUE(rng.exhausted());
    }
}

// The three values serve three reads. 0 gives the only word; after the rewrite, 0 and 1 pick the
// first and second of the two words. Once the file is removed no value is taken.
TEST(DrawNewWord, ReadsTheFileAfreshForEveryDraw) {
    const TempDir dir;
    const std::string path = dir.write("vocabulary.ini", kMarker + section(3, {1}));
    ScriptedRandom rng = strictScript({0, 0, 1});
    EXPECT_EQ(core::drawNewWord(path, 2, rng), tagWord("s3k1"));
    dir.write("vocabulary.ini", kMarker + cp1251("[3]\n1=ЁЖИК\n2=КОТ\n"));
    EXPECT_EQ(core::drawNewWord(path, 2, rng), cp1251("ЁЖИК"));
    EXPECT_EQ(core::drawNewWord(path, 2, rng), cp1251("КОТ"));
    std::filesystem::remove(path);
    EXPECT_EQ(core::drawNewWord(path, 2, rng), std::nullopt);
    EXPECT_TRUE(rng.exhausted());
}

// Two runs from the same seed must give the same six words. In each round the section index comes
// from the generator before the word itself does, and the first word must come from section 1.
TEST(StdRandom, TheSameClockGivesTheSameWords) {
    const TempDir dir;
    const std::string path = dir.write("vocabulary.ini", wellFormed());
    const auto play = [&] {
        core::StdRandom rng(1'700'000'000u);
        std::vector<std::string> words{core::drawFirstWord(path, rng).word};
        for (int round = 0; round < 5; ++round)
            words.push_back(core::drawNewWord(path, rng.next() % 30, rng).value_or(""));
        return words;
    };
    const std::vector<std::string> first = play();
    EXPECT_EQ(play(), first);
    EXPECT_EQ(first[0].substr(0, 3), tagWord("s1k"));
}

}  // namespace

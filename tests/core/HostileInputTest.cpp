// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Word lists that are broken on purpose: the reader must answer soundly or refuse clearly,
// and never crash or hang.

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "core/Vocabulary.h"
#include "tests/core/TestSupport.h"
#include "tests/core/WorstWordLists.h"

using core::IniFile;
using testing_support::cp1251;
using testing_support::cpuTimeOf;
using testing_support::literalBytes;
using testing_support::ScriptedRandom;
using testing_support::strictScript;
using testing_support::tagWord;
using testing_support::TempDir;

namespace {

// A random source for the fuzz cases, where the numbers themselves do not matter.
class CountingRandom final : public core::RandomSource {
public:
    int next() override { return next_++; }

private:
    int next_ = 0;
};

void expectSoundLookups(const IniFile& ini) {
    for (const IniFile::Section& section : ini.allSections()) {
        EXPECT_TRUE(ini.hasSection(section.name));
        for (const std::string& key : ini.readKeys(section.name)) {
            const std::string value = ini.readString(section.name, key);
            EXPECT_LE(value.size(), 2047u);
            EXPECT_EQ(value.find_first_of("\r\n"), std::string::npos);
            EXPECT_EQ(key.find_first_of("\r\n"), std::string::npos);
        }
    }
    core::hasMarker(ini);
    CountingRandom rng;
    for (int s = 0; s < 30; ++s)
        if (core::pickNewWord(ini, s, rng).empty())
            core::fallbackWord(ini, s + 1, rng);
}

TEST(HostileInput, RandomBytesGiveSoundLookups) {
    // Bytes that mean something to the reader come up far more often than chance would have it.
    const std::string alphabet = literalBytes("[]=;\"' \t\r\n#\0\xFF\xFE\xEF\xBB\xBF\xD0\xC0\xA8") + "0123456789sk" +
                                 cp1251("ГлавноеИгра -Сырокот-");
    std::mt19937 gen(20240517);
    for (int round = 0; round < 400; ++round) {
        const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 3000)(gen);
        std::string bytes(length, '\0');
        for (char& b : bytes)
            b = gen() % 3 == 0 ? static_cast<char>(gen())
                               : alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(gen)];
        SCOPED_TRACE(round);
        expectSoundLookups(IniFile::parse(bytes));
    }
}

TEST(HostileInput, HugeLinesAreCutNotFeared) {
    const std::string huge(3'000'000, 'x');
    const IniFile ini = IniFile::parse("[s]\nk=" + huge + "\n" + huge + "\n[" + huge + "\nj=v\n");
    EXPECT_EQ(ini.readString("s", "k"), huge.substr(0, 2047));
    EXPECT_EQ(ini.readString(huge, "j"), "v");
    EXPECT_EQ(ini.readKeys("s"), std::vector<std::string>{"k"});
}

TEST(HostileInput, NulBytesAreOrdinaryCharacters) {
    const IniFile ini = IniFile::parse(literalBytes("[s\0t]\nk=a\0b\n\0=c\n"));
    EXPECT_EQ(ini.readString(literalBytes("s\0t"), "k"), literalBytes("a\0b"));
    EXPECT_EQ(ini.readString(literalBytes("s\0t"), literalBytes("\0")), "c");
}

TEST(HostileInput, ManySectionsStayFast) {
    std::string text;
    for (int i = 0; i < 200'000; ++i)
        text += "[" + std::to_string(i % 100'000) + "]\n1=" + tagWord("w" + std::to_string(i)) + "\n";
    const IniFile ini = IniFile::parse(text);
    EXPECT_EQ(ini.allSections().size(), 100'000u);
    EXPECT_EQ(ini.readString("99999", "1"), tagWord("w99999"));
    ScriptedRandom rng = strictScript({0});
    EXPECT_EQ(core::pickNewWord(ini, 29, rng), tagWord("w30"));
}

TEST(HostileInput, FilesThatCannotBeReadAreRefusedWithAReason) {
    const TempDir dir;
    std::filesystem::create_directory(dir.path("folder"));
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    {
        // Fifty megabytes of zeros, without writing them: the size alone turns the file away.
        const std::string big = dir.write("big", "");
        ASSERT_EQ(truncate(big.c_str(), 50'000'000), 0);
    }
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing", "No such file or directory"},
        {"folder", "is a directory"},
        {"pipe", "is not a regular file"},
        {"big", "is larger than 4 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(IniFile::load(dir.path(c.name), &error));
        EXPECT_EQ(error, c.reason);
        ScriptedRandom rng = strictScript({0});
        EXPECT_EQ(core::drawNewWord(dir.path(c.name), 0, rng), std::nullopt);
    }
    // A file that is there but cannot be read is damaged, as far as the game is concerned, and
    // the player is told why.
    for (const auto& c : cases) {
        if (std::string_view(c.name) != "pipe" && std::string_view(c.name) != "big")
            continue;
        ScriptedRandom rng = strictScript({0});
        const core::FirstWordResult first = core::drawFirstWord(dir.path(c.name), rng);
        EXPECT_EQ(first.status, core::FirstWordResult::Status::MarkerMissing) << c.name;
        EXPECT_EQ(first.why, c.reason);
    }
}

// How many times the file at path is opened while `act` runs (inotify sees every open).
int opensDuring(const std::string& path, const std::function<void()>& act) {
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watcher, 0);
    EXPECT_GE(inotify_add_watch(watcher, path.c_str(), IN_OPEN), 0);
    act();
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(watcher, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + n;
             at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
            opens += (reinterpret_cast<inotify_event*>(at)->mask & IN_OPEN) != 0 ? 1 : 0;
    close(watcher);
    return opens;
}

TEST(HostileInput, OnlyARegularFileIsEverOpened) {
    // Opening a device can do something of its own (a new terminal for /dev/ptmx), and a pipe
    // wakes whoever waits to write into it: their kind alone turns them away.
    const TempDir dir;
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.path("pipe"), dir.path("link to a pipe"));
    dir.write("list.ini", "[1]\n1=" + cp1251("КОТ") + "\n");
    const struct {
        const char* name;
        int opens;
    } cases[] = {{"pipe", 0}, {"link to a pipe", 0}, {"list.ini", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(opensDuring(dir.path(c.name), [&] { IniFile::load(dir.path(c.name)); }), c.opens);
    }
}

TEST(HostileInput, AFileJustBelowTheLimitIsRead) {
    const TempDir dir;
    std::string text = cp1251("[Главное]\nИгра -Сырокот-=\n[1]\n");
    while (text.size() < IniFile::kMaxFileBytes - 16)
        text += "k=v\n";
    text += cp1251("1=КОНЕЦ\n");
    ASSERT_LE(text.size(), IniFile::kMaxFileBytes);
    const std::string path = dir.write("vocabulary.ini", text);
    ScriptedRandom rng = strictScript({0});
    const core::FirstWordResult result = core::drawFirstWord(path, rng);
    EXPECT_EQ(result.status, core::FirstWordResult::Status::Ok);
    EXPECT_EQ(result.word, cp1251("КОНЕЦ"));
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1 where there is none.
long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

// A long list of ordinary words, as large as the worst lists: numbered sections of fifty words
// each, most of them beyond the sections a draw reads.
std::string ordinaryListOfTheSameSize() {
    std::string text = worst_lists::kHead;
    for (int section = 2; text.size() < core::IniFile::kMaxFileBytes - 1024; ++section) {
        text += "[" + std::to_string(section) + "]\n";
        for (int key = 1; key <= core::kWordsPerSection; ++key)
            text += std::to_string(key) + "=МОЛОКО\n";
    }
    return text;
}

// The processor time of the first draw and of the next from a word list: the least of a few
// tries, so that a moment when the machine's caches belong to other work does not count.
struct DrawTimes {
    std::chrono::nanoseconds first = std::chrono::nanoseconds::max();
    std::chrono::nanoseconds next = first;
};

// Draws from the list at path, whose words are all КОШКА, and keeps the times that are the least.
void timeDraws(const std::string& path, DrawTimes& times) {
    CountingRandom rng;
    core::FirstWordResult first;
    std::optional<std::string> next;
    times.first = std::min(times.first, cpuTimeOf([&] { first = core::drawFirstWord(path, rng); }));
    times.next = std::min(times.next, cpuTimeOf([&] { next = core::drawNewWord(path, 0, rng); }));
    EXPECT_EQ(first.status, core::FirstWordResult::Status::Ok);
    EXPECT_EQ(first.word, cp1251("КОШКА"));
    EXPECT_EQ(next, cp1251("КОШКА"));
}

TEST(HostileInput, TheWorstListsWithinTheCapAreDrawnFromQuicklyAndLeanly) {
    // Every new round reads the file: even at its worst that must cost about what a long list of
    // ordinary words costs, never a multiple that grows with what a hostile file repeats.
    const TempDir dir;
    const std::string ordinary = dir.write("ordinary.ini", ordinaryListOfTheSameSize());
    for (const auto& [what, bytes] : worst_lists::all()) {
        SCOPED_TRACE(what);
        ASSERT_LE(bytes.size(), IniFile::kMaxFileBytes);
        const std::string path = dir.write("vocabulary.ini", bytes);
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        const long before = statusKb("VmRSS");
        DrawTimes worst, usual;
        for (int attempt = 0; attempt < 3; ++attempt) {
            timeDraws(path, worst);
            timeDraws(ordinary, usual);
        }
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
        // In an optimised build, where the time is the reader's own and not the checks'.
        constexpr int kAtMostTimesOrdinary = 4;
        EXPECT_LT(worst.first, kAtMostTimesOrdinary * usual.first);
        EXPECT_LT(worst.next, kAtMostTimesOrdinary * usual.next);
        const long peak = statusKb("VmHWM");
        ASSERT_GT(before, 0);
        EXPECT_LT(peak - before, 16 * 1024) << "kB more at the peak";
#else
        (void)before;
#endif
    }
}

}  // namespace

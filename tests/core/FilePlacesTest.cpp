// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game looks for its word list and its page: the order of the places, the player's data
// folder by the XDG rules, the installed places found from the program's folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/FilePlaces.h"
#include "core/Vocabulary.h"
#include "tests/core/TestSupport.h"

using core::LookupEnvironment;
using testing_support::TempDir;

namespace {

// The path from the program's folder to the installed data folder. From /usr/games it resolves to
// /usr/share/syrokot, the shipped place in the cases below.
constexpr char kDataFromGames[] = "../share/syrokot";

// The places come in a fixed order: the folder of the program, then syrokot under the player's
// data folder (if one can be found), then the program folder joined with the relative data path
// and resolved. For example, /opt/moved/lib/x86_64/bin with three "../" resolves to
// /opt/moved/share/syrokot. A trailing slash on XDG_DATA_HOME does not double the separator. An
// empty program folder leaves a bare file name and no installed place.
TEST(WordListPlaces, BesideTheProgramThenThePlayersOwnThenTheShippedList) {
    const struct {
        const char* what;
        LookupEnvironment environment;
        const char* dataFromProgram;
        std::vector<std::string> places;
    } cases[] = {
        {"installed, XDG_DATA_HOME unset",
         {"/usr/games", std::nullopt, "/home/ann"},
         kDataFromGames,
         {"/usr/games/vocabulary.ini", "/home/ann/.local/share/syrokot/vocabulary.ini",
          "/usr/share/syrokot/vocabulary.ini"}},
        {"XDG_DATA_HOME set, with a trailing slash",
         {"/usr/bin", "/data/ann/", "/home/ann"},
         "../share/syrokot",
         {"/usr/bin/vocabulary.ini", "/data/ann/syrokot/vocabulary.ini", "/usr/share/syrokot/vocabulary.ini"}},
        {"XDG_DATA_HOME empty counts as unset",
         {"/usr/games", "", "/home/ann"},
         kDataFromGames,
         {"/usr/games/vocabulary.ini", "/home/ann/.local/share/syrokot/vocabulary.ini",
          "/usr/share/syrokot/vocabulary.ini"}},
        {"a relative XDG_DATA_HOME is ignored",
         {"/usr/games", "data", "/home/ann"},
         kDataFromGames,
         {"/usr/games/vocabulary.ini", "/home/ann/.local/share/syrokot/vocabulary.ini",
          "/usr/share/syrokot/vocabulary.ini"}},
        {"neither variable set: no player's list",
         {"/usr/games", std::nullopt, std::nullopt},
         kDataFromGames,
         {"/usr/games/vocabulary.ini", "/usr/share/syrokot/vocabulary.ini"}},
        {"a relative HOME names no player's list",
         {"/usr/games", std::nullopt, "ann"},
         kDataFromGames,
         {"/usr/games/vocabulary.ini", "/usr/share/syrokot/vocabulary.ini"}},
        {"a prefix moved elsewhere, with a deeper program folder",
         {"/opt/moved/lib/x86_64/bin", std::nullopt, "/home/ann"},
         "../../../share/syrokot",
         {"/opt/moved/lib/x86_64/bin/vocabulary.ini", "/home/ann/.local/share/syrokot/vocabulary.ini",
          "/opt/moved/share/syrokot/vocabulary.ini"}},
        {"no program folder: the working folder and the player's list",
         {"", std::nullopt, "/home/ann"},
         kDataFromGames,
         {"vocabulary.ini", "/home/ann/.local/share/syrokot/vocabulary.ini"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(core::wordListPlaces(c.environment, c.dataFromProgram), c.places);
    }
}

// The existence check is passed in, so these cases test the order alone and never touch the disk.
// The first place that exists wins, and with none the place beside the program is returned. Paths
// that are only near misses count as absent.
TEST(ChooseWordList, TheFirstPlaceThatHoldsAFileElseTheOneBesideTheProgram) {
    const LookupEnvironment environment{"/usr/games", std::nullopt, "/home/ann"};
    const std::string beside = "/usr/games/vocabulary.ini";
    const std::string own = "/home/ann/.local/share/syrokot/vocabulary.ini";
    const std::string shipped = "/usr/share/syrokot/vocabulary.ini";
    const struct {
        std::set<std::string> existing;
        std::string chosen;
    } cases[] = {
        {{beside, own, shipped}, beside},
        {{own, shipped}, own},
        {{beside, shipped}, beside},
        {{shipped}, shipped},
        {{own}, own},
        {{}, beside},
        {{"/usr/share/vocabulary.ini", "/home/ann/syrokot/vocabulary.ini"}, beside},
    };
    for (const auto& c : cases) {
        const auto exists = [&](const std::string& path) { return c.existing.contains(path); };
        EXPECT_EQ(core::chooseWordList(environment, kDataFromGames, exists), c.chosen);
    }
}

// This case uses the real filesystem with core::fileExists. The player's place,
// data/syrokot/vocabulary.ini, is a folder and is skipped. Nothing lies beside the program, so the
// shipped file under prefix/share is chosen.
TEST(ChooseWordList, AFolderNamedLikeTheListIsNoList) {
    const TempDir dir;
    const std::filesystem::path prefix = dir.path("prefix");
    std::filesystem::create_directories(prefix / "games");
    std::filesystem::create_directories(prefix / "share/syrokot");
    std::filesystem::create_directories(dir.path("data/syrokot/vocabulary.ini"));
    const std::string shipped = (prefix / "share/syrokot/vocabulary.ini").string();
    dir.write("prefix/share/syrokot/vocabulary.ini", "[1]\n");
    const LookupEnvironment environment{(prefix / "games").string(), dir.path("data"), std::nullopt};
    EXPECT_EQ(core::chooseWordList(environment, kDataFromGames, core::fileExists), shipped);
}

// A nonempty, absolute XDG_DATA_HOME is taken as it stands. Otherwise an absolute HOME gets
// .local/share, without a doubled slash. "~/data" counts as relative and is ignored. An empty or
// relative HOME with no usable XDG_DATA_HOME gives no folder.
TEST(PlayerDataFolder, FollowsTheXdgRules) {
    const struct {
        std::optional<std::string> xdgDataHome, home;
        std::optional<std::string> folder;
    } cases[] = {
        {"/data/ann", "/home/ann", "/data/ann"},     {std::nullopt, "/home/ann/", "/home/ann/.local/share"},
        {"", "/home/ann", "/home/ann/.local/share"}, {"~/data", "/home/ann", "/home/ann/.local/share"},
        {"/data/ann", std::nullopt, "/data/ann"},    {std::nullopt, "", std::nullopt},
        {"relative", "relative", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdgDataHome.value_or("(unset)") + ", " + c.home.value_or("(unset)"));
        EXPECT_EQ(core::playerDataFolder({"/usr/games", c.xdgDataHome, c.home}), c.folder);
    }
}

// Shipped word lists put the installed file before the one beside the program, the reverse of the
// page's order. Neither includes the player's folder, and without a program folder only the bare
// name is left.
TEST(ShippedPlaces, TheInstalledFileThenTheOneBesideTheProgram) {
    EXPECT_EQ(core::shippedWordListPlaces("/usr/games", kDataFromGames),
              (std::vector<std::string>{"/usr/share/syrokot/vocabulary.ini", "/usr/games/vocabulary.ini"}));
    EXPECT_EQ(core::shippedWordListPlaces("", kDataFromGames), std::vector<std::string>{"vocabulary.ini"});
    EXPECT_EQ(core::homePagePlaces("/usr/games", "../share/doc/syrokot"),
              (std::vector<std::string>{"/usr/games/syrokot.html", "/usr/share/doc/syrokot/syrokot.html"}));
    EXPECT_EQ(core::homePagePlaces("", "../share/doc/syrokot"), std::vector<std::string>{"syrokot.html"});
}

// A symbolic link to a regular file counts as regular. A folder, a named pipe and a missing name
// do not.
TEST(FilePlaces, OnlyARegularFileIsTheGamesPage) {
    // A folder or a pipe of the page's name is passed over, as if nothing were there.
    TempDir dir;
    const std::string file = dir.write("page.html", "<html></html>");
    std::filesystem::create_directory(dir.path("folder.html"));
    // If the pipe cannot be made, the test stops here rather than checking cases whose file is
    // absent.
    ASSERT_EQ(mkfifo(dir.path("pipe.html").c_str(), 0600), 0);
    std::filesystem::create_symlink(file, dir.path("link.html"));
    const struct {
        const char* name;
        bool regular;
    } cases[] = {{"page.html", true},
                 {"link.html", true},
                 {"folder.html", false},
                 {"pipe.html", false},
                 {"missing.html", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::isRegularFile(dir.path(c.name)), c.regular);
    }
    // firstExisting skips the pipe and the folder and returns the first path that passes the given
    // check.
    EXPECT_EQ(core::firstExisting({dir.path("pipe.html"), dir.path("folder.html"), file}, core::isRegularFile), file);
}

TEST(FilePlaces, AFileAddressKeepsEveryByteOfItsPath) {
    // A folder unpacked from a Windows archive is named in Windows-1251: «Игры» is C8 E3 F0 FB.
    EXPECT_EQ(core::fileAddress("/home/p/\xC8\xE3\xF0\xFB/syrokot.html"), "file:///home/p/%C8%E3%F0%FB/syrokot.html");
    // Space, '#', '?' and '%' are percent-escaped, and each UTF-8 byte of the Cyrillic letters is
    // escaped on its own. Slashes, digits and '-', '.', '_', '~' stay as they are.
    EXPECT_EQ(core::fileAddress("/a b/#x?y%z/Ёж-1.0_~.html"), "file:///a%20b/%23x%3Fy%25z/%D0%81%D0%B6-1.0_~.html");
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the game looks for its files: the word list beside the program, then the player's own,
// then the one installed with the game; the game's page beside the program, then with the
// installed docs. The installed places are found relative to the program, so that a prefix that
// has been moved elsewhere still works.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// What the lookups read of the running program's surroundings; nullopt for an unset variable.
struct LookupEnvironment {
    std::string programFolder;  // empty when it cannot be known
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
};

using FileExistsCheck = std::function<bool(const std::string& path)>;

// True when something other than a folder is at path (the start-up presence check).
bool fileExists(const std::string& path);

// The game's own page, the file the credits link opens when the build names no other address.
inline constexpr char kHomePageFileName[] = "syrokot.html";

// The player's own data folder by the XDG base directory rules: XDG_DATA_HOME when it is an
// absolute path, else HOME/.local/share when HOME is one; nullopt when neither is.
std::optional<std::string> playerDataFolder(const LookupEnvironment& environment);

// The player's own word list, <player's data folder>/syrokot/vocabulary.ini.
std::optional<std::string> playerWordList(const LookupEnvironment& environment);

// The places of the word list in the order the game tries them: beside the program, the player's
// own list, the list installed in dataFromProgram (the game's data folder seen from the program's
// folder, fixed when the game is built: "../share/syrokot"). Without a program folder only the
// bare file name (the working folder) and the player's list remain.
std::vector<std::string> wordListPlaces(const LookupEnvironment& environment, std::string_view dataFromProgram);

// The places of the word list that the game ships with: the installed one, then the one beside
// the program (a build folder, a copied folder of the game).
std::vector<std::string> shippedWordListPlaces(const std::string& programFolder, std::string_view dataFromProgram);

// The places of the game's page: beside the program, then in docFromProgram (the installed docs
// folder seen from the program's folder).
std::vector<std::string> homePagePlaces(const std::string& programFolder, std::string_view docFromProgram);

// The places on one line, separated by commas, for a message that names them.
std::string joinedPlaces(const std::vector<std::string>& places);

// True when path names a regular file (through symbolic links): not a folder, device or pipe.
bool isRegularFile(const std::string& path);

// The address of the file at an absolute path, "file://" and the path's bytes, whatever their
// encoding, with every byte but ASCII letters, digits, "-._~" and "/" written as %XX.
std::string fileAddress(const std::string& absolutePath);

// The first of places that holds a file; nullopt when none does.
std::optional<std::string> firstExisting(const std::vector<std::string>& places, const FileExistsCheck& exists);

// The word list the game reads: the first of wordListPlaces that holds a file, else the place
// beside the program, whose absence the start-up reports.
std::string chooseWordList(const LookupEnvironment& environment, std::string_view dataFromProgram,
                           const FileExistsCheck& exists);

}  // namespace core

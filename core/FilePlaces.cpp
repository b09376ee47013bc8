// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/FilePlaces.h"

#include <sys/stat.h>

#include <cctype>
#include <filesystem>

#include "core/Vocabulary.h"

namespace core {
namespace {

// The subfolder of the player's data folder that holds their own word list.
constexpr char kGameFolderName[] = "syrokot";

// The XDG rules take an empty or relative value for unset.
std::optional<std::filesystem::path> absoluteFolder(const std::optional<std::string>& value) {
    // Only a leading '/' counts as absolute, so a value such as "~/data" is taken as unset too.
    if (!value || value->empty() || value->front() != '/')
        return std::nullopt;
    return std::filesystem::path(*value);
}

// A file in a folder given relative to the program's folder, without the "games/../" of the way
// there, so that the places read as the player knows them.
std::string besideProgram(const std::string& programFolder, std::string_view relativeFolder, const char* fileName) {
    return (std::filesystem::path(programFolder) / relativeFolder / fileName).lexically_normal().string();
}

}  // namespace

bool fileExists(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a dangling link or any failed stat gives false, while
    // devices and pipes count as present.
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    // Unlike fileExists, devices and pipes give false here.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string fileAddress(const std::string& absolutePath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : absolutePath) {
        const auto byte = static_cast<unsigned char>(c);
        // std::isalnum depends on the locale and may count bytes above 0x7F as letters; the bound
        // keeps such bytes escaped. A space becomes "%20", a byte 0xD0 "%D0".
        if ((std::isalnum(byte) != 0 && byte < 0x80) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~')
            address += c;
        else
            address += {'%', kHex[byte >> 4], kHex[byte & 0x0F]};
    }
    return address;
}

std::optional<std::string> playerDataFolder(const LookupEnvironment& environment) {
    // XDG_DATA_HOME wins even when HOME is also absolute; lexically_normal drops "." and ".."
    // parts.
    if (const auto dataHome = absoluteFolder(environment.xdgDataHome))
        return dataHome->lexically_normal().string();
    if (const auto home = absoluteFolder(environment.home))
        return (*home / ".local" / "share").lexically_normal().string();
    return std::nullopt;
}

std::optional<std::string> playerWordList(const LookupEnvironment& environment) {
    const std::optional<std::string> dataFolder = playerDataFolder(environment);
    if (!dataFolder)
        return std::nullopt;
    return (std::filesystem::path(*dataFolder) / kGameFolderName / kVocabularyFileName).string();
}

std::vector<std::string> wordListPlaces(const LookupEnvironment& environment, std::string_view dataFromProgram) {
    // The list always starts with this entry, so chooseWordList can fall back to its front.
    std::vector<std::string> places{vocabularyPathIn(environment.programFolder)};
    if (std::optional<std::string> own = playerWordList(environment))
        places.push_back(std::move(*own));
    // The installed place is derived from the program's folder, so it is left out when that folder
    // is unknown.
    if (!environment.programFolder.empty())
        places.push_back(besideProgram(environment.programFolder, dataFromProgram, kVocabularyFileName));
    return places;
}

std::vector<std::string> shippedWordListPlaces(const std::string& programFolder, std::string_view dataFromProgram) {
    if (programFolder.empty())
        return {vocabularyPathIn(programFolder)};
    // Unlike wordListPlaces, the installed place comes first here.
    return {besideProgram(programFolder, dataFromProgram, kVocabularyFileName), vocabularyPathIn(programFolder)};
}

std::vector<std::string> homePagePlaces(const std::string& programFolder, std::string_view docFromProgram) {
    const std::string beside = besideProgram(programFolder, "", kHomePageFileName);
    if (programFolder.empty())
        return {beside};
    return {beside, besideProgram(programFolder, docFromProgram, kHomePageFileName)};
}

std::string joinedPlaces(const std::vector<std::string>& places) {
    std::string joined;
    for (const std::string& place : places)
        joined += (joined.empty() ? "" : ", ") + place;
    return joined;
}

// The check is passed in, so the order can be tested without files; the search stops at the first
// place that passes.
std::optional<std::string> firstExisting(const std::vector<std::string>& places, const FileExistsCheck& exists) {
    for (const std::string& place : places)
        if (exists(place))
            return place;
    return std::nullopt;
}

std::string chooseWordList(const LookupEnvironment& environment, std::string_view dataFromProgram,
                           const FileExistsCheck& exists) {
    const std::vector<std::string> places = wordListPlaces(environment, dataFromProgram);
    // When no place holds a file, the first place is returned, so the start-up message can name
    // it.
    return firstExisting(places, exists).value_or(places.front());
}

}  // namespace core

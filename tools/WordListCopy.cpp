// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/WordListCopy.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "core/IniFile.h"
#include "core/IniText.h"
#include "core/Text.h"
#include "core/Vocabulary.h"

namespace tools {
namespace {

using FilePointer = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Makes every missing folder of path with mode 0700; empty, or what failed.
std::string makeFolders(const std::filesystem::path& path) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : path) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return systemError("cannot create " + partial.string());
    }
    return {};
}

// What is at path that the game passes over when it looks for a list (it follows links, and a
// folder is no list), or empty when the game would read it.
std::string whatTheGameIgnores(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? "is a folder" : "";
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    return error ? "" : "is a link to " + target.string() + ", which does not exist";
}

}  // namespace

std::string playerCopyOf(std::string list) {
    // A list that is not Windows-1251 is already in a form an editor recognises (UTF-8, or
    // UTF-16 or UTF-32 with a byte order mark); an ASCII list is UTF-8 as it is.
    if (core::decodeWordList(list).encoding != core::FileEncoding::Cp1251)
        return list;
    std::string utf8 = core::cp1251ToUtf8(list);
    // The copy must give the game the very bytes the shipped list gives it: not so when the list
    // holds the one byte that Windows-1251 leaves without a character, nor when the longer UTF-8
    // form is more than the game reads.
    const core::DecodedText readBack = core::decodeWordList(utf8);
    if (readBack.converted.value_or(utf8) != list || utf8.size() > core::IniFile::kMaxFileBytes)
        return list;
    return utf8;
}

namespace {

// Writes the player's copy of the shipped list, read from from, into to, which must not exist yet.
void copyNew(const std::string& from, const std::string& shipped, const std::string& to, CopyOutcome& outcome) {
    using Status = CopyOutcome::Status;
    // "x": created here or not at all, so a file that is there, or appears meanwhile, stays.
    FilePointer out(std::fopen(to.c_str(), "wxb"), &std::fclose);
    if (!out) {
        const int error = errno;
        const std::string ignored = error == EEXIST ? whatTheGameIgnores(to) : "";
        errno = error;
        outcome = {error != EEXIST   ? Status::Failed
                   : ignored.empty() ? Status::AlreadyThere
                                     : Status::IgnoredThere,
                   from, to, ignored.empty() ? systemError("cannot create " + to) : ignored};
        return;
    }
    const std::string copy = playerCopyOf(shipped);
    int writeError = std::fwrite(copy.data(), 1, copy.size(), out.get()) == copy.size() ? 0 : errno;
    // A full disk may show only when the last of the bytes are written, at the close.
    if (std::fclose(out.release()) != 0 && writeError == 0)
        writeError = errno;
    if (writeError == 0) {
        outcome = {Status::Copied, from, to, {}};
        return;
    }
    std::remove(to.c_str());  // no half a list in the player's place
    errno = writeError;
    outcome = {Status::Failed, from, to, systemError("cannot write " + to)};
}

}  // namespace

CopyOutcome copyShippedWordList(const core::LookupEnvironment& environment, std::string_view dataFromProgram) {
    using Status = CopyOutcome::Status;
    const std::optional<std::string> from =
        core::firstExisting(core::shippedWordListPlaces(environment.programFolder, dataFromProgram), core::fileExists);
    const std::optional<std::string> to = core::playerWordList(environment);
    if (!from)
        return {Status::NoShippedList, {}, to.value_or(""), {}};
    if (!to)
        return {Status::NoPlayerFolder, *from, {}, {}};
    // Read as the game reads a list, before anything is made: a pipe, a device or a list larger
    // than the game takes is refused without a byte of it read.
    std::string why;
    const std::optional<std::string> shipped = core::IniFile::readBytes(*from, &why);
    if (!shipped)
        return {Status::Failed, *from, *to, "cannot read " + *from + ": " + why};
    CopyOutcome outcome{Status::Failed, *from, *to, makeFolders(std::filesystem::path(*to).parent_path())};
    if (outcome.why.empty())
        copyNew(*from, *shipped, *to, outcome);
    return outcome;
}

}  // namespace tools

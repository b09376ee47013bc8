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

// Copies the bytes of from into to, which must not exist yet.
void copyNew(const std::string& from, const std::string& to, CopyOutcome& outcome) {
    using Status = CopyOutcome::Status;
    const FilePointer in(std::fopen(from.c_str(), "rb"), &std::fclose);
    if (!in) {
        outcome = {Status::Failed, from, to, systemError("cannot read " + from)};
        return;
    }
    // "x": created here or not at all, so a file that is there, or appears meanwhile, stays.
    FilePointer out(std::fopen(to.c_str(), "wxb"), &std::fclose);
    if (!out) {
        outcome = {errno == EEXIST ? Status::AlreadyThere : Status::Failed, from, to,
                   systemError("cannot create " + to)};
        return;
    }
    char buffer[1 << 16];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
        if (std::fwrite(buffer, 1, read, out.get()) != read)
            break;
    const bool readFailed = std::ferror(in.get()) != 0;
    const bool writeFailed = std::ferror(out.get()) != 0 || std::fclose(out.release()) != 0;
    if (!readFailed && !writeFailed) {
        outcome = {Status::Copied, from, to, {}};
        return;
    }
    std::remove(to.c_str());  // no half a list in the player's place
    outcome = {Status::Failed, from, to, readFailed ? "cannot read " + from : "cannot write " + to};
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
    CopyOutcome outcome{Status::Failed, *from, *to, makeFolders(std::filesystem::path(*to).parent_path())};
    if (outcome.why.empty())
        copyNew(*from, *to, outcome);
    return outcome;
}

}  // namespace tools

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ProgramEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace core {
namespace {

// An unset variable gives nullopt, while a set but empty one gives an empty string, so callers can
// tell the two apart.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

std::string runningProgramFolder() {
    std::error_code error;
    // The error_code overload reports a failure through error instead of throwing, so a missing
    // link yields an empty folder.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

// The environment is read again at each call, so a change to either variable shows in the next
// result.
LookupEnvironment runningEnvironment() { return {runningProgramFolder(), variable("XDG_DATA_HOME"), variable("HOME")}; }

}  // namespace core

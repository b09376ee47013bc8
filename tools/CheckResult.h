// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the check of a word list found.

#include <cstddef>
#include <string>
#include <vector>

#include "core/IniText.h"

namespace tools {

// The problems of a list: every one counted, the first kMaxListed of them spelled out.
struct CheckResult {
    static constexpr std::size_t kMaxListed = 1000;
    std::vector<std::string> lines;  // one a line for the terminal (UTF-8): "section N key K: ..."
    std::size_t total = 0;
    core::FileEncoding encoding = core::FileEncoding::Cp1251;  // what the file was read as
};

}  // namespace tools

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/WordListCheck.h"

#include "tools/WordListChecker.h"

namespace tools {

CheckResult checkWordList(std::string_view fileBytes, const TextWidth& labelWidth) {
    return WordListChecker(fileBytes, labelWidth).run();
}

}  // namespace tools

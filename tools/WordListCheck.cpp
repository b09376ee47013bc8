#include "tools/WordListCheck.h"

#include <algorithm>

#include "core/Layout.h"
#include "tools/WordListChecker.h"

namespace tools {

CheckResult checkWordList(const core::IniFile& file) { return WordListChecker(file).run(); }

bool isButtonLetter(char c) {
    const auto b = static_cast<unsigned char>(c);
    return std::find(core::layout::kLetters.begin(), core::layout::kLetters.end(), b) != core::layout::kLetters.end();
}

}  // namespace tools

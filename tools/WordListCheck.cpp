#include "tools/WordListCheck.h"

#include "tools/WordListChecker.h"

namespace tools {

CheckResult checkWordList(const core::IniFile& file) { return WordListChecker(file).run(); }

}  // namespace tools

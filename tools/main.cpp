// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-words: looks at a word list the way the game reads it, for the people who edit it.

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IniFile.h"
#include "core/Text.h"
#include "core/Vocabulary.h"
#include "tools/CheckResult.h"
#include "tools/WordListCheck.h"

namespace {

constexpr int kOk = 0;
constexpr int kProblems = 1;
constexpr int kFailure = 2;

constexpr char kUsage[] =
    "usage: syrokot-words check FILE\n"
    "       syrokot-words get FILE SECTION KEY\n"
    "       syrokot-words keys FILE SECTION\n"
    "       syrokot-words words FILE [SECTION]\n"
    "\n"
    "  check  list every problem of the word list that affects play;\n"
    "         exit status 0 when it plays as intended, 1 with problems, 2 when it cannot be read\n"
    "  get    the value of KEY in SECTION exactly as the game reads it (Windows-1251 bytes)\n"
    "  keys   the key names of SECTION, one a line, in the same bytes\n"
    "  words  the words of sections 1 to 30 (or of SECTION), one a line, in UTF-8\n"
    "\n"
    "SECTION and KEY are given in UTF-8, as typed in the terminal.\n";

int badArguments(const std::string& why) {
    std::fprintf(stderr, "syrokot-words: %s\n%s", why.c_str(), kUsage);
    return kFailure;
}

// Writes the bytes as they are, and a newline.
void printLine(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fputc('\n', stdout);
}

std::optional<core::IniFile> loadOrSay(const std::string& path) {
    std::string why;
    std::optional<core::IniFile> file = core::IniFile::load(path, &why);
    if (!file)
        std::fprintf(stderr, "syrokot-words: cannot read %s: %s\n", path.c_str(), why.c_str());
    return file;
}

// A name typed in the terminal, as the Windows-1251 bytes the game compares with.
std::optional<std::string> nameArgument(const char* what, std::string_view utf8) {
    if (!core::isValidUtf8(utf8)) {
        badArguments(std::string(what) + " is not valid UTF-8");
        return std::nullopt;
    }
    std::string cp1251 = core::utf8ToCp1251(utf8);
    if (core::cp1251ToUtf8(cp1251) != utf8) {
        badArguments(std::string(what) + " holds a character that Windows-1251 does not have");
        return std::nullopt;
    }
    return cp1251;
}

const char* encodingName(core::FileEncoding encoding) {
    switch (encoding) {
    case core::FileEncoding::Cp1251: return "Windows-1251";
    case core::FileEncoding::Utf8: return "UTF-8";
    case core::FileEncoding::Utf8Bom: return "UTF-8 with a BOM";
    case core::FileEncoding::Utf16LeBom: return "UTF-16LE with a BOM";
    }
    return "?";
}

int checkCommand(const std::string& path) {
    const std::optional<core::IniFile> file = loadOrSay(path);
    if (!file)
        return kFailure;
    const tools::CheckResult problems = tools::checkWordList(*file);
    for (const std::string& line : problems.lines)
        printLine(line);
    if (problems.total > problems.lines.size())
        std::printf("... and %zu more\n", problems.total - problems.lines.size());
    if (problems.total > 0) {
        std::printf("%s: %zu problem%s\n", path.c_str(), problems.total, problems.total == 1 ? "" : "s");
        return kProblems;
    }
    std::printf("%s: plays as intended (%s)\n", path.c_str(), encodingName(file->encoding()));
    return kOk;
}

int getCommand(const std::string& path, std::string_view section, std::string_view key) {
    const std::optional<std::string> s = nameArgument("SECTION", section);
    if (!s)
        return kFailure;
    const std::optional<std::string> k = nameArgument("KEY", key);
    if (!k)
        return kFailure;
    const std::optional<core::IniFile> file = loadOrSay(path);
    if (!file)
        return kFailure;
    printLine(file->readString(*s, *k));
    return kOk;
}

int keysCommand(const std::string& path, std::string_view section) {
    const std::optional<std::string> s = nameArgument("SECTION", section);
    if (!s)
        return kFailure;
    const std::optional<core::IniFile> file = loadOrSay(path);
    if (!file)
        return kFailure;
    for (const std::string& key : file->readKeys(*s))
        printLine(key);
    return kOk;
}

int wordsCommand(const std::string& path, std::optional<std::string_view> section) {
    std::vector<std::string> sections;
    if (section) {
        const std::optional<std::string> s = nameArgument("SECTION", *section);
        if (!s)
            return kFailure;
        sections.push_back(*s);
    } else {
        for (int s = 1; s <= core::kWordSections; ++s)
            sections.push_back(std::to_string(s));
    }
    const std::optional<core::IniFile> file = loadOrSay(path);
    if (!file)
        return kFailure;
    for (const std::string& s : sections)
        for (int k = 1; k <= core::kWordsPerSection; ++k)
            if (const std::string word = file->readString(s, std::to_string(k)); !word.empty())
                printLine(core::cp1251ToUtf8(word));
    return kOk;
}

int run(const std::vector<std::string_view>& args) {
    if (args.empty())
        return badArguments("no command given");
    const std::string_view command = args[0];
    const std::size_t rest = args.size() - 1;
    if (command == "-h" || command == "--help" || command == "help") {
        std::fputs(kUsage, stdout);
        return kOk;
    }
    const auto wrongCount = [&] { return badArguments("wrong number of arguments for " + std::string(command)); };
    if (command == "check")
        return rest == 1 ? checkCommand(std::string(args[1])) : wrongCount();
    if (command == "get")
        return rest == 3 ? getCommand(std::string(args[1]), args[2], args[3]) : wrongCount();
    if (command == "keys")
        return rest == 2 ? keysCommand(std::string(args[1]), args[2]) : wrongCount();
    if (command == "words") {
        if (rest == 1)
            return wordsCommand(std::string(args[1]), std::nullopt);
        return rest == 2 ? wordsCommand(std::string(args[1]), args[2]) : wrongCount();
    }
    return badArguments("unknown command " + std::string(command));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    int status = kFailure;
    try {
        status = run(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "syrokot-words: %s\n", e.what());
        return kFailure;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "syrokot-words: cannot write the output\n");
        return kFailure;
    }
    return status;
}

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-words: looks at a word list the way the game reads it, for the people who edit it, and
// gives a player a list of their own.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Installation.h"
#include "core/FilePlaces.h"
#include "core/IniFile.h"
#include "core/ProgramEnvironment.h"
#include "core/Text.h"
#include "core/Vocabulary.h"
#include "tools/CheckResult.h"
#include "tools/WordListCheck.h"
#include "tools/WordListCopy.h"

namespace {

constexpr int kOk = 0;
constexpr int kProblems = 1;
constexpr int kFailure = 2;

constexpr char kUsage[] =
    "usage: syrokot-words check FILE\n"
    "       syrokot-words get [--utf8] FILE SECTION KEY\n"
    "       syrokot-words keys [--utf8] FILE SECTION\n"
    "       syrokot-words words FILE [SECTION]\n"
    "       syrokot-words copy\n"
    "       syrokot-words COMMAND --help | --help | --version\n"
    "\n"
    "  check  list every problem of the word list that affects play;\n"
    "         exit status 0 when it plays as intended, 1 with problems, 2 when it cannot be read\n"
    "  get    the value of KEY in SECTION exactly as the game reads it (Windows-1251 bytes;\n"
    "         in UTF-8 with --utf8)\n"
    "  keys   the key names of SECTION, one a line, in the same bytes (in UTF-8 with --utf8)\n"
    "  words  the words of sections 1 to 30 (or of SECTION), one a line, in UTF-8\n"
    "  copy   put a copy of the word list the game ships with in the player's own place,\n"
    "         $XDG_DATA_HOME/syrokot/vocabulary.ini (~/.local/share/syrokot/ when unset), to be\n"
    "         edited there; an existing file there is never replaced\n"
    "\n"
    "SECTION and KEY are given in UTF-8, as typed in the terminal. -- ends the options.\n";

// What each command answers to --help.
struct CommandHelp {
    std::string_view command;
    const char* text;
};
constexpr CommandHelp kCommandHelp[] = {
    {"check",
     "usage: syrokot-words check FILE\n"
     "Lists every problem of the word list FILE that affects play, with its section and key.\n"
     "Exit status 0 when it plays as intended, 1 when it has problems, 2 when it cannot be read.\n"},
    {"get",
     "usage: syrokot-words get [--utf8] FILE SECTION KEY\n"
     "Prints the value of KEY in SECTION exactly as the game reads it: in Windows-1251 bytes,\n"
     "or converted to UTF-8 with --utf8. A missing key prints an empty line.\n"},
    {"keys",
     "usage: syrokot-words keys [--utf8] FILE SECTION\n"
     "Prints the key names of SECTION, one a line, in Windows-1251 bytes, or in UTF-8 with --utf8.\n"},
    {"words",
     "usage: syrokot-words words FILE [SECTION]\n"
     "Prints the words of sections 1 to 30, or of SECTION, one a line, in UTF-8.\n"},
    {"copy",
     "usage: syrokot-words copy\n"
     "Copies the word list the game ships with to $XDG_DATA_HOME/syrokot/vocabulary.ini\n"
     "(~/.local/share/syrokot/vocabulary.ini when XDG_DATA_HOME is unset), creating its folder,\n"
     "and says where it put it. The game reads that list before the shipped one, unless a\n"
     "vocabulary.ini lies beside the game. An existing file there is never replaced: then the\n"
     "command changes nothing and ends with status 2.\n"},
};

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

// Writes a value or key name of the file as the game reads it, or converted to UTF-8.
void printName(std::string_view cp1251, bool utf8) {
    printLine(utf8 ? core::cp1251ToUtf8(cp1251) : std::string(cp1251));
}

int getCommand(const std::string& path, std::string_view section, std::string_view key, bool utf8) {
    const std::optional<std::string> s = nameArgument("SECTION", section);
    if (!s)
        return kFailure;
    const std::optional<std::string> k = nameArgument("KEY", key);
    if (!k)
        return kFailure;
    const std::optional<core::IniFile> file = loadOrSay(path);
    if (!file)
        return kFailure;
    printName(file->readString(*s, *k), utf8);
    return kOk;
}

int keysCommand(const std::string& path, std::string_view section, bool utf8) {
    const std::optional<std::string> s = nameArgument("SECTION", section);
    if (!s)
        return kFailure;
    const std::optional<core::IniFile> file = loadOrSay(path);
    if (!file)
        return kFailure;
    for (const std::string& key : file->readKeys(*s))
        printName(key, utf8);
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

int copyCommand() {
    using Status = tools::CopyOutcome::Status;
    const core::LookupEnvironment environment = core::runningEnvironment();
    const tools::CopyOutcome outcome = tools::copyShippedWordList(environment, kDataFromProgram);
    switch (outcome.status) {
    case Status::Copied: std::printf("copied %s to %s\n", outcome.from.c_str(), outcome.to.c_str()); return kOk;
    case Status::AlreadyThere:
        std::fprintf(stderr, "syrokot-words: %s already exists; it is left as it is\n", outcome.to.c_str());
        return kFailure;
    case Status::NoShippedList: {
        const std::string places =
            core::joinedPlaces(core::shippedWordListPlaces(environment.programFolder, kDataFromProgram));
        std::fprintf(stderr, "syrokot-words: no word list to copy in %s\n", places.c_str());
        return kFailure;
    }
    case Status::NoPlayerFolder:
        std::fputs(
            "syrokot-words: neither XDG_DATA_HOME nor HOME names an absolute folder: no place for the "
            "player's word list\n",
            stderr);
        return kFailure;
    case Status::Failed: std::fprintf(stderr, "syrokot-words: %s\n", outcome.why.c_str()); return kFailure;
    }
    return kFailure;
}

// A command's arguments: its options, and its operands in order.
struct CommandArguments {
    std::vector<std::string_view> options;
    std::vector<std::string_view> operands;
    bool has(std::string_view option) const {
        return std::find(options.begin(), options.end(), option) != options.end();
    }
};

// Everything that begins with "-" (but "-" itself) is an option, until "--".
CommandArguments splitArguments(const std::vector<std::string_view>& args) {
    CommandArguments split;
    bool optionsEnded = false;
    for (const std::string_view arg : args) {
        if (!optionsEnded && arg == "--")
            optionsEnded = true;
        else if (!optionsEnded && arg.size() > 1 && arg.front() == '-')
            split.options.push_back(arg);
        else
            split.operands.push_back(arg);
    }
    return split;
}

const char* commandHelp(std::string_view command) {
    for (const CommandHelp& help : kCommandHelp)
        if (help.command == command)
            return help.text;
    return nullptr;
}

// Runs a known command over its arguments, which hold no --help.
int runCommand(std::string_view command, const CommandArguments& arguments) {
    const bool takesUtf8 = command == "get" || command == "keys";
    for (const std::string_view option : arguments.options)
        if (option != "--utf8" || !takesUtf8)
            return badArguments("unknown option " + std::string(option) + " for " + std::string(command));
    const std::vector<std::string_view>& a = arguments.operands;
    const bool utf8 = arguments.has("--utf8");
    const auto wrongCount = [&] { return badArguments("wrong number of arguments for " + std::string(command)); };
    if (command == "check")
        return a.size() == 1 ? checkCommand(std::string(a[0])) : wrongCount();
    if (command == "get")
        return a.size() == 3 ? getCommand(std::string(a[0]), a[1], a[2], utf8) : wrongCount();
    if (command == "keys")
        return a.size() == 2 ? keysCommand(std::string(a[0]), a[1], utf8) : wrongCount();
    if (command == "words") {
        if (a.size() == 1)
            return wordsCommand(std::string(a[0]), std::nullopt);
        return a.size() == 2 ? wordsCommand(std::string(a[0]), a[1]) : wrongCount();
    }
    if (command == "copy")
        return a.empty() ? copyCommand() : wrongCount();
    return badArguments("unknown command " + std::string(command));
}

int run(const std::vector<std::string_view>& args) {
    if (args.empty())
        return badArguments("no command given");
    const std::string_view command = args[0];
    if (command == "-h" || command == "--help" || command == "help") {
        std::fputs(kUsage, stdout);
        return kOk;
    }
    if (command == "--version") {
        std::printf("syrokot-words %s\n", kVersion);
        return kOk;
    }
    const char* help = commandHelp(command);
    if (!help)
        return badArguments("unknown command " + std::string(command));
    const CommandArguments arguments = splitArguments({args.begin() + 1, args.end()});
    if (arguments.has("--help") || arguments.has("-h")) {
        std::fputs(help, stdout);
        return kOk;
    }
    return runCommand(command, arguments);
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

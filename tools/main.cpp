// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-words: looks at a word list the way the game reads it, for the people who edit it, and
// gives a player a list of their own.

#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Installation.h"
#include "core/FilePlaces.h"
#include "core/IniFile.h"
#include "core/ProgramEnvironment.h"
#include "core/TerminalText.h"
#include "core/Text.h"
#include "core/Vocabulary.h"
#include "tools/CheckResult.h"
#include "tools/WordLabelFont.h"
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
    "       syrokot-words COMMAND --help | help [COMMAND] | --help | --version\n"
    "\n"
    "  check  list every problem of the word list that affects play;\n"
    "         exit status 0 when it plays as intended, 1 with problems, 2 when it cannot be read\n"
    "  get    the value of KEY in SECTION exactly as the game reads it (Windows-1251 bytes;\n"
    "         in UTF-8 with --utf8)\n"
    "  keys   the key names of SECTION, one a line, in the same bytes (in UTF-8 with --utf8)\n"
    "  words  the words the game can draw from sections 1 to 30 (or from SECTION), one a line,\n"
    "         in UTF-8\n"
    "  copy   put a copy of the word list the game ships with in the player's own place,\n"
    "         $XDG_DATA_HOME/syrokot/vocabulary.ini (~/.local/share/syrokot/ when unset), to be\n"
    "         edited there; an existing file there is never replaced\n"
    "\n"
    "SECTION and KEY are given in UTF-8, as typed in the terminal. -- ends the options.\n"
    "What is printed shows a control character as its picture (ESC as U+241B), so that a list\n"
    "cannot act on the terminal; only into a pipe or a file are the Windows-1251 bytes of get and\n"
    "keys printed as they are, and on a terminal a byte that is not UTF-8 shows as \\xNN.\n";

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
     "Prints the value of KEY in SECTION exactly as the game reads it: in Windows-1251 bytes\n"
     "(on a terminal with control characters shown as their pictures and other bytes that are\n"
     "not UTF-8 as \\xNN), or converted to UTF-8 with --utf8, control characters shown.\n"
     "A missing key prints an empty line.\n"},
    {"keys",
     "usage: syrokot-words keys [--utf8] FILE SECTION\n"
     "Prints the key names of SECTION, one a line, in Windows-1251 bytes (shown as get shows\n"
     "them on a terminal), or in UTF-8 with --utf8 (control characters shown as their pictures).\n"},
    {"words",
     "usage: syrokot-words words FILE [SECTION]\n"
     "Prints the words the game can draw from sections 1 to 30, or from SECTION, one a line, in\n"
     "UTF-8: the values that check names as taken for no word are left out. A SECTION that the\n"
     "file does not have ends the command with status 2.\n"},
    {"copy",
     "usage: syrokot-words copy\n"
     "Copies the word list the game ships with to $XDG_DATA_HOME/syrokot/vocabulary.ini\n"
     "(~/.local/share/syrokot/vocabulary.ini when XDG_DATA_HOME is unset), creating its folder,\n"
     "and says where it put it. A list in Windows-1251 is copied in UTF-8, as the editors of\n"
     "a Linux desktop open a file, with the same words. The game reads that list before the\n"
     "shipped one, unless a vocabulary.ini lies beside the game. An existing file there is\n"
     "never replaced: then the command changes nothing and ends with status 2.\n"},
};

// A path or a name from the command line or the environment, for a message.
std::string shown(std::string_view text) { return core::visibleText(text); }

// Says what went wrong on stderr; the text is shown with its control characters visible.
void say(const std::string& text) { std::fprintf(stderr, "syrokot-words: %s\n", shown(text).c_str()); }

// A section asked for by name that the file lacks, told apart from an empty one.
int noSuchSection(const std::string& path, std::string_view section) {
    say(path + " has no section " + std::string(section));
    return kFailure;
}

int badArguments(const std::string& why) {
    say(why);
    std::fputs(kUsage, stderr);
    return kFailure;
}

// Writes the bytes as they are, and a newline.
void printLine(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fputc('\n', stdout);
}

// Writes a line of UTF-8 for a person, its control characters shown.
void printShown(std::string_view utf8) { printLine(shown(utf8)); }

std::optional<std::string> readOrSay(const std::string& path) {
    std::string why;
    std::optional<std::string> bytes = core::IniFile::readBytes(path, &why);
    if (!bytes)
        say("cannot read " + path + ": " + why);
    return bytes;
}

// The file read as the game reads it, keeping only the names that keep asks for.
std::optional<core::IniFile> loadOrSay(const std::string& path, const core::IniFile::NameFilter& keep) {
    const std::optional<std::string> bytes = readOrSay(path);
    if (!bytes)
        return std::nullopt;
    return core::IniFile::parse(*bytes, &keep);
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
    case core::FileEncoding::Utf16BeBom: return "UTF-16BE with a BOM";
    case core::FileEncoding::Utf32LeBom: return "UTF-32LE with a BOM";
    case core::FileEncoding::Utf32BeBom: return "UTF-32BE with a BOM";
    }
    return "?";
}

int checkCommand(const std::string& path) {
    const std::optional<std::string> bytes = readOrSay(path);
    if (!bytes)
        return kFailure;
    const tools::WordLabelFont font;
    const tools::CheckResult problems =
        tools::checkWordList(*bytes, [&font](std::string_view text) { return font.widthOf(text); });
    for (const std::string& line : problems.lines)
        printShown(line);
    if (problems.total > problems.lines.size())
        std::printf("... and %zu more\n", problems.total - problems.lines.size());
    if (problems.total > 0) {
        std::printf("%s: %zu problem%s\n", shown(path).c_str(), problems.total, problems.total == 1 ? "" : "s");
        return kProblems;
    }
    std::printf("%s: plays as intended (%s)\n", shown(path).c_str(), encodingName(problems.encoding));
    return kOk;
}

// How get and keys print a value or key name of the file.
enum class NameForm {
    Bytes,       // as the game reads it, for a script behind a pipe or in a file
    ShownBytes,  // the same bytes for a person at a terminal, their control characters shown
    Utf8,        // converted for a person, its control characters shown
};

NameForm nameForm(bool utf8) {
    if (utf8)
        return NameForm::Utf8;
    return isatty(STDOUT_FILENO) == 1 ? NameForm::ShownBytes : NameForm::Bytes;
}

void printName(std::string_view cp1251, NameForm form) {
    switch (form) {
    case NameForm::Bytes: printLine(cp1251); return;
    case NameForm::ShownBytes: printShown(cp1251); return;
    case NameForm::Utf8: printShown(core::cp1251ToUtf8(cp1251)); return;
    }
}

int getCommand(const std::string& path, std::string_view section, std::string_view key, NameForm form) {
    const std::optional<std::string> s = nameArgument("SECTION", section);
    if (!s)
        return kFailure;
    const std::optional<std::string> k = nameArgument("KEY", key);
    if (!k)
        return kFailure;
    const std::optional<core::IniFile> file = loadOrSay(path, {{*s}, {*k}});
    if (!file)
        return kFailure;
    printName(file->readString(*s, *k), form);
    return kOk;
}

int keysCommand(const std::string& path, std::string_view section, NameForm form) {
    const std::optional<std::string> s = nameArgument("SECTION", section);
    if (!s)
        return kFailure;
    const std::optional<std::string> bytes = readOrSay(path);
    if (!bytes)
        return kFailure;
    // Name by name: a list of millions of keys costs no more than its bytes.
    if (!core::IniFile::visitKeys(*bytes, *s, [form](std::string_view key) { printName(key, form); }))
        return noSuchSection(path, section);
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
    // What the game reads to accept the list, and the section asked for.
    core::IniFile::NameFilter names = core::drawnNames();
    names.sections.insert(names.sections.end(), sections.begin(), sections.end());
    const std::optional<core::IniFile> file = loadOrSay(path, names);
    if (!file)
        return kFailure;
    if (const std::string why = core::whyRefused(*file); !why.empty()) {
        say("the game refuses " + path + ": " + why);
        return kFailure;
    }
    if (section && !file->hasSection(sections.front()))
        return noSuchSection(path, *section);
    // The words as the draws see them: what they take for no word is no word here either.
    for (const std::string& s : sections)
        for (int k = 1; k <= core::kWordsPerSection; ++k)
            if (const std::string word = file->readString(s, std::to_string(k)); core::isPlayableWord(word))
                printShown(core::cp1251ToUtf8(word));
    return kOk;
}

// True when the output can take what a command says; else says why.
bool outputIsOpen() {
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    if (flags != -1 && (flags & O_ACCMODE) != O_RDONLY)
        return true;
    say(std::string("cannot write the output: ") + std::strerror(flags == -1 ? errno : EBADF));
    return false;
}

// Says where the list was copied; when the output cannot take it, says so and where on stderr,
// since the copy is made all the same, and ends with 2 as every command whose output is lost.
int reportCopy(const tools::CopyOutcome& outcome) {
    std::printf("copied %s to %s\n", shown(outcome.from).c_str(), shown(outcome.to).c_str());
    if (std::fflush(stdout) == 0)
        return kOk;
    say("copied " + outcome.from + " to " + outcome.to + ", but cannot write the output: " + std::strerror(errno));
    __fpurge(stdout);
    std::clearerr(stdout);
    return kFailure;
}

int copyCommand() {
    using Status = tools::CopyOutcome::Status;
    // A copy that nobody is told of is made only where the output itself has been lost.
    if (!outputIsOpen())
        return kFailure;
    const core::LookupEnvironment environment = core::runningEnvironment();
    const tools::CopyOutcome outcome = tools::copyShippedWordList(environment, kDataFromProgram);
    switch (outcome.status) {
    case Status::Copied: return reportCopy(outcome);
    case Status::AlreadyThere: say(outcome.to + " already exists; it is left as it is"); return kFailure;
    case Status::IgnoredThere:
        say(outcome.to + " " + outcome.why + "; the game passes over it, and it is left as it is: remove it to put " +
            "the list there");
        return kFailure;
    case Status::NoShippedList:
        say("no word list to copy in " +
            core::joinedPlaces(core::shippedWordListPlaces(environment.programFolder, kDataFromProgram)));
        return kFailure;
    case Status::NoPlayerFolder:
        say("neither XDG_DATA_HOME nor HOME names an absolute folder: no place for the player's word list");
        return kFailure;
    case Status::Failed: say(outcome.why); return kFailure;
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
    const NameForm form = nameForm(arguments.has("--utf8"));
    const auto wrongCount = [&] { return badArguments("wrong number of arguments for " + std::string(command)); };
    if (command == "check")
        return a.size() == 1 ? checkCommand(std::string(a[0])) : wrongCount();
    if (command == "get")
        return a.size() == 3 ? getCommand(std::string(a[0]), a[1], a[2], form) : wrongCount();
    if (command == "keys")
        return a.size() == 2 ? keysCommand(std::string(a[0]), a[1], form) : wrongCount();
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
    if (command == "help" && args.size() > 1) {
        const char* help = args.size() == 2 ? commandHelp(args[1]) : nullptr;
        if (!help)
            return badArguments(args.size() == 2 ? "unknown command " + std::string(args[1])
                                                 : "wrong number of arguments for help");
        std::fputs(help, stdout);
        return kOk;
    }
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
        say(e.what());
        return kFailure;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        say(std::string("cannot write the output: ") + std::strerror(errno));
        return kFailure;
    }
    return status;
}

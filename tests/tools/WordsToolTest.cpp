// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-words on small word lists: what check reports, what get and keys print, exit statuses,
// and what a terminal is shown of a hostile list.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/IniFile.h"
#include "tests/core/TestSupport.h"

using testing_support::cp1251;
using testing_support::TempDir;

namespace {

// What one run of a program left behind. The status stays -1 unless the child exited normally, so
// a child ended by a signal such as the alarm or a memory limit leaves -1. out and err hold the
// bytes the child wrote to its standard output and standard error.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads a file whole in binary mode, so "\r\n" line ends and every byte come back unchanged. A
// file that cannot be opened gives an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The environment of this process without the player's data folder: HOME and XDG_DATA_HOME
// only as given ("NAME=value").
std::vector<std::string> environmentWith(const std::vector<std::string>& playerVariables) {
    std::vector<std::string> environment;
    // Walks environ up to its null entry and drops both variables. A test that passes neither, as
    // the no-place test does, therefore leaves the tool with neither.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable = *entry;
        if (!variable.starts_with("HOME=") && !variable.starts_with("XDG_DATA_HOME="))
            environment.emplace_back(variable);
    }
    // The given variables come after the filtered ones. For example, {"HOME=/h"} yields this
    // process's environment without both variables, plus HOME=/h.
    environment.insert(environment.end(), playerVariables.begin(), playerVariables.end());
    return environment;
}

// Runs the program with these arguments (and, when given, this environment, and inChild run in
// the child just before the program starts) and collects its exit status and both outputs.
Result runProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::optional<std::vector<std::string>>& environment = std::nullopt,
                  const std::function<void()>& inChild = {}) {
    // The output files live in a TempDir of their own. It lasts until the function returns, after
    // both files have been read back.
    const TempDir dir;
    const std::string outPath = dir.path("out"), errPath = dir.path("err");
    // execve takes char* arrays, so the strings are only pointed at; they outlive the call because
    // the parent waits for the child. argv[0] is also the path execve runs, and no search is made,
    // so program must be a path.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> variables = environment.value_or(std::vector<std::string>{});
    // Both arrays are built before fork, so the child has nothing to allocate. envp is passed only
    // when environment holds a value, so an empty vector gives the tool no variables at all, while
    // nullopt lets it inherit this process's environment.
    std::vector<char*> envp;
    for (const std::string& variable : variables)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The files are opened in the child, so the parent holds no descriptor to them. Mode 0600
        // keeps them to this user.
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The redirections come before inChild, so inChild can still replace or close descriptor
        // 1. The terminal, /dev/full and closed-output cases rely on this.
        dup2(out, 1);
        dup2(err, 2);
        if (inChild)
            inChild();
        execve(argv[0], argv.data(), environment ? envp.data() : environ);
        // Reached only if execve fails; the caller then sees status 127.
        _exit(127);
    }
    Result result;
    int wstatus = 0;
    // waitpid blocks until the child ends. A failed fork (pid -1) or an end by signal keeps the
    // status at -1, and out and err are still read.
    if (pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
        result.status = WEXITSTATUS(wstatus);
    result.out = readAll(outPath);
    result.err = readAll(errPath);
    return result;
}

// Runs the built tool, at the path the build defines, with this process's environment.
Result runTool(const std::vector<std::string>& args, const std::function<void()>& inChild = {}) {
    return runProgram(SYROKOT_WORDS_PATH, args, std::nullopt, inChild);
}

// Runs the tool with its standard output on a terminal (a pseudo-terminal that passes the bytes
// as they are) and gives what the terminal got as out.
Result runOnTerminal(const std::vector<std::string>& args) {
    termios raw{};
    // cfmakeraw clears output processing. A "\n" the tool writes therefore arrives as "\n", not
    // "\r\n", and the expected strings can hold bare line ends.
    cfmakeraw(&raw);
    int terminal = -1, program = -1;
    // openpty gives the terminal side and the program side. On failure the empty Result, with
    // status -1, fails the caller's status check.
    if (openpty(&terminal, &program, nullptr, &raw, nullptr) != 0)
        return {};
    // The lambda puts the program side on descriptor 1 after runProgram has pointed that
    // descriptor at the out file. The file therefore stays empty, and r.out starts empty before
    // the terminal bytes are appended.
    Result r = runTool(args, [program] { dup2(program, 1); });
    // The program's side is still open here, so what it wrote stays to be read, to the end.
    fcntl(terminal, F_SETFL, O_NONBLOCK);
    // With nonblocking reads, the loop ends at the first read that finds nothing instead of
    // waiting. The tool has already exited by now, so everything it wrote is already waiting to be
    // read.
    char buffer[4096];
    for (ssize_t n = 0; (n = read(terminal, buffer, sizeof buffer)) > 0;)
        r.out.append(buffer, static_cast<std::size_t>(n));
    // Each call opens a fresh pair and closes both sides here.
    close(program);
    close(terminal);
    return r;
}

// True when the text holds a byte that a terminal takes for a control (C0 but the line ends,
// DEL, C1 in UTF-8 or alone).
bool holdsControlBytes(std::string_view text) {
    // Worked cases: "\x1B" and "\r" are flagged, being below 0x20 and not "\n". "\xC2\x9B" is
    // flagged, since 0xC2 is followed by a byte below 0xA0. "\xC2\xA0", a no-break space, is not
    // flagged, and neither is a 0xC2 at the very end, since no byte follows it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b < 0x20 && b != '\n') || b == 0x7F ||
            (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0))
            return true;
    }
    return false;
}

// Splits on "\n" only. A final line end adds no empty line, so "a\nb\n" gives two lines, and an
// "\r" would stay at the end of its line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A word of button letters, different for every section and key: Б, three letters, Б.
std::string wordFor(int s, int k) {
    // index runs from 0 (section 1 key 1) to 1499 (section 30 key 50). Its three base-32 digits
    // fill the middle three letters, so every word differs. Worked example for section 2 key 3:
    // index is 52, and the bytes are 0xC1, 0xC0, 0xC1, 0xD4, 0xC1.
    const int index = (s - 1) * 50 + (k - 1);
    const auto letter = [](int n) { return static_cast<char>(0xC0 + n % 32); };  // А..Я
    return std::string{'\xC1', letter(index / 1024), letter(index / 32), letter(index), '\xC1'};
}

// The lines of a word list as the game is meant to get it, in Windows-1251: the marker, then
// sections 1 to 30 with fifty words each.
std::vector<std::string> wellFormedLines() {
    // The first two lines are the section and the key the tool reports as the marker. Each section
    // adds a header, a comment and fifty keys, 52 lines, so the list has 2 + 30 × 52 = 1562 lines.
    std::vector<std::string> lines{cp1251("[Главное]"), cp1251("Игра -Сырокот-=")};
    for (int s = 1; s <= 30; ++s) {
        lines.push_back("[" + std::to_string(s) + "]");
        lines.push_back(cp1251("; слова для проверки"));
        for (int k = 1; k <= 50; ++k)
            lines.push_back(std::to_string(k) + "=" + wordFor(s, k));
    }
    return lines;
}

// Concatenates text the given number of times; zero or fewer times gives an empty string.
std::string repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// Ends every line, the last one too, with "\r\n", as a Windows file is written.
std::string join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Index of the line "K=..." of section S in wellFormedLines(), and its number in the file.
std::size_t lineOf(int s, int k) { return static_cast<std::size_t>(2 + (s - 1) * 52 + 2 + (k - 1)); }
// lineOf puts key 1 of section 1 at index 2 + 0 + 2 + 0 = 4, after the marker's two lines and the
// section's header and comment. Key 7 of section 3 sits at 2 + 104 + 2 + 6 = 114. lineNumber turns
// an index counted from 0 into a line number counted from 1, so 4 becomes "5".
std::string lineNumber(std::size_t index) { return std::to_string(index + 1); }

// Each encoding of the same list must give status 0, one line naming the encoding the tool
// detected, and nothing on stderr. The UTF-16 and UTF-32 forms are made from the UTF-8 text, with
// the matching byte order mark in front.
TEST(WordsToolCheck, AWellFormedListPlaysAsIntendedInEveryEncoding) {
    const TempDir dir;
    std::vector<std::string> lines = wellFormedLines();
    // Twenty-one letters with their gaps still fit the label; odd first and last characters are shown.
    lines[lineOf(3, 3)] = "3=" + cp1251("А" + repeat("Г", 19) + "А");
    lines[lineOf(3, 4)] = "4=" + cp1251("«ЁЖ»");
    const std::string cp1251 = join(lines);
    // The whole Windows-1251 file is converted, line ends included, so every encoding holds the
    // same lines.
    const std::string utf8 = core::cp1251ToUtf8(cp1251);
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"Windows-1251", cp1251},
        {"UTF-8", utf8},
        {"UTF-16LE with a BOM", "\xFF\xFE" + testing_support::utf16Le(utf8)},
        {"UTF-16BE with a BOM", "\xFE\xFF" + testing_support::encodedAs("UTF-16BE", utf8)},
        {"UTF-32LE with a BOM", std::string("\xFF\xFE\0\0", 4) + testing_support::encodedAs("UTF-32LE", utf8)},
        {"UTF-32BE with a BOM", std::string("\0\0\xFE\xFF", 4) + testing_support::encodedAs("UTF-32BE", utf8)},
    };
    // The same path is rewritten in each pass, so each run checks only the current encoding.
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::string path = dir.write("list.ini", f.bytes);
        const Result r = runTool({"check", path});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, path + ": plays as intended (" + f.name + ")\n");
        EXPECT_EQ(r.err, "");
    }
}

// The line for a word behind a gap of section s: key k is never drawn.
std::string neverDrawn(int s, int k) {
    return "section " + std::to_string(s) + " key " + std::to_string(k) + ": \"" + core::cp1251ToUtf8(wordFor(s, k)) +
           "\" is never drawn: a new round draws keys 1 to 49, and a gap lies before this key";
}

TEST(WordsToolCheck, ReportsEveryKindOfProblemWithItsSectionAndKey) {
    // Each case starts from a fresh well-formed list and applies a single edit. Each expected list
    // therefore names only the problems that edit causes.
    const auto edited = [](auto&& edit) {
        std::vector<std::string> lines = wellFormedLines();
        edit(lines);
        return lines;
    };
    // setWord replaces the line of key k in section s with "k=word". The key stays the same, so
    // only the value changes.
    const auto setWord = [](int s, int k, const std::string& word) {
        return [=](std::vector<std::string>& lines) { lines[lineOf(s, k)] = std::to_string(k) + "=" + word; };
    };
    // A one-byte string holding the NUL character; a "\0" inside a literal would end the C string
    // at once.
    const std::string nul(1, '\0');
    const std::string wideInside = "А" + repeat("Ш", 15) + "А";  // narrow while hidden, wide when shown
    const std::string longThin = "А" + repeat("Г", 20) + "А";
    const std::string cutShort = "А" + repeat("Г", 2046);  // of a value one letter longer
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> expected;  // UTF-8
    } cases[] = {
        {"marker missing",
         edited([](auto& l) { l[1] = "other="; }),
         {"section Главное key Игра -Сырокот-: the marker is missing; the game refuses the file"}},
        {"section missing",
         edited([](auto& l) { l[lineOf(7, 1) - 2] = "[seven]"; }),
         {"section 7: missing; a new round that draws it gets no word"}},
        {"section 1 short of fifty",
         edited([](auto& l) { l.erase(l.begin() + static_cast<long>(lineOf(1, 50))); }),
         {"section 1: only 49 of 50 words; the first word of a run draws any key from 1 to 50",
          "section 1 key 50: no word, but a draw can land here (the first word draws keys 1 to 50)"}},
        {"a gap",
         edited([](auto& l) { l[lineOf(9, 3)] = "3="; }),
         {"section 9 key 3: no word, but a draw can land here (a new round draws keys 1 to 49)",
          "section 9 key 50: \"" + core::cp1251ToUtf8(wordFor(9, 50)) +
              "\" is never drawn: a new round draws keys 1 to 49, and a gap lies before this key"}},
        {"a section without words",
         edited([](auto& l) {
             // The end iterator is one past key 50. All fifty word lines go, and the section's
             // header and comment stay.
             l.erase(l.begin() + static_cast<long>(lineOf(12, 1)), l.begin() + static_cast<long>(lineOf(12, 50)) + 1);
         }),
         {"section 12: no words; a new round that draws it finds only empty text"}},
        // A value that cannot be won is no word to the draws: it leaves a gap as an empty one does.
        {"characters no button guesses",
         edited(setWord(4, 2, cp1251("Ко-Tт"))),
         {"section 4 key 2: \"Ко-Tт\" holds \"о-T\", which no letter button can guess (only the first and "
          "last characters are shown), so the draws take it for no word",
          neverDrawn(4, 50)}},
        {"a NUL inside a word",
         edited(setWord(4, 2, cp1251("К") + nul + cp1251("Т"))),
         {"section 4 key 2: \"К␀Т\" holds \"␀\", which no letter button can guess (only the first and last characters "
          "are shown), so the draws "
          "take it for no word",
          neverDrawn(4, 50)}},
        {"blanks in quotes",
         edited(setWord(4, 2, "\"   \"")),
         {"section 4 key 2: \"   \" is only blanks, so the draws take it for no word", neverDrawn(4, 50)}},
        {"a word shown whole from the start",
         edited(setWord(4, 2, cp1251("ОХ"))),
         {"section 4 key 2: \"ОХ\" shows whole from the start, with no letter to guess, so the draws take it for "
          "no word",
          neverDrawn(4, 50)}},
        {"a word twice",
         edited(setWord(5, 5, wordFor(2, 2))),
         {"section 5 key 5: \"" + core::cp1251ToUtf8(wordFor(2, 2)) + "\" appears twice; first at section 2 key 2"}},
        {"too long for the label",
         edited(setWord(6, 6, cp1251(longThin))),
         {"section 6 key 6: \"" + longThin +
          "\" shows up to 489 px wide with its gaps, more than the 481 px "
          "of the word label"}},
        {"a value cut to 2047 characters",
         edited(setWord(6, 8, cp1251(cutShort + "Б"))),
         {"section 6 key 8: \"" + cutShort + "\" is cut: the value on line " + lineNumber(lineOf(6, 8)) +
              " is longer than 2047 characters, and the game keeps only the first 2047",
          "section 6 key 8: \"" + cutShort +
              "\" shows up to 46017 px wide with its gaps, more than the 481 px of the word label"}},
        {"too wide once its letters show",
         edited(setWord(6, 7, cp1251(wideInside))),
         {"section 6 key 7: \"" + wideInside +
          "\" shows up to 484 px wide with its gaps, more than the 481 px "
          "of the word label"}},
        {"a section twice",
         edited([](auto& l) {
             l.push_back("[3]");
             l.push_back("1=" + wordFor(3, 1));
         }),
         {"section 3: appears again on line " + lineNumber(wellFormedLines().size()) +
          "; the game reads only the first, none of the words after that line"}},
        {"a key twice",
         edited([](auto& l) { l.insert(l.begin() + static_cast<long>(lineOf(8, 50)) + 1, "7=" + cp1251("ЁЖ")); }),
         {"section 8 key 7: defined again on line " + lineNumber(lineOf(8, 50) + 1) + "; only line " +
          lineNumber(lineOf(8, 7)) + " is read, never \"ЁЖ\""}},
        {"a key outside 1 to 50",
         edited([](auto& l) { l.insert(l.begin() + static_cast<long>(lineOf(10, 50)) + 1, "51=" + cp1251("ЁЖ")); }),
         {"section 10 key 51: not a key from 1 to 50, so \"ЁЖ\" on line " + lineNumber(lineOf(10, 50) + 1) +
          " is never drawn"}},
    };
    // A single TempDir holds list.ini, which is rewritten for each case.
    const TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.write("list.ini", join(c.lines));
        const Result r = runTool({"check", path});
        // Status 1 means the list was read and has problems. The last line of stdout is the count,
        // "1 problem" or "N problems", and every line before it must match the expected list in
        // order.
        EXPECT_EQ(r.status, 1);
        std::vector<std::string> lines = splitLines(r.out);
        // An ASSERT stops the case here, so lines.back() is never reached on an empty vector.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), path + ": " + std::to_string(c.expected.size()) +
                                    (c.expected.size() == 1 ? " problem" : " problems"));
        lines.pop_back();
        EXPECT_EQ(lines, c.expected);
    }
}

TEST(WordsToolCheck, ACharacterWithoutAWindows1251FormCannotBeGuessed) {
    const TempDir dir;
    std::vector<std::string> lines = wellFormedLines();
    // A plain "?" goes in first, so that the text after the Windows-1251 to UTF-8 conversion has a
    // mark to find. The three-byte character put in its place has no Windows-1251 form, and the
    // expected report shows it as "?".
    lines[lineOf(4, 3)] = "3=" + cp1251("К") + "?" + cp1251("Т");
    std::string utf8 = core::cp1251ToUtf8(join(lines));
    utf8.replace(utf8.find("3=К?Т"), std::string("3=К?Т").size(), "3=К\xE2\x98\xBAТ");  // a smiling face
    const Result r = runTool({"check", dir.write("list.ini", utf8)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(splitLines(r.out).front(),
              "section 4 key 3: \"К?Т\" holds \"?\", which no letter button can guess (only the first and last "
              "characters are shown), so the draws take it for no word");
}

// Each case puts one value at section 4 key 2 and expects exactly these lines for it, each
// prefixed with the section and key. A value with nothing to report leaves status 0.
TEST(WordsToolCheck, NamesAFirstOrLastCharacterThatAPlayerCannotRead) {
    // The value of section 4 key 2, in Windows-1251; in a UTF-8 list each "@" becomes a character
    // that Windows-1251 does not have. A begins, B ends.
    const struct {
        const char* what;
        std::string value;
        bool utf8;
        std::vector<std::string> expected;
    } cases[] = {
        {"NUL",
         std::string(1, '\0') + cp1251("КОТ"),
         false,
         {"\"␀КОТ\" begins with NUL, which the word label shows as an empty box"}},
        {"a control character",
         cp1251("КОТ") + "\x1B",
         false,
         {"\"КОТ␛\" ends with control character 0x1B, which the word label shows as an empty box"}},
        {"DEL", "\x7F" + cp1251("КОТ"), false, {"\"␡КОТ\" begins with DEL, which the word label shows as nothing"}},
        {"a space in quotes",
         "\" " + cp1251("КОТ\""),
         false,
         {"\" КОТ\" begins with a space, which the word label shows as a blank"}},
        {"a no-break space and a soft hyphen",
         "\xA0" + cp1251("КОТ") + "\xAD",
         false,
         {"\"\xC2\xA0КОТ\xC2\xAD\" begins with a no-break space, which the word label shows as a blank",
          "\"\xC2\xA0КОТ\xC2\xAD\" ends with a soft hyphen, which the word label shows as nothing, or a stray \"-\""}},
        {"the byte Windows-1251 leaves undefined",
         cp1251("КОТ") + "\x98",
         false,
         {"\"КОТ\xEF\xBF\xBD\" ends with byte 0x98, which Windows-1251 leaves undefined, which the word label "
          "shows as \"\xEF\xBF\xBD\""}},
        {"characters Windows-1251 does not have",
         "@" + cp1251("КОТ") + "@",
         true,
         {"\"?КОТ?\" begins with a character that Windows-1251 does not have, which the word label shows as \"?\"",
          "\"?КОТ?\" ends with a character that Windows-1251 does not have, which the word label shows as \"?\""}},
        {"question marks of the list itself", "?" + cp1251("КОТ") + "?", true, {}},
    };
    const TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = wellFormedLines();
        lines[lineOf(4, 2)] = "2=" + c.value;
        std::string file = join(lines);
        // The whole file is converted before the replacement, so each "@" becomes the four-byte
        // UTF-8 character and nothing else changes.
        if (c.utf8) {
            file = core::cp1251ToUtf8(file);
            for (std::size_t at; (at = file.find('@')) != std::string::npos;)
                file.replace(at, 1, "\xF0\x9F\x90\xAD");  // a mouse's face, in UTF-8
        }
        const Result r = runTool({"check", dir.write("list.ini", file)});
        std::vector<std::string> out = splitLines(r.out);
        out.pop_back();  // the summary
        std::vector<std::string> expected;
        for (const std::string& line : c.expected)
            expected.push_back("section 4 key 2: " + line);
        EXPECT_EQ(out, expected);
        // The last case holds real question marks, characters the label shows as written. It
        // reports nothing, and the run succeeds.
        EXPECT_EQ(r.status, expected.empty() ? 0 : 1);
    }
}

TEST(WordsToolCheck, ListsTheFirstThousandProblemsAndCountsTheRest) {
    const TempDir dir;
    std::vector<std::string> lines = wellFormedLines();
    // These 1500 lines follow key 50 of section 30, so all fall in that section, each one
    // redefining key 7: 1500 problems. Output is 1000 problem lines, then "... and 500 more", then
    // the summary, 1002 lines in all, and the summary still counts all 1500.
    for (int i = 0; i < 1500; ++i)
        lines.push_back("7=" + cp1251("ЁЖ"));  // in section 30, each line a second definition of key 7
    const Result r = runTool({"check", dir.write("list.ini", join(lines))});
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> out = splitLines(r.out);
    // An ASSERT, so the indexes below are used only on a vector of 1002 lines.
    ASSERT_EQ(out.size(), 1002u);
    EXPECT_TRUE(out[999].starts_with("section 30 key 7: defined again on line ")) << out[999];
    EXPECT_EQ(out[1000], "... and 500 more");
    EXPECT_TRUE(out[1001].ends_with(": 1500 problems")) << out[1001];
}

// A missing path, a folder and a file one byte over core::IniFile::kMaxFileBytes must each end
// with status 2, an empty stdout, and a stderr message that names the path and then a reason.
TEST(WordsToolCheck, AFileThatCannotBeReadExitsWithTwo) {
    const TempDir dir;
    std::filesystem::create_directory(dir.path("folder"));
    const std::string big = dir.write("big", "");
    // resize_file extends the empty file without writing its bytes, so the oversized file is cheap
    // to make.
    std::filesystem::resize_file(big, core::IniFile::kMaxFileBytes + 1);
    for (const char* name : {"missing", "folder", "big"}) {
        SCOPED_TRACE(name);
        const Result r = runTool({"check", dir.path(name)});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("syrokot-words: cannot read " + dir.path(name) + ": ")) << r.err;
    }
}

// The Windows-1251 list and its UTF-16LE copy must answer alike. Either way, the tool prints
// Windows-1251 bytes unless told otherwise.
TEST(WordsToolGet, PrintsTheValueAsTheGameReadsIt) {
    const TempDir dir;
    // Ёж has spaces round its "=" and a quoted value padded inside and after the quotes. кот
    // appears twice with different words.
    const std::string list = cp1251("[Главное]\nИгра -Сырокот-=\n[Звери]\nЁж = \" ЁЖИК \" \nкот=КОТ\nкот=ПЁС\n");
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"Windows-1251", list},
        {"UTF-16LE", "\xFF\xFE" + testing_support::utf16Le(core::cp1251ToUtf8(list))},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::string path = dir.write("list.ini", f.bytes);
        const struct {
            const char* section;
            const char* key;
            std::string out;
        } cases[] = {
            {"звери", "ёЖ", cp1251(" ЁЖИК ") + "\n"},
            {"Звери", "КОТ", cp1251("КОТ") + "\n"},
            {"Главное", "Игра -Сырокот-", "\n"},
            {"Звери", "нет", "\n"},
        };
        // The cases show several rules. Section and key match whatever their case, ё included. The
        // quotes are dropped, and the spaces inside them kept. The first кот wins over the second.
        // A key with an empty value and an absent key both print an empty line with status 0.
        for (const auto& c : cases) {
            const Result r = runTool({"get", path, c.section, c.key});
            EXPECT_EQ(r.status, 0) << c.key;
            EXPECT_EQ(r.out, c.out) << c.key;
        }
        // keys matches the section given in capitals and lists every key as written, the duplicate
        // кот included, in file order.
        const Result keys = runTool({"keys", path, "ЗВЕРИ"});
        EXPECT_EQ(keys.status, 0);
        EXPECT_EQ(keys.out, cp1251("Ёж\nкот\nкот\n"));
    }
}

TEST(WordsToolGet, PrintsUtf8WhenAsked) {
    const TempDir dir;
    const std::string path = dir.write("list.ini", cp1251("[Звери]\nЁж = \" ЁЖИК \" \nкот=КОТ\n"));
    // --utf8 is accepted before or after the other arguments of get and keys and turns the printed
    // bytes into UTF-8. stderr stays empty.
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"get", "--utf8", path, "звери", "ёЖ"}, " ЁЖИК \n"},
        {{"get", path, "звери", "ёЖ", "--utf8"}, " ЁЖИК \n"},
        {{"keys", "--utf8", path, "Звери"}, "Ёж\nкот\n"},
        {{"get", "--utf8", path, "звери", "нет"}, "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Result r = runTool(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(WordsToolWords, PrintsTheWordsTheGameCanDrawInUtf8) {
    const TempDir dir;
    // What the draws take for no word is none here either: two letters, a hyphen, Latin letters.
    const std::string path = dir.write(
        "list.ini", cp1251("[Главное]\nИгра -Сырокот-=\n[1]\n1=КОТ\n2=AB\n3=ЁЖ\n4=К-Т\n5=ЁЖИК\n51=МЫШЬ\n[2]\n1=СЫР\n"
                           "[31]\n1=ПЁС\n[Звери]\n1=ЛИС\n"));
    // Without a section, words prints the drawable words of sections 1 to 30 only, leaving out
    // [31], [Звери] and key 51 of section 1. Given a section, it prints that one, even a named
    // section outside 1 to 30. The output is UTF-8 without any option.
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"words", path}, "КОТ\nЁЖИК\nСЫР\n"},
        {{"words", path, "1"}, "КОТ\nЁЖИК\n"},
        {{"words", path, "звери"}, "ЛИС\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Result r = runTool(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
    }
    // A section the file lacks is said to be missing, not listed as empty.
    for (const char* command : {"words", "keys"}) {
        SCOPED_TRACE(command);
        // A missing section gives status 2, an empty stdout and a message naming both the file and
        // the section.
        const Result missing = runTool({command, path, "999"});
        EXPECT_EQ(missing.status, 2);
        EXPECT_EQ(missing.out, "");
        EXPECT_EQ(missing.err, "syrokot-words: " + path + " has no section 999\n");
    }
}

TEST(WordsToolWords, AListTheGameRefusesGivesNoWordsButTheReason) {
    const TempDir dir;
    // The reason shared by the first four cases. A Latin C in place of the Cyrillic one, or the
    // marker key without its "=", count the same as no marker.
    const std::string marker = "the marker is missing: section Главное has no key Игра -Сырокот-";
    const struct {
        const char* what;
        std::string list;
        std::string why;
    } cases[] = {
        {"an empty file", "", marker},
        {"no marker", cp1251("[1]\n1=КОТ\n"), marker},
        {"a marker with a Latin C", cp1251("[Главное]\nИгра -") + "C" + cp1251("ырокот-=\n[1]\n1=КОТ\n"), marker},
        {"the marker without its '='", cp1251("[Главное]\nИгра -Сырокот-\n[1]\n1=КОТ\n"), marker},
        {"no word to play", cp1251("[Главное]\nИгра -Сырокот-=\n[1]\n1=КТ\n[31]\n1=КОТ\n"),
         "no section from 1 to 30 holds a word that can be played"},
    };
    // Both words forms, with and without a section, must refuse each list with status 2 and the
    // same reason. In the last case, section 1 holds only a two-letter word, which shows whole,
    // and section 31 lies outside the sections drawn.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.write("list.ini", c.list);
        for (const std::vector<std::string>& args : {std::vector<std::string>{"words", path}, {"words", path, "1"}}) {
            const Result r = runTool(args);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "syrokot-words: the game refuses " + path + ": " + c.why + "\n");
        }
    }
}

TEST(WordsToolOutput, AListCannotActOnTheTerminal) {
    // Retitles the terminal and clears it, when printed as it is.
    const std::string escapes = "\x1B]2;TITLE\x07\x1B[2J";
    const TempDir dir;
    // Key 1 of section 1 is wrapped in control bytes, and key 2 holds the escapes between two
    // letters. A third line uses the escapes themselves as a key, with a word as its value.
    const std::string path = dir.write("list.ini", cp1251("[Главное]\nИгра -Сырокот-=\n[1]\n1=") + "\x1B" +
                                                       cp1251("КОТ") + "\x07\n2=" + cp1251("К") + escapes +
                                                       cp1251("Т") + "\n" + escapes + "=" + cp1251("ПЁС") + "\n");
    const struct {
        std::vector<std::string> args;
        std::string shows;  // a line of what is printed, or a part of it
    } cases[] = {
        {{"check", path}, "section 1 key 1: \"␛КОТ␇\" begins with control character 0x1B"},
        {{"check", path}, "section 1 key 2: \"К␛]2;TITLE␇␛[2JТ\" holds \"␛]2;TILE␇[J\""},
        {{"check", path}, "section 1 key ␛]2;TITLE␇␛[2J: not a key from 1 to 50"},
        {{"words", path}, "␛КОТ␇"},
        {{"get", "--utf8", path, "1", "2"}, "К␛]2;TITLE␇␛[2JТ"},
        {{"keys", "--utf8", path, "1"}, "␛]2;TITLE␇␛[2J"},
        {{"check", dir.path("missing" + escapes)}, "cannot read " + dir.path("missing␛]2;TITLE␇␛[2J")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        const Result r = runTool(c.args);
        // Every run must print control bytes only as their visible pictures, such as ␛ and ␇, and
        // must still show the expected text. In the check line for key 2, each character no button
        // can guess is listed once, in order of first appearance: T, I, L and E from TITLE, with ␛
        // and 2 only the first time.
        EXPECT_FALSE(holdsControlBytes(r.out + r.err)) << r.out << r.err;
        EXPECT_NE((r.out + r.err).find(c.shows), std::string::npos) << r.out << r.err;
    }
    // A script asks for the bytes the game reads, and gets them.
    EXPECT_EQ(runTool({"get", path, "1", "2"}).out, cp1251("К") + escapes + cp1251("Т") + "\n");
    // keys prints the three keys in file order, the third being the escape bytes exactly as
    // written.
    EXPECT_EQ(runTool({"keys", path, "1"}).out, "1\n2\n" + escapes + "\n");
    // A person asks for them at a terminal, and sees them without their acting.
    const struct {
        std::vector<std::string> args;
        std::string shows;
    } onTerminal[] = {
        {{"get", path, "1", "2"}, "\\xca␛]2;TITLE␇␛[2J\\xd2\n"},
        {{"keys", path, "1"}, "1\n2\n␛]2;TITLE␇␛[2J\n"},
        {{"get", "--utf8", path, "1", "2"}, "К␛]2;TITLE␇␛[2JТ\n"},
    };
    // On a terminal, get without --utf8 shows the letters, which are not valid UTF-8, as lowercase
    // \x escapes and the control bytes as pictures. keys and get --utf8 show their text with the
    // control bytes as pictures. With a file as output, the same commands gave the raw bytes
    // above.
    for (const auto& c : onTerminal) {
        SCOPED_TRACE(c.shows);
        const Result r = runOnTerminal(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.shows);
    }
}

TEST(WordsToolOutput, ABigListTakesNoMoreMemoryThanTheGameNeeds) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#else
    // Two million empty keys fit in the 4 MiB a list may hold; each kept as a line of its own
    // took the tool some 250 MB. Qt Gui and the libraries it brings, with which the tool measures
    // the word label's font, take about 70 MB of address space before the tool reads a byte.
    const TempDir dir;
    // Two million "=\n" lines make 4,000,000 bytes, which with the header stay under 4 MiB
    // (4,194,304 bytes).
    const std::string path =
        dir.write("list.ini", cp1251("[Главное]\nИгра -Сырокот-=\n[1]\n1=КОТ\n") + repeat("=\n", 2'000'000));
    // Runs only in the child. 128 << 20 is 134,217,728 bytes of address space, set as both the
    // soft and the hard limit, so the tool cannot raise it again.
    const auto limited = [] {
        const rlimit memory{128 << 20, 128 << 20};
        setrlimit(RLIMIT_AS, &memory);
    };
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"check", path}, 1},
        {{"keys", path, "1"}, 0},
        {{"words", path}, 0},
        {{"get", path, "1", "1"}, 0},
    };
    // check exits with 1, since the list is read but has problems; the other commands exit with 0.
    // None writes to stderr.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const Result r = runTool(c.args, limited);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.err, "");
    }
    // keys prints "1\n" for the word, then an empty line for each empty key: 2 + 2,000,000 bytes.
    EXPECT_EQ(runTool({"keys", path, "1"}, limited).out.size(), 2 + 2'000'000u);
#endif
}

TEST(WordsToolArguments, BadArgumentsAreExplainedOnStderr) {
    const TempDir dir;
    // Every case must end with status 2, an empty stdout and the message on stderr. The section
    // given as raw bytes is not UTF-8. The key is a UTF-8 character with no Windows-1251 form.
    // After "--", "--help" is taken as a file name.
    const std::string path = dir.write("list.ini", "[1]\n1=a\n");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "no command given"},
        {{"frob", path}, "unknown command frob"},
        {{"check"}, "wrong number of arguments for check"},
        {{"check", path, path}, "wrong number of arguments for check"},
        {{"get", path, "1"}, "wrong number of arguments for get"},
        {{"keys", path}, "wrong number of arguments for keys"},
        {{"words", path, "1", "2"}, "wrong number of arguments for words"},
        {{"get", path, "\xCA\xCE\xD2", "1"}, "SECTION is not valid UTF-8"},
        {{"get", path, "1", "\xE6\x97\xA5"}, "KEY holds a character that Windows-1251 does not have"},
        {{"keys", dir.path("missing"), "1"}, "cannot read"},
        {{"get", "--frob", path, "1", "1"}, "unknown option --frob for get"},
        {{"check", "--utf8", path}, "unknown option --utf8 for check"},
        {{"words", "--utf8", path}, "unknown option --utf8 for words"},
        {{"copy", path}, "wrong number of arguments for copy"},
        {{"check", "--", "--help"}, "cannot read --help"},
        {{"help", "frob"}, "unknown command frob"},
        {{"help", "check", "get"}, "wrong number of arguments for help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Result r = runTool(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(WordsToolArguments, EveryCommandAnswersHelpAndTheToolItsVersion) {
    const struct {
        std::vector<std::string> args;
        std::string firstLine;
    } cases[] = {
        {{"--help"}, "usage: syrokot-words check FILE"},
        {{"check", "--help"}, "usage: syrokot-words check FILE"},
        {{"check", "missing.ini", "-h"}, "usage: syrokot-words check FILE"},
        {{"get", "--utf8", "--help"}, "usage: syrokot-words get [--utf8] FILE SECTION KEY"},
        {{"keys", "--help"}, "usage: syrokot-words keys [--utf8] FILE SECTION"},
        {{"words", "--help"}, "usage: syrokot-words words FILE [SECTION]"},
        {{"copy", "--help"}, "usage: syrokot-words copy"},
        {{"help", "check"}, "usage: syrokot-words check FILE"},
        {{"help", "words"}, "usage: syrokot-words words FILE [SECTION]"},
        {{"--version"}, "syrokot-words " SYROKOT_VERSION},
    };
    // Help is found anywhere among the arguments, even after a file name or an option, and prints
    // the usage of the command it follows, with status 0 and nothing on stderr. --version prints
    // the tool's name and the version the build defines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const Result r = runTool(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(splitLines(r.out).at(0), c.firstLine);
        EXPECT_EQ(r.err, "");
    }
}

// The tool installed under a prefix of its own, with or without a shipped list and a list beside it.
struct InstalledTool {
    // Members are initialized in declaration order, so dir exists before the three paths are made
    // from it.
    TempDir dir;
    // The tool is copied into prefix/games. The tests expect it to look for the shipped list in
    // prefix/share/syrokot and then beside itself, the order the no-list message gives.
    std::string tool = dir.path("prefix/games/syrokot-words");
    std::string shipped = dir.path("prefix/share/syrokot/vocabulary.ini");
    std::string beside = dir.path("prefix/games/vocabulary.ini");

    // withShipped false leaves no shipped list, so the only list copy can take is one beside the
    // tool.
    explicit InstalledTool(bool withShipped = true) {
        std::filesystem::create_directories(dir.path("prefix/games"));
        std::filesystem::copy_file(SYROKOT_WORDS_PATH, tool);
        if (withShipped) {
            std::filesystem::create_directories(dir.path("prefix/share/syrokot"));
            // A minimal list: the marker only, in Windows-1251.
            dir.write("prefix/share/syrokot/vocabulary.ini", cp1251("[Главное]\nИгра -Сырокот-=\n"));
        }
    }
    // Runs the copy command with HOME and XDG_DATA_HOME set from playerVariables alone.
    Result copy(const std::vector<std::string>& playerVariables, const std::function<void()>& inChild = {}) const {
        return runProgram(tool, {"copy"}, environmentWith(playerVariables), inChild);
    }
};

TEST(WordsToolCopy, PutsTheShippedListInThePlayersPlaceAndSaysWhere) {
    const InstalledTool installed;
    // data/deeper does not exist yet, so the tool must make data, data/deeper and
    // data/deeper/syrokot, each of which must end up with owner_all, mode 0700.
    const std::string data = installed.dir.path("data/deeper");
    const std::string own = data + "/syrokot/vocabulary.ini";
    const Result r = installed.copy({"XDG_DATA_HOME=" + data, "HOME=" + installed.dir.path("home")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "copied " + installed.shipped + " to " + own + "\n");
    EXPECT_EQ(r.err, "");
    // In UTF-8, as the editors of a Linux desktop open a file.
    EXPECT_EQ(readAll(own), "[Главное]\nИгра -Сырокот-=\n");
    // The folders it had to make are the player's alone.
    for (const std::string& folder : {installed.dir.path("data"), data, data + "/syrokot"})
        EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all) << folder;

    // Without XDG_DATA_HOME the place is under HOME.
    const Result underHome = installed.copy({"HOME=" + installed.dir.path("home")});
    // This copy goes to another place, so nothing there blocks it.
    EXPECT_EQ(underHome.status, 0) << underHome.err;
    EXPECT_EQ(readAll(installed.dir.path("home/.local/share/syrokot/vocabulary.ini")), "[Главное]\nИгра -Сырокот-=\n");
}

// The player's copy is UTF-8 wherever the game reads that to the same words as the shipped list,
// and the shipped list's own bytes wherever it would not or the list is no Windows-1251.
TEST(WordsToolCopy, WritesTheListInUtf8WhereTheGameReadsItTheSame) {
    // The "\r\n" line ends here show whether the copy keeps line ends as the shipped list has
    // them.
    const std::string marker = "[Главное]\r\nИгра -Сырокот-=\r\n[1]\r\n";
    // Each line is 18 bytes in Windows-1251 and 32 in UTF-8, where each Ж takes two bytes. So
    // 170,000 lines make 3,060,000 bytes, under 4 MiB, but 5,440,000 once converted, which is over
    // it, so that copy stays as the shipped bytes.
    const std::string largeWords = repeat("1=" + cp1251("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖ") + "\r\n", 170'000);
    const struct {
        const char* what;
        std::string shipped;
        std::optional<std::string> utf8;  // the copy, when it is not the shipped bytes
    } cases[] = {
        {"Windows-1251, its line ends kept", cp1251(marker + "1=ЁЖИК\r\n"), marker + "1=ЁЖИК\r\n"},
        {"Windows-1251 with the punctuation of the code page", cp1251(marker + "; «ёлка» — №1…\n"),
         marker + "; «ёлка» — №1…\n"},
        {"Windows-1251 with the byte that is no character", cp1251(marker + "1=КОТ") + "\x98\r\n", std::nullopt},
        {"Windows-1251 whose UTF-8 is more than the game reads", cp1251(marker) + largeWords, std::nullopt},
        {"Windows-1251 that starts as a UTF-16 mark does, read as UTF-16", cp1251("яю[1]\n1=КОТ\n"), std::nullopt},
        {"ASCII", "[1]\n1=cat\n", std::nullopt},
        {"UTF-8", marker, std::nullopt},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + marker, std::nullopt},
        {"UTF-16 with its mark", "\xFF\xFE" + testing_support::utf16Le(marker), std::nullopt},
    };
    // Each case gets its own installation and data folder, so a copy from one case never blocks
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const InstalledTool installed;
        // Overwrites the marker-only list the constructor wrote.
        installed.dir.write("prefix/share/syrokot/vocabulary.ini", c.shipped);
        const std::string own = installed.dir.path("data/syrokot/vocabulary.ini");
        const Result r = installed.copy({"XDG_DATA_HOME=" + installed.dir.path("data")});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string copy = readAll(own);
        // utf8 holds the expected converted copy; nullopt means the copy must equal the shipped
        // bytes.
        EXPECT_EQ(copy, c.utf8.value_or(c.shipped));
        // The game reads the same sections and keys, value for value, from either.
        const auto entries = [](const std::string& bytes) {
            std::vector<std::string> all;
            // Parsed with the game's reader, so the comparison is of what the game sees, not of
            // bytes.
            const core::IniFile parsed = core::IniFile::parse(bytes);
            for (const core::IniFile::Section& section : parsed.allSections())
                for (const core::IniFile::Entry& entry : section.entries)
                    all.push_back(section.name + "/" + entry.name + "=" + entry.value);
            return all;
        };
        EXPECT_EQ(entries(copy), entries(c.shipped));
    }
}

TEST(WordsToolCopy, NeverReplacesWhatIsInThePlayersPlace) {
    const InstalledTool installed;
    const std::string data = installed.dir.path("data");
    std::filesystem::create_directories(data + "/syrokot");
    // The cases run in order and share this place: the link case removes this file, and the folder
    // case removes that link.
    const std::string own = installed.dir.write("data/syrokot/vocabulary.ini", "my own words");
    // Appended to the messages for the link and the folder.
    const std::string leftAlone =
        "; the game passes over it, and it is left as it is: remove it to put the list there\n";
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::string message;
    } cases[] = {
        {"a list", [] {}, own + " already exists; it is left as it is\n"},
        {"a link to nowhere, which must not be followed",
         [&] {
             std::filesystem::remove(own);
             std::filesystem::create_symlink(installed.dir.path("elsewhere"), own);
         },
         own + " is a link to " + installed.dir.path("elsewhere") + ", which does not exist" + leftAlone},
        {"a folder",
         [&] {
             std::filesystem::remove(own);
             std::filesystem::create_directory(own);
         },
         own + " is a folder" + leftAlone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        // Each case must give status 2, nothing on stdout, and the reason on stderr.
        const Result r = installed.copy({"XDG_DATA_HOME=" + data});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "syrokot-words: " + c.message);
    }
    // The dangling link was not followed, since no file appeared at its target.
    EXPECT_FALSE(std::filesystem::exists(installed.dir.path("elsewhere")));
}

TEST(WordsToolCopy, SaysWhatBecameOfTheCopyWhenTheOutputOrTheDiskFails) {
    // The returned lambda opens the path in the child and puts it on descriptor 1, over
    // runProgram's own redirection.
    const auto stdoutTo = [](const char* path) { return [=] { dup2(open(path, O_WRONLY), 1); }; };
    const struct {
        const char* what;
        std::function<void()> inChild;
        int status;
        bool copied;
        std::string message;  // the start of stderr, after the places
    } cases[] = {
        {"the output closed", [] { close(1); }, 2, false, "cannot write the output: Bad file descriptor"},
        {"the output full", stdoutTo("/dev/full"), 2, true,
         "copied SHIPPED to OWN, but cannot write the output: No space left on device"},
        {"the disk full",
         [] {
             // The list is larger than the files this process may write, its messages are not.
             std::signal(SIGXFSZ, SIG_IGN);
             // The soft and hard limits are both 4096 bytes. With SIGXFSZ ignored, a write past
             // the limit fails with "File too large" instead of ending the process.
             const rlimit size{4096, 4096};
             setrlimit(RLIMIT_FSIZE, &size);
         },
         2, false, "cannot write OWN: File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const InstalledTool installed;
        // 1000 markers of 26 bytes each make a 26,000-byte list, far over the 4096-byte limit of
        // the disk-full case.
        installed.dir.write("prefix/share/syrokot/vocabulary.ini",
                            repeat(cp1251("[Главное]\nИгра -Сырокот-=\n"), 1000));
        const std::string own = installed.dir.path("data/syrokot/vocabulary.ini");
        std::string message = c.message;
        // Replaces the first SHIPPED and the first OWN in the expected message with the real paths
        // before comparing.
        for (const auto& [name, place] : {std::pair{"SHIPPED", installed.shipped}, std::pair{"OWN", own}})
            if (const std::size_t at = message.find(name); at != std::string::npos)
                message.replace(at, std::string_view(name).size(), place);
        const Result r = installed.copy({"XDG_DATA_HOME=" + installed.dir.path("data")}, c.inChild);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, "syrokot-words: " + message + "\n");
        // The player's list must exist only where the copy succeeded and only the report of it
        // failed.
        EXPECT_EQ(std::filesystem::exists(own), c.copied);
    }
}

TEST(WordsToolCopy, TakesTheListBesideItWithoutAnInstalledOne) {
    // No shipped list, and at first no list beside the tool either.
    const InstalledTool installed(false);
    const std::string data = installed.dir.path("data");
    const Result none = installed.copy({"XDG_DATA_HOME=" + data});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, "syrokot-words: no word list to copy in " + installed.shipped + ", " + installed.beside + "\n");
    // The data folder is not made while there is nothing to copy.
    EXPECT_FALSE(std::filesystem::exists(data));

    // This list has no marker, and copy still takes it.
    installed.dir.write("prefix/games/vocabulary.ini", "[1]\n1=" + cp1251("КОТ") + "\n");
    const Result r = installed.copy({"XDG_DATA_HOME=" + data});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "copied " + installed.beside + " to " + data + "/syrokot/vocabulary.ini\n");
}

// The shipped list is read as the game reads one: what the game refuses to read is not copied,
// and neither hangs the tool nor fills its memory.
TEST(WordsToolCopy, RefusesWhatTheGameRefusesToRead) {
    const struct {
        const char* what;
        std::function<void(const std::string& beside)> make;
        std::string why;
    } cases[] = {
        {"a pipe, which no one writes", [](const std::string& beside) { ASSERT_EQ(mkfifo(beside.c_str(), 0600), 0); },
         "is not a regular file"},
        {"a link to a device that never ends",
         [](const std::string& beside) { std::filesystem::create_symlink("/dev/zero", beside); },
         "is not a regular file"},
        {"a list larger than the game reads",
         [](const std::string& beside) { std::ofstream(beside) << std::string(core::IniFile::kMaxFileBytes + 1, ';'); },
         "is larger than 4 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const InstalledTool installed(false);
        // make puts the odd file where the list beside the tool goes. With no shipped list, that
        // is the file copy reads.
        c.make(installed.beside);
        const std::string data = installed.dir.path("data");
        // A hang ends at the alarm, a read of the whole device at the memory limit: either fails the
        // status below.
        const Result r = installed.copy({"XDG_DATA_HOME=" + data}, [] {
#if !defined(__SANITIZE_ADDRESS__)  // AddressSanitizer maps far more than the limit for itself
            // 100 << 20 is 104,857,600 bytes of data segment.
            const rlimit memory{100 << 20, 100 << 20};
            setrlimit(RLIMIT_DATA, &memory);
#endif
            // SIGALRM ends the child after 60 seconds if it still hangs, and that end by signal
            // leaves status -1.
            alarm(60);
        });
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "syrokot-words: cannot read " + installed.beside + ": " + c.why + "\n");
        // A refused read must leave the data folder unmade.
        EXPECT_FALSE(std::filesystem::exists(data));
    }
}

TEST(WordsToolCopy, ExplainsWhereThereIsNoPlaceForTheList) {
    const InstalledTool installed;
    // An empty regular file, given as XDG_DATA_HOME, so no syrokot folder can be made under it.
    const std::string file = installed.dir.write("a-file", "");
    const struct {
        std::vector<std::string> variables;
        std::string message;
    } cases[] = {
        {{}, "neither XDG_DATA_HOME nor HOME names an absolute folder"},
        {{"XDG_DATA_HOME=data", "HOME=home"}, "neither XDG_DATA_HOME nor HOME names an absolute folder"},
        {{"XDG_DATA_HOME=" + file}, "cannot create " + file + "/syrokot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // With no variables, and with relative ones, the tool finds no absolute folder. Each case
        // must give status 2, an empty stdout and a message that starts as given.
        const Result r = installed.copy(c.variables);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("syrokot-words: " + c.message)) << r.err;
    }
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry: the input bytes are a word list. They are read with and without the draws'
// filter and in other encodings, converted between the code pages, drawn from (the draws scripted
// by the same bytes), and each drawn word is played to its end, also by a whole game reading the
// bytes from a file; the word-list tool checks them, and nothing it prints for a person may act on
// a terminal. Every broken promise of the core's headers aborts with a message, so that
// libFuzzer keeps the input.

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/IniFile.h"
#include "core/Layout.h"
#include "core/Round.h"
#include "core/TerminalText.h"
#include "core/Text.h"
#include "core/Vocabulary.h"
#include "fuzz/InputDraws.h"
#include "fuzz/WordTable.h"
#include "tools/WordListCheck.h"

namespace {

using core::IniFile;

using core::kMaxValueBytes;
constexpr int kDrawsPerKind = 3;  // first and new words drawn on each reading of the file

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "word-list fuzzer: %s\n", what);
    std::abort();
}

void check(bool ok, const char* what) {
    if (!ok)
        fail(what);
}

// The value of every entry is cut to the reader's limit, and the line numbers go forward.
void checkEntries(const IniFile& file) {
    int lastSectionLine = 0;
    for (const IniFile::Section& section : file.allSections()) {
        check(section.line > lastSectionLine, "section lines do not go forward");
        lastSectionLine = section.line;
        int lastLine = section.line;
        for (const IniFile::Entry& entry : section.entries) {
            check(entry.value.size() <= kMaxValueBytes, "a value is longer than 2047 bytes");
            check(entry.hasEquals || entry.value.empty(), "a line without '=' has a value");
            check(entry.line > lastLine, "entry lines do not go forward");
            lastLine = entry.line;
        }
    }
    // Repeated names are dropped: no two reachable sections are the same name (the first few
    // compared, so that a file of thousands of sections stays fast).
    const std::vector<IniFile::Section>& sections = file.allSections();
    const std::size_t compared = std::min<std::size_t>(sections.size(), 40);
    for (std::size_t i = 0; i < compared; ++i)
        for (std::size_t j = i + 1; j < compared; ++j)
            check(!core::namesEqual(sections[i].name, sections[j].name), "a section is listed twice");
}

bool sameSections(const IniFile& a, const IniFile& b) {
    const std::vector<IniFile::Section>& x = a.allSections();
    const std::vector<IniFile::Section>& y = b.allSections();
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].name != y[i].name || x[i].line != y[i].line || x[i].entries.size() != y[i].entries.size())
            return false;
        for (std::size_t j = 0; j < x[i].entries.size(); ++j) {
            const IniFile::Entry& e = x[i].entries[j];
            const IniFile::Entry& f = y[i].entries[j];
            if (e.name != f.name || e.value != f.value || e.hasEquals != f.hasEquals || e.line != f.line)
                return false;
        }
    }
    return true;
}

// glibc's own conversion of well-formed text, as a second opinion on the core's: nothing when
// the bytes are not well-formed in `from` (or the result has no form in `to`).
std::optional<std::string> glibcConvert(const char* to, const char* from, std::string_view bytes) {
    // One descriptor for each conversion, opened once (opening is slow next to a short line) and
    // kept for the life of the process, never destroyed before the leak check at its end.
    struct Open {
        std::string to, from;
        iconv_t cd;
    };
    static auto* const opened = new std::vector<Open>;
    const auto same = [&](const Open& o) { return o.to == to && o.from == from; };
    auto it = std::find_if(opened->begin(), opened->end(), same);
    if (it == opened->end()) {
        const iconv_t made = iconv_open(to, from);
        if (made == reinterpret_cast<iconv_t>(-1))
            fail("iconv cannot convert");
        it = opened->insert(opened->end(), Open{to, from, made});
    }
    const iconv_t cd = it->cd;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // the initial state, whatever the last text left
    // iconv's interface takes non-const input pointers but never writes through them.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::string converted;
    std::array<char, 4096> buffer{};
    bool ok = true;
    while (ok && inLeft > 0) {
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        ok = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) || errno == E2BIG;
        converted.append(buffer.data(), buffer.size() - outLeft);
    }
    return ok ? std::optional<std::string>(std::move(converted)) : std::nullopt;
}

// The capital of every Windows-1251 letter that has one there, by glibc's case mapping rather
// than the core's: a name spelt in capitals must find what it names.
const std::array<char, 256>& capitals() {
    static const std::array<char, 256> table = [] {
        if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr)
            fail("the C.UTF-8 locale is missing");
        std::array<char, 256> capital{};
        for (std::size_t b = 0; b < capital.size(); ++b) {
            capital[b] = static_cast<char>(b);
            const std::optional<std::string> wide = glibcConvert("UTF-32LE", "CP1251", std::string(1, capital[b]));
            if (!wide || wide->size() != 4)
                continue;  // the one byte without a character
            std::uint32_t cp = 0;
            for (std::size_t i = 4; i-- > 0;)
                cp = cp << 8 | static_cast<unsigned char>((*wide)[i]);
            const auto upper = static_cast<std::uint32_t>(std::towupper(static_cast<std::wint_t>(cp)));
            std::string upperWide;
            for (unsigned shift = 0; shift < 32; shift += 8)
                upperWide += static_cast<char>(upper >> shift & 0xFF);
            const std::optional<std::string> back = glibcConvert("CP1251", "UTF-32LE", upperWide);
            if (upper != cp && back && back->size() == 1)
                capital[b] = back->front();
        }
        return capital;
    }();
    return table;
}

std::string inCapitals(std::string_view name) {
    std::string s(name);
    for (char& c : s)
        c = capitals()[static_cast<unsigned char>(c)];
    return s;
}

// Names find what they name in capitals and with blanks around them (the first few sections and
// keys of the file asked).
void checkSpellings(const IniFile& file) {
    const std::vector<IniFile::Section>& sections = file.allSections();
    for (std::size_t i = 0; i < sections.size() && i < 8; ++i) {
        const IniFile::Section& section = sections[i];
        const std::string capital = " " + inCapitals(section.name) + "\t";
        check(core::namesEqual(section.name, inCapitals(section.name)), "a section name differs from its capitals");
        check(file.hasSection(capital), "a section is not found by its name in capitals");
        for (std::size_t j = 0; j < section.entries.size() && j < 4; ++j) {
            const std::string& key = section.entries[j].name;
            check(core::namesEqual(key, inCapitals(key)), "a key name differs from its capitals");
            check(file.readString(capital, "\t" + inCapitals(key) + " ") == file.readString(section.name, key),
                  "a key reads differently by its name in capitals");
        }
    }
}

// The names every draw looks up.
const IniFile::NameFilter& drawnNames() {
    static const IniFile::NameFilter names = [] {
        IniFile::NameFilter filter{{core::kMarkerSection}, {core::kMarkerKey}};
        for (int s = 1; s <= core::kWordSections; ++s)
            filter.sections.push_back(std::to_string(s));
        for (int k = 1; k <= core::kWordsPerSection; ++k)
            filter.keys.push_back(std::to_string(k));
        return filter;
    }();
    return names;
}

// A handful of them, to look up in both readings (the draws look up the rest): the marker, the
// first and last sections and keys, and their names spelt with blanks and in small letters.
const IniFile::NameFilter& someDrawnNames() {
    static const IniFile::NameFilter names{
        {core::kMarkerSection, "\xE3\xEB\xE0\xE2\xED\xEE\xE5", "1", " 2\t", "30"},                  // "главное"
        {core::kMarkerKey, "\xE8\xE3\xF0\xE0 -\xF1\xFB\xF0\xEE\xEA\xEE\xF2-", "1", "2 ", "\t50"}};  // "игра -сырокот-"
    return names;
}

// A filter of names taken from the file itself: its first sections and their first keys, with
// case and blanks changed, as a hand-edited list would spell them.
IniFile::NameFilter namesOfFile(const IniFile& file) {
    const auto respell = [](const std::string& name) { return " " + inCapitals(name) + "\t"; };
    IniFile::NameFilter filter;
    for (const IniFile::Section& section : file.allSections()) {
        if (filter.sections.size() == 4)
            break;
        filter.sections.push_back(respell(section.name));
        for (std::size_t i = 0; i < section.entries.size() && i < 3; ++i)
            filter.keys.push_back(respell(section.entries[i].name));
    }
    return filter;
}

// Reading only some names must not change what they give: asked for the names in `ask`.
void checkFilter(std::string_view bytes, const IniFile& full, const IniFile::NameFilter& keep,
                 const IniFile::NameFilter& ask) {
    const IniFile kept = IniFile::parse(bytes, &keep);
    checkEntries(kept);
    check(kept.encoding() == full.encoding(), "the filter changes the encoding");
    for (const std::string& section : ask.sections) {
        check(kept.hasSection(section) == full.hasSection(section), "the filter changes hasSection");
        for (const std::string& key : ask.keys)
            check(kept.readString(section, key) == full.readString(section, key), "the filter changes readString");
    }
}

// UTF-16LE of well-formed UTF-8 (the core has no such conversion: the game never writes UTF-16).
std::string utf8ToUtf16Le(std::string_view utf8) {
    std::string out;
    const auto unit = [&out](std::uint32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t cp = n == 1 ? lead : lead & (0x7FU >> n);
        for (std::size_t j = 1; j < n; ++j)
            cp = cp << 6 | (static_cast<unsigned char>(utf8[i + j]) & 0x3FU);
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
        i += n;
    }
    return out;
}

// Every reading of one text gives the same entries, whichever encoding it was saved in.
void checkEncodings(std::string_view bytes) {
    // The one byte without a character reads back as '?' from the other encodings.
    std::string asCp1251(bytes);
    for (char& c : asCp1251)
        if (c == '\x98')
            c = '?';
    const IniFile original = IniFile::parse(asCp1251);
    if (original.encoding() != core::FileEncoding::Cp1251)
        return;  // these bytes do not read as Windows-1251: they have no other encoding to compare
    const std::string utf8 = core::cp1251ToUtf8(bytes);
    const IniFile plain = IniFile::parse(utf8);
    const IniFile withBom = IniFile::parse("\xEF\xBB\xBF" + utf8);
    const IniFile utf16 = IniFile::parse("\xFF\xFE" + utf8ToUtf16Le(utf8));
    check(withBom.encoding() == core::FileEncoding::Utf8Bom, "a UTF-8 BOM is not seen");
    check(sameSections(original, plain), "the list reads differently from UTF-8");
    check(sameSections(original, withBom), "the list reads differently from UTF-8 with a BOM");
    // A text that begins with NUL begins in UTF-16LE with FF FE 00 00, the UTF-32LE marker, and
    // may read as either; no word list begins so.
    if (!utf8.starts_with('\0')) {
        check(utf16.encoding() == core::FileEncoding::Utf16LeBom, "a UTF-16LE BOM is not seen");
        check(sameSections(original, utf16), "the list reads differently from UTF-16LE");
    }
    // The other encodings with a BOM, made by glibc from the UTF-8.
    const struct {
        const char* name;
        std::string_view bom;
        core::FileEncoding encoding;
    } others[] = {
        {"UTF-16BE", std::string_view("\xFE\xFF", 2), core::FileEncoding::Utf16BeBom},
        {"UTF-32LE", std::string_view("\xFF\xFE\0\0", 4), core::FileEncoding::Utf32LeBom},
        {"UTF-32BE", std::string_view("\0\0\xFE\xFF", 4), core::FileEncoding::Utf32BeBom},
    };
    for (const auto& other : others) {
        const std::optional<std::string> encoded = glibcConvert(other.name, "UTF-8", utf8);
        check(encoded.has_value(), "glibc cannot encode the UTF-8 of a list");
        const IniFile read = IniFile::parse(std::string(other.bom) + *encoded);
        // An empty UTF-32LE list is its marker alone, the same four bytes as a UTF-16LE list of one
        // NUL; the reader takes them for the latter, and both hold no entries.
        const bool ambiguous = encoded->empty() && other.encoding == core::FileEncoding::Utf32LeBom;
        check(read.encoding() == (ambiguous ? core::FileEncoding::Utf16LeBom : other.encoding), "a BOM is not seen");
        check(sameSections(original, read), "the list reads differently from UTF-16BE or UTF-32");
    }
}

// True when the text holds a byte that a terminal takes for a control: C0, DEL, C1 as UTF-8, or
// a byte that is not UTF-8 (which a terminal of another encoding may take for C1).
bool holdsControlBytes(std::string_view text) {
    if (!core::isValidUtf8(text))
        return true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F || (b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0))
            return true;
    }
    return false;
}

// What the word-list tool prints for a person: its check of the list, the words and the key
// names in UTF-8. The key names it lists one by one are those of the key list.
void checkTool(std::string_view bytes, const IniFile& full) {
    // The harness has no fonts: a width by the byte stands in for the label's font.
    const auto labelWidth = [](std::string_view text) { return 15.0 * static_cast<double>(text.size()); };
    for (const std::string& line : tools::checkWordList(bytes, labelWidth).lines)
        check(!holdsControlBytes(line), "the check prints a control byte");
    const std::vector<IniFile::Section>& sections = full.allSections();
    for (std::size_t i = 0; i < sections.size() && i < 4; ++i) {
        std::vector<std::string> visited;
        const bool found =
            IniFile::visitKeys(bytes, sections[i].name, [&](std::string_view key) { visited.emplace_back(key); });
        check(found, "a visit of the keys misses a section the parse has");
        check(visited == full.readKeys(sections[i].name), "a visit of the keys differs from the key list");
        for (const std::string& key : visited)
            check(!holdsControlBytes(core::visibleText(core::cp1251ToUtf8(key))), "a key name shows a control byte");
        for (const IniFile::Entry& entry : sections[i].entries)
            check(!holdsControlBytes(core::visibleText(core::cp1251ToUtf8(entry.value))),
                  "a value shows a control byte");
    }
    check(!holdsControlBytes(core::visibleText(bytes)), "the text of the file shows a control byte");
}

void checkConversions(std::string_view bytes) {
    // Line by line too, so that one malformed line does not hide what the others hold.
    check(core::isValidUtf8(bytes) == glibcConvert("UTF-32LE", "UTF-8", bytes).has_value(),
          "isValidUtf8 disagrees with glibc");
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        const std::string_view line = bytes.substr(start, end - start);
        check(core::isValidUtf8(line) == glibcConvert("UTF-32LE", "UTF-8", line).has_value(),
              "isValidUtf8 disagrees with glibc");
        start = end + 1;
    }
    const std::string utf8 = core::cp1251ToUtf8(bytes);
    check(core::isValidUtf8(utf8), "cp1251ToUtf8 gives invalid UTF-8");
    // Every byte but 0x98 is a character of its own and comes back unchanged.
    std::string back = core::utf8ToCp1251(utf8);
    std::string expected(bytes);
    for (char& c : expected)
        if (c == '\x98')
            c = '?';
    check(back == expected, "Windows-1251 does not come back from UTF-8");

    const std::string fromUtf8 = core::utf8ToCp1251(bytes);
    if (core::isValidUtf8(bytes))
        check(fromUtf8.size() <= bytes.size(), "utf8ToCp1251 of valid UTF-8 grows");
    check(core::isValidUtf8(core::cp1251ToUtf8(fromUtf8)), "cp1251ToUtf8 of utf8ToCp1251 is invalid UTF-8");

    // UTF-16 and UTF-32 in both byte orders: at most a byte a unit (and one for a unit cut short),
    // and well-formed text gives what the same text gives from UTF-8.
    struct Wide {
        const char* name;
        std::size_t unitBytes;
        std::string (*convert)(std::string_view, core::ByteOrder, char);
        core::ByteOrder order;
    };
    static constexpr Wide kWide[] = {
        {"UTF-16LE", 2, core::utf16ToCp1251, core::ByteOrder::Little},
        {"UTF-16BE", 2, core::utf16ToCp1251, core::ByteOrder::Big},
        {"UTF-32LE", 4, core::utf32ToCp1251, core::ByteOrder::Little},
        {"UTF-32BE", 4, core::utf32ToCp1251, core::ByteOrder::Big},
    };
    for (const Wide& wide : kWide) {
        const std::string fromWide = wide.convert(bytes, wide.order, '?');
        check(fromWide.size() <= (bytes.size() + wide.unitBytes - 1) / wide.unitBytes,
              "a wide conversion gives more than a byte a unit");
        check(core::isValidUtf8(core::cp1251ToUtf8(fromWide)), "cp1251ToUtf8 of a wide conversion is invalid UTF-8");
        if (const std::optional<std::string> utf8Text = glibcConvert("UTF-8", wide.name, bytes))
            check(fromWide == core::utf8ToCp1251(*utf8Text), "UTF-16/32 and UTF-8 of one text convert differently");
    }
}

bool contains(std::string_view word, char letter) { return word.find(letter) != std::string_view::npos; }

// A round of word played with every key letter, in keyboard order.
void playRound(const std::string& word) {
    core::Round round(word);
    const std::string display = round.displayText();
    if (word.size() >= 2) {
        std::string start(1, word.front());
        for (std::size_t i = 2; i < word.size(); ++i)
            start += core::kGapText;
        start += word.back();
        check(display == start, "a round does not start with its first and last letters shown");
    } else {
        check(display == word, "a round of a short word does not show it");
    }
    check(round.isWordComplete() == (word.size() <= 2), "a word is complete before any guess");
    check(!core::isPlayableWord(word) || !round.isWordComplete(), "a playable word has no letter to guess");

    int hits = 0;
    for (const unsigned char key : core::layout::kLetters) {
        const char letter = static_cast<char>(key);
        check(core::layout::isKeyLetter(letter), "a keyboard letter is not a key letter");
        const bool hit = round.reveal(letter);
        check(hit == contains(word, letter), "reveal disagrees with the word");
        if (hit) {
            ++hits;
            continue;
        }
        const int before = round.misses();
        const bool lost = round.recordMiss();
        check(lost == (before == core::kMaxMisses - 1), "the round is lost on another miss than the sixth");
        check(round.misses() <= core::kMaxMisses, "more than six misses counted");
    }
    const int expectedMisses = std::min(core::kMaxMisses, static_cast<int>(core::layout::kLetters.size()) - hits);
    check(round.misses() == expectedMisses, "the misses are miscounted");
    if (core::isPlayableWord(word)) {
        check(round.isWordComplete(), "a playable word is not complete after every key letter");
        check(round.displayText() == word, "a complete word does not show in full");
        // Won: the word's own letters alone show it, without a miss.
        core::Round won(word);
        std::array<bool, 256> guessed{};
        for (std::size_t i = 1; i + 1 < word.size(); ++i) {
            const auto letter = static_cast<unsigned char>(word[i]);
            if (!guessed[letter])
                check(won.reveal(word[i]), "a letter of the word is not in it");
            guessed[letter] = true;
        }
        check(won.isWordComplete() && won.misses() == 0, "guessing the word's letters does not win");
    }
}

// A draw gives a playable word or none, and the word the table gives; the words are played later,
// each once.
void checkDrawn(const std::string& drawn, const std::string& expected, const char* what,
                std::vector<std::string>& drawnWords) {
    check(drawn.empty() || core::isPlayableWord(drawn), "a draw gives an unplayable word");
    check(drawn.size() <= kMaxValueBytes, "a drawn word is longer than 2047 bytes");
    if (drawn != expected)
        fail(what);
    if (!drawn.empty())
        drawnWords.push_back(drawn);
}

// The draws over one reading of the file, against the table of the full reading. The fallback
// can look up every word of the file, so it is drawn once, and only when asked: on the reading
// the game draws from.
void checkDraws(const IniFile& file, const fuzz::WordTable& table, std::string_view script, bool withFallback,
                std::vector<std::string>& drawnWords) {
    testing_support::ScriptedRandom rng = fuzz::inputDraws(script);
    testing_support::ScriptedRandom reference = fuzz::inputDraws(script);
    const auto sameDraws = [&] { check(rng.draws() == reference.draws(), "a draw takes a wrong number of values"); };
    for (int i = 0; i < kDrawsPerKind; ++i) {
        const int r = rng.next();
        reference.next();
        checkDrawn(core::firstWord(file, r), table.firstWord(r), "firstWord gives another word", drawnWords);

        const int s = rng.next();
        reference.next();
        checkDrawn(core::pickNewWord(file, s, rng), table.pickNewWord(s, reference), "pickNewWord gives another word",
                   drawnWords);
        sameDraws();
    }
    if (!withFallback)
        return;
    const int section = rng.next() % core::kWordSections + 1;
    reference.next();
    const std::string fallback = core::fallbackWord(file, section, rng);
    checkDrawn(fallback, table.fallbackWord(section, reference), "fallbackWord gives another word", drawnWords);
    sameDraws();
    check(fallback.empty() == !table.hasWords(), "fallbackWord is empty while the list has a word");
}

// A file whose name stays valid while the fuzzer runs, and which leaves nothing behind however the
// run ends: it is removed as soon as it is made, and named through this process's descriptor.
int scratchDescriptor() {
    static const int fd = [] {
        std::error_code error;
        std::string name = (std::filesystem::temp_directory_path(error) / "syrokot-fuzz-XXXXXX").string();
        const int made = mkstemp(name.data());
        if (made < 0)
            fail("cannot make a scratch file");
        unlink(name.c_str());
        return made;
    }();
    return fd;
}

std::string writeScratch(std::string_view bytes) {
    const int fd = scratchDescriptor();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        fail("cannot write the scratch file");
    return "/proc/self/fd/" + std::to_string(fd);
}

// A round of the game played out: a bite of cheese first, then every key letter, then the bite
// that finds the word guessed, unless six misses came first and lost the round.
void playGameRound(core::Game& game) {
    check(game.round().misses() == 0 && game.round().bitesEaten() == 0, "a new round is not fresh");
    const std::optional<core::CheeseBite> first = game.eatCheese();
    check(first && first->piecesEaten == 1 && !first->wordGuessed, "a word is guessed before any letter");
    int losses = 0;
    for (const unsigned char key : core::layout::kLetters)
        if (game.guess(static_cast<char>(key)) == core::Guess::Loss)
            ++losses;
    const bool lost = game.round().misses() == core::kMaxMisses;
    check(losses == (lost ? 1 : 0), "a round is lost other than once");
    check(game.round().isOver() == lost, "a round goes on after its sixth miss");
    const std::optional<core::CheeseBite> last = game.eatCheese();
    if (lost) {
        check(!last, "the mouse eats in a lost round");
        return;
    }
    check(last && last->piecesEaten == 2 && last->wordGuessed, "the cheese run does not end a guessed round");
    check(game.round().bitesEaten() == 0, "the cheese is not whole after a guessed word");
}

// True for about one input in four, the same each time for the same input: a new round of a list
// without words looks up every key of every section, too slow to do for every input.
bool everyFew(std::string_view bytes) {
    std::uint32_t hash = 2166136261U;  // FNV-1a
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return hash % 4 == 0;
}

// A game of the file: its first word, then (for some inputs) new rounds while the file changes
// under it (the same bytes, their first half, nothing at all), every round played out.
void checkGame(std::string_view bytes, const IniFile& drawn, const fuzz::WordTable& table, std::string_view script) {
    core::Game game(std::make_unique<testing_support::ScriptedRandom>(fuzz::inputDraws(script)), writeScratch(bytes));
    testing_support::ScriptedRandom reference = fuzz::inputDraws(script);

    using Status = core::FirstWordResult::Status;
    const Status status = game.start();
    std::string word = table.firstWord(reference.next());
    if (word.empty())
        word = table.fallbackWord(1, reference);
    const Status expected = !core::hasMarker(drawn) ? Status::MarkerMissing
                            : word.empty()          ? Status::NoWords
                                                    : Status::Ok;
    check(status == expected, "the game starts with another status");
    if (status != Status::Ok) {
        check(game.round().secretWord().empty(), "a game that cannot start has a word");
        return;
    }
    check(game.round().secretWord() == word, "the game starts with another word");
    playGameRound(game);
    if (!everyFew(bytes))
        return;

    for (const std::string_view version : {bytes, bytes.substr(0, bytes.size() / 2), std::string_view()}) {
        const fuzz::WordTable words = version.size() == bytes.size() ? table : fuzz::WordTable(IniFile::parse(version));
        writeScratch(version);
        game.newRound();
        const int s = reference.next() % core::kWordSections;
        std::string next = words.pickNewWord(s, reference);
        if (next.empty())
            next = words.fallbackWord(s + 1, reference);
        if (!next.empty())
            word = next;  // a list without words keeps the word of the round before
        check(game.round().secretWord() == word, "a new round has another word");
        playGameRound(game);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    checkConversions(bytes);

    const IniFile full = IniFile::parse(bytes);
    checkEntries(full);
    checkSpellings(full);
    checkEncodings(bytes);
    checkTool(bytes, full);
    checkFilter(bytes, full, drawnNames(), someDrawnNames());
    const IniFile::NameFilter ownNames = namesOfFile(full);
    checkFilter(bytes, full, ownNames, ownNames);

    const IniFile drawn = IniFile::parse(bytes, &drawnNames());
    check(core::hasMarker(drawn) == core::hasMarker(full), "the filter changes the marker");
    const fuzz::WordTable table(full);
    std::vector<std::string> words;
    checkDraws(full, table, bytes, false, words);
    checkDraws(drawn, table, bytes, true, words);
    checkGame(bytes, drawn, table, bytes);

    // A round of each drawn word, and of whatever the first key holds, playable or not.
    words.push_back(table.value(1, 1));
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    for (const std::string& word : words)
        playRound(word);
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word list reader: the lookup rules of the Windows profile functions, and the encodings
// a word list may be saved in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IniFile.h"
#include "tests/core/TestSupport.h"

using core::FileEncoding;
using core::IniFile;
using testing_support::cp1251;

namespace {

// One lookup rule and the small file that shows it. The file, the names asked for and the expected
// value are all converted to Windows-1251 before use, so each comparison is made in the bytes that
// readString returns.
struct LookupCase {
    const char* rule;
    std::string file;  // UTF-8 here, saved as Windows-1251
    std::string section;
    std::string key;
    std::string expected;
};

TEST(IniFileLookup, FollowsTheProfileRules) {
    // At 3000 bytes this value is over the 2047-byte cut. The "quotes go before the cut" case
    // wraps exactValue in quotes, making 2049 bytes; the whole value comes back only if the quotes
    // are dropped first, leaving exactly 2047.
    const std::string longValue(3000, 'A');
    const std::string exactValue(2047, 'B');
    const std::vector<LookupCase> cases = {
        {"a lone CR ends a line", "[s]\rk=v\rj=w", "s", "j", "w"},
        {"a run of CR and LF is one line end", "[s]\r\n\r\n\nk=v\n\r\nj=w\r\n", "s", "k", "v"},
        {"blanks around a line are trimmed", " \t[ s ] \v\r\n \f k = v \t\v\f\r\n", "s", "k", "v"},
        {"blanks inside a value are kept", "[s]\nk = a  b \n", "s", "k", "a  b"},
        {"text after ] is ignored", "[s] trailing ]text\nk=v\n", "s", "k", "v"},
        {"a header without ] still opens its section", "[ s \nk=v\n", "s", "k", "v"},
        {"a line splits at the first =", "[s]\nk=a=b\n", "s", "k", "a=b"},
        {"a name is trimmed on the right", "[s]\nk \t=v\n", "s", "k", "v"},
        {"a line without = has no value", "[s]\nk\n", "s", "k", ""},
        {"a line without = is the first of its name", "[s]\nk\nk=v\n", "s", "k", ""},
        {"a name beginning with ; cannot be looked up", "[s]\n;k=v\n", "s", ";k", ""},
        {"# is an ordinary character", "[s]\n#k=v\n", "s", "#k", "v"},
        {"there are no inline comments", "[s]\nk=v ;c\n", "s", "k", "v ;c"},
        {"a missing key gives the empty default", "[s]\nk=v\n", "s", "j", ""},
        {"a missing section gives the empty default", "[s]\nk=v\n", "t", "k", ""},
        {"lines before the first header belong to no section", "k=v\n[s]\n", "", "k", ""},
        {"section names ignore case", "[Главное]\nk=v\n", "гЛАВНОЕ", "k", "v"},
        {"key names ignore case", "[s]\nИгра -Сырокот-=v\n", "s", "иГРА -сЫРОКОТ-", "v"},
        {"Ё and ё are one letter in names", "[Ёж]\nЁлка=v\n", "ёЖ", "ёЛКА", "v"},
        {"Е and Ё are different letters in names", "[s]\nЕлка=v\n", "s", "Ёлка", ""},
        {"Latin names ignore case", "[Abc]\nKey=v\n", "aBC", "KEY", "v"},
        {"only the first section of a name is read", "[s]\nk=1\n[S]\nk=2\nj=3\n", "s", "j", ""},
        {"the first section of a name keeps its value", "[s]\nk=1\n[S]\nk=2\n", "s", "k", "1"},
        {"the first key of a name wins", "[s]\nk=1\nK=2\n", "s", "k", "1"},
        {"double quotes around a value are dropped", "[s]\nk=\" v \"\n", "s", "k", " v "},
        {"single quotes around a value are dropped", "[s]\nk='v'\n", "s", "k", "v"},
        {"two quotes make an empty value", "[s]\nk=\"\"\n", "s", "k", ""},
        {"a lone quote stays", "[s]\nk=\"\n", "s", "k", "\""},
        {"different quotes stay", "[s]\nk=\"v'\n", "s", "k", "\"v'"},
        {"a quote only at the start stays", "[s]\nk=\"v\n", "s", "k", "\"v"},
        {"a value longer than 2047 bytes is cut", "[s]\nk=" + longValue + "\n", "s", "k", longValue.substr(0, 2047)},
        {"a value of 2047 bytes stays whole", "[s]\nk=" + exactValue + "\n", "s", "k", exactValue},
        {"quotes go before the cut", "[s]\nk=\"" + exactValue + "\"\n", "s", "k", exactValue},
        {"an empty section name is a name", "[]\nk=v\n", "", "k", "v"},
        {"Cyrillic values come back as Windows-1251", "[1]\n1=КОТ\n", "1", "1", "КОТ"},
        {"blanks around the names asked for do not count", "[s]\nk=v\n", " \ts ", "\vk\f ", "v"},
        {"blanks inside a name asked for do", "[s]\nk j=v\n", "s", "k  j", ""},
        {"a name asked for with ; after blanks cannot be looked up", "[s]\n;k=v\n", "s", " ;k", ""},
    };
    // A missing section or key reads as the empty string. So a case whose expected value is empty
    // also shows that the name was not found, as in the ";k" and "Е/Ё" cases.
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const IniFile ini = IniFile::parse(cp1251(c.file));
        EXPECT_EQ(ini.readString(cp1251(c.section), cp1251(c.key)), cp1251(c.expected));
        // Every rule holds as well when the reader keeps only the names looked up.
        const IniFile::NameFilter keep{{cp1251(c.section)}, {cp1251(c.key)}};
        // The filter holds the names exactly as asked for, blanks and case included. So for the "
        // \ts " case it must still keep [s], trimming and folding as the lookup does.
        EXPECT_EQ(IniFile::parse(cp1251(c.file), &keep).readString(cp1251(c.section), cp1251(c.key)),
                  cp1251(c.expected));
    }
}

// "S" and "t " match [s] and [T] by case folding and trimming. [u] is not in the filter and is
// dropped. The last [s] repeats a kept name, so it is dropped too, and a filtered parse reports no
// repeats.
TEST(IniFileFilter, KeepsTheFirstLinesOfItsNamesOnly) {
    const IniFile::NameFilter keep{{"S", "t "}, {"K", "j"}};
    const IniFile ini = IniFile::parse("[s]\nk=1\nx=2\nK=3\nj\nj=4\n[u]\nk=5\n[T]\nk=6\n[s]\nj=7\n", &keep);
    ASSERT_EQ(ini.allSections().size(), 2u);
    // x=2 is dropped because x is not a kept name, and K=3 because it is a later line of k.
    ASSERT_EQ(ini.allSections()[0].entries.size(), 3u);  // k=1, the bare j and j=4
    EXPECT_EQ(ini.readString("s", "k"), "1");
    // The bare j is the first line of its name, so j reads empty even though j=4 follows.
    EXPECT_EQ(ini.readString("s", "j"), "");
    EXPECT_EQ(ini.readString("s", "x"), "");
    EXPECT_FALSE(ini.hasSection("u"));
    EXPECT_EQ(ini.readString("t", "k"), "6");
    EXPECT_TRUE(ini.repeatedSections().empty());
    // A name first without '=' still lists when a later line gives it one.
    EXPECT_EQ(ini.readKeys("s"), (std::vector<std::string>{"k", "j"}));
}

// Names keep their own case, so b and B are both listed. "=5" gives the empty name and " #x" is
// trimmed to "#x". ";hidden" and the line without '=' are left out, and "S" finds [s] by folding.
TEST(IniFileKeys, ListsEveryNameWithEqualsInFileOrder) {
    const IniFile ini = IniFile::parse(cp1251("[s]\nb=1\nnovalue\n;hidden=2\na=3\nB=4\n=5\n #x=6\n[t]\nz=1\n"));
    EXPECT_EQ(ini.readKeys("S"), (std::vector<std::string>{"b", "a", "B", "", "#x"}));
    EXPECT_TRUE(ini.readKeys("missing").empty());
}

// visitKeys reads the raw text with no parsed IniFile between. It must visit the same names as
// readKeys and report the same existence. " s\t" is trimmed, the repeated [S] adds no c, and "ёЖ"
// finds [Ёж], whose one key is the empty name.
TEST(IniFileKeys, AVisitGivesTheKeyListNameByName) {
    const std::string file = cp1251("[s]\nb=1\nnovalue\n;hidden=2\na=3\n[t]\nz=1\n[S]\nc=4\n[Ёж]\n=5\n");
    const IniFile ini = IniFile::parse(file);
    for (const char* section : {"S", " s\t", "t", "ёЖ", "missing"}) {
        SCOPED_TRACE(section);
        std::vector<std::string> visited;
        const bool found =
            IniFile::visitKeys(file, cp1251(section), [&](std::string_view name) { visited.emplace_back(name); });
        EXPECT_EQ(visited, ini.readKeys(cp1251(section)));
        EXPECT_EQ(found, ini.hasSection(cp1251(section)));
    }
}

TEST(IniFileKeys, RepeatedSectionAddsNoKeys) {
    const IniFile ini = IniFile::parse("[s]\na=1\n[x]\n[S]\nb=2\n");
    EXPECT_EQ(ini.readKeys("s"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"s", "x"}));
    ASSERT_EQ(ini.repeatedSections().size(), 1u);
    EXPECT_EQ(ini.repeatedSections()[0].name, "S");
    EXPECT_EQ(ini.repeatedSections()[0].line, 4);
    EXPECT_TRUE(ini.hasSection("X"));
    EXPECT_FALSE(ini.hasSection("y"));
}

// Each CRLF, lone CR or lone LF ends one line. Counting that way: "; top" 1, [s] 2, blank 3, a=1
// 4, b 5 (after the lone CR), blank 6, c=2 7. Comment and blank lines are not entries.
TEST(IniFileEntries, KeepLinesAsAnEditorNumbersThem) {
    const IniFile ini = IniFile::parse("; top\r\n[s]\r\n\r\na=1\rb\n\nc=2\n");
    ASSERT_EQ(ini.allSections().size(), 1u);
    const IniFile::Section& s = ini.allSections()[0];
    EXPECT_EQ(s.line, 2);
    ASSERT_EQ(s.entries.size(), 3u);
    EXPECT_EQ(s.entries[0].line, 4);
    EXPECT_EQ(s.entries[1].line, 5);
    EXPECT_FALSE(s.entries[1].hasEquals);
    EXPECT_EQ(s.entries[2].line, 7);
}

// Folding pairs each capital Windows-1251 letter with its small form. Е and Ё stay different
// letters, « and » are no pair, and digits compare as text, so "1" is not "01".
TEST(NamesEqual, FoldsTheCaseOfEveryWindows1251Letter) {
    struct Pair {
        const char* a;
        const char* b;
        bool equal;
    };
    const Pair pairs[] = {
        {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдежзийклмнопрстуфхцчшщъыьэюя", true},
        {"Ё", "ё", true},
        {"Е", "Ё", false},
        {"е", "ё", false},
        {"ҐЄІЇЎЈЅЂЃЉЊЌЋЏ", "ґєіїўјѕђѓљњќћџ", true},
        {"ABCXYZ", "abcxyz", true},
        {"«", "»", false},
        {"1", "01", false},
        {"кот", "кит", false},
        {"", "", true},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.a) + " / " + p.b);
        EXPECT_EQ(core::namesEqual(cp1251(p.a), cp1251(p.b)), p.equal);
    }
}

// The same little word list in each encoding the reader accepts.
TEST(IniFileEncoding, EveryEncodingReadsAsWindows1251) {
    // The words sit in [1], and the [Главное] header checks that the Cyrillic section and key
    // names also come back in Windows-1251.
    const std::string utf8 = "[Главное]\r\nИгра -Сырокот-=\r\n[1]\r\n1=ЁЖИК\r\n2=КОТ\r\n";
    // utf16Le writes no BOM, so the FF FE mark is put in front by hand; the other marks are added
    // the same way.
    const std::string utf16 = "\xFF\xFE" + testing_support::utf16Le(utf8);
    using testing_support::encodedAs;
    struct Saved {
        const char* name;
        std::string bytes;
        FileEncoding encoding;
    };
    const Saved files[] = {
        {"Windows-1251", cp1251(utf8), FileEncoding::Cp1251},
        {"UTF-8", utf8, FileEncoding::Utf8},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + utf8, FileEncoding::Utf8Bom},
        {"UTF-16LE with BOM", utf16, FileEncoding::Utf16LeBom},
        {"UTF-16BE with BOM", "\xFE\xFF" + encodedAs("UTF-16BE", utf8), FileEncoding::Utf16BeBom},
        {"UTF-32LE with BOM", std::string("\xFF\xFE\0\0", 4) + encodedAs("UTF-32LE", utf8), FileEncoding::Utf32LeBom},
        {"UTF-32BE with BOM", std::string("\0\0\xFE\xFF", 4) + encodedAs("UTF-32BE", utf8), FileEncoding::Utf32BeBom},
        // UTF-16LE whose first character is a NUL begins as UTF-32LE does, and stays UTF-16LE.
        {"UTF-16LE beginning with a NUL", "\xFF\xFE" + testing_support::utf16Le(std::string(1, '\0') + "\r\n" + utf8),
         FileEncoding::Utf16LeBom},
    };
    for (const Saved& f : files) {
        SCOPED_TRACE(f.name);
        // Every saved form must read back as the same Windows-1251 bytes. Conversion is therefore
        // done by parse, before any lookup.
        const IniFile ini = IniFile::parse(f.bytes);
        EXPECT_EQ(ini.encoding(), f.encoding);
        EXPECT_EQ(ini.readString("1", "1"), cp1251("ЁЖИК"));
        EXPECT_EQ(ini.readString("1", "2"), cp1251("КОТ"));
        EXPECT_EQ(ini.readKeys(cp1251("главное")), (std::vector<std::string>{cp1251("Игра -Сырокот-")}));
    }
}

TEST(IniFileEncoding, AUtf16LeMarkBeforeOneNulIsNotUtf32) {
    // FF FE 00 00 is the UTF-32LE marker with nothing after it, or a UTF-16LE list of one NUL, as
    // Windows writes one: it is the list.
    EXPECT_EQ(IniFile::parse(std::string_view("\xFF\xFE\0\0", 4)).encoding(), FileEncoding::Utf16LeBom);
    // Once a whole four-byte unit follows the mark, here '[' as 5B 00 00 00, the same opening
    // reads as UTF-32LE.
    EXPECT_EQ(IniFile::parse(std::string_view("\xFF\xFE\0\0[\0\0\0", 8)).encoding(), FileEncoding::Utf32LeBom);
}

TEST(IniFileEncoding, AsciiAndInvalidUtf8AreWindows1251) {
    // Plain ASCII, which is also valid UTF-8, is still reported as Cp1251.
    EXPECT_EQ(IniFile::parse("[s]\nk=v\n").encoding(), FileEncoding::Cp1251);
    // "ПЁС" in Windows-1251 is not UTF-8; neither is a UTF-8 file with one stray byte.
    const IniFile cp = IniFile::parse("[s]\nk=\xCF\xA8\xD1\n");
    EXPECT_EQ(cp.encoding(), FileEncoding::Cp1251);
    EXPECT_EQ(cp.readString("s", "k"), cp1251("ПЁС"));
    // The UTF-8 letters are followed by a lone FF. With that one invalid byte the whole file
    // counts as Cp1251, and the value comes back byte for byte, unconverted.
    const IniFile mixed = IniFile::parse("[s]\nk=\xD0\x9A\xD0\x9E\xD0\xA2\xFF\n");
    EXPECT_EQ(mixed.encoding(), FileEncoding::Cp1251);
    EXPECT_EQ(mixed.readString("s", "k"), "\xD0\x9A\xD0\x9E\xD0\xA2\xFF");
}

TEST(IniFileEncoding, CharactersWithoutAWindows1251FormBecomeQuestionMarks) {
    // U+263A has no Windows-1251 form; in UTF-16 a lone surrogate and an odd last byte are broken.
    EXPECT_EQ(IniFile::parse("[s]\nk=К\xE2\x98\xBAТ\n").readString("s", "k"), cp1251("К?Т"));
    // Even with a BOM, C3 followed by 'z' is a broken sequence. Only that byte becomes '?', and
    // 'z' survives.
    EXPECT_EQ(IniFile::parse("\xEF\xBB\xBF[s]\nk=a\xC3z\n").readString("s", "k"), "a?z");
    const std::string utf16 = testing_support::literalBytes("\xFF\xFE[\0s\0]\0\n\0k\0=\0a\0\x00\xD8z\0b");
    // 00 D8 is a high surrogate, D800, with no low half after it, so it becomes '?'. The final
    // single byte 'b' is an odd last byte and also becomes '?'.
    EXPECT_EQ(IniFile::parse(utf16).readString("s", "k"), "a?z?");
}

}  // namespace

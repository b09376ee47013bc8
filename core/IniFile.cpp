// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/IniFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Text.h"

namespace core {
namespace {

// Small letter of a Cyrillic capital, by the layout of the Unicode Cyrillic block.
char32_t lowerCyrillic(char32_t cp) {
    if (cp >= 0x400 && cp <= 0x40F)
        return cp + 0x50;  // Ѐ..Џ, with Ё
    if (cp >= 0x410 && cp <= 0x42F)
        return cp + 0x20;  // А..Я
    if (cp >= 0x460 && cp <= 0x4FF && cp % 2 == 0)
        return cp + 1;  // Ґ and the other paired letters
    return cp;
}

// The case folding of every Windows-1251 byte. The Cyrillic pairs are found through iconv, so
// the code page itself is not written out here.
std::array<unsigned char, 256> buildFoldTable() {
    std::array<unsigned char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        table[b] = static_cast<unsigned char>(b);
        if (b >= 'A' && b <= 'Z')
            table[b] = static_cast<unsigned char>(b - 'A' + 'a');
        if (b < 0x80)
            continue;
        const std::string utf8 = cp1251ToUtf8(std::string(1, static_cast<char>(b)));
        if (utf8.size() != 2)
            continue;  // Cyrillic letters are two bytes of UTF-8; everything else folds to itself
        const auto u0 = static_cast<unsigned char>(utf8[0]);
        const auto u1 = static_cast<unsigned char>(utf8[1]);
        const char32_t cp = (char32_t{u0} & 0x1F) << 6 | (char32_t{u1} & 0x3F);
        const char32_t lower = lowerCyrillic(cp);
        if (lower == cp)
            continue;
        const std::string lowerUtf8{static_cast<char>(0xC0 | (lower >> 6)), static_cast<char>(0x80 | (lower & 0x3F))};
        const std::string back = utf8ToCp1251(lowerUtf8);
        if (back.size() == 1 && back != "?")
            table[b] = static_cast<unsigned char>(back[0]);
    }
    return table;
}

const std::array<unsigned char, 256>& foldTable() {
    static const std::array<unsigned char, 256> table = buildFoldTable();
    return table;
}

unsigned char fold(char c) { return foldTable()[static_cast<unsigned char>(c)]; }

std::string foldName(std::string_view name) {
    const std::array<unsigned char, 256>& table = foldTable();
    std::string folded(name.size(), '\0');
    for (std::size_t i = 0; i < name.size(); ++i)
        folded[i] = static_cast<char>(table[static_cast<unsigned char>(name[i])]);
    return folded;
}

// The names of a filter, and which of them a name of the file is. They are few and short, and
// a hostile file has millions of names: each is compared only with the kept names of its length
// and first letter, without building anything.
class KeptNames {
public:
    explicit KeptNames(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const std::string_view trimmed = trimBlanks(name);
            if (trimmed.empty())
                emptyPlace_ = count_++;  // an empty name is a name too
            else
                byFirstLetter_[fold(trimmed.front())].push_back({foldName(trimmed), count_++});
        }
    }
    std::size_t size() const { return count_; }
    // The name's place among the kept names, or nothing when it is not kept.
    std::optional<std::size_t> find(std::string_view name) const {
        if (name.empty())
            return emptyPlace_;
        for (const auto& [folded, place] : byFirstLetter_[fold(name.front())])
            if (folded.size() == name.size() && namesEqual(folded, name))
                return place;
        return std::nullopt;
    }

private:
    std::array<std::vector<std::pair<std::string, std::size_t>>, 256> byFirstLetter_;  // case-folded
    std::optional<std::size_t> emptyPlace_;
    std::size_t count_ = 0;
};

// Closes a file descriptor when it goes out of scope.
struct FileHandle {
    int fd;
    ~FileHandle() {
        if (fd >= 0)
            close(fd);
    }
};

}  // namespace

bool namesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    const std::array<unsigned char, 256>& table = foldTable();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && table[static_cast<unsigned char>(a[i])] != table[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

IniFile IniFile::parse(std::string_view fileBytes, const NameFilter* keep) {
    IniFile ini;
    const DecodedText decoded = decodeWordList(fileBytes);
    ini.encoding_ = decoded.encoding;
    const std::optional<KeptNames> keptSections = keep ? std::optional<KeptNames>(keep->sections) : std::nullopt;
    const std::optional<KeptNames> keptKeys = keep ? std::optional<KeptNames>(keep->keys) : std::nullopt;

    // Null before the first header, inside a repeated section and inside one the filter drops.
    Section* current = nullptr;
    // With a filter: which kept sections the file has had, and what the current one has kept of
    // each kept key. A lookup reads the first line of a name, the key list the first with '='.
    enum class KeptLines : unsigned char { None, FirstWithoutEquals, Done };
    std::vector<bool> sectionSeen(keptSections ? keptSections->size() : 0, false);
    std::vector<KeptLines> keyLines;
    const auto openSection = [&](const IniLine& header) {
        current = nullptr;
        if (keptSections) {
            // A repeat would be refused below too; this spares a hostile file's million
            // repeats the folding of their names.
            const auto kept = keptSections->find(header.name);
            if (!kept || sectionSeen[*kept])
                return;
            sectionSeen[*kept] = true;
        }
        if (!ini.index_.try_emplace(foldName(header.name), ini.sections_.size()).second) {
            if (!keep)  // only the first section of a name is read; the tool lists the others
                ini.repeated_.push_back(Section{std::string(header.name), header.number, {}});
            return;
        }
        ini.sections_.push_back(Section{std::string(header.name), header.number, {}});
        current = &ini.sections_.back();
        if (keptKeys)
            keyLines.assign(keptKeys->size(), KeptLines::None);
    };
    // True when the filter keeps this line of the current section.
    const auto keptLine = [&](const IniLine& line) {
        if (!keptKeys)
            return true;
        const auto kept = keptKeys->find(line.name);
        if (!kept)
            return false;
        KeptLines& lines = keyLines[*kept];
        if (lines == KeptLines::Done || (lines == KeptLines::FirstWithoutEquals && !line.hasEquals))
            return false;
        lines = line.hasEquals ? KeptLines::Done : KeptLines::FirstWithoutEquals;
        return true;
    };
    const std::string_view text = decoded.converted ? std::string_view(*decoded.converted) : fileBytes;
    forEachIniLine(text, [&](const IniLine& line) {
        if (line.isHeader)
            openSection(line);
        else if (current != nullptr && keptLine(line))
            current->entries.push_back(
                Entry{std::string(line.name), std::string(line.value), line.hasEquals, line.number});
    });
    return ini;
}

std::optional<std::string> IniFile::readBytes(const std::string& path, std::string* error) {
    const auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    // Looked at before it is opened: opening a device can have effects of its own, and a pipe
    // could stall the game.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return fail(std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        return fail("is a directory");
    if (!S_ISREG(st.st_mode))
        return fail("is not a regular file");
    // Non-blocking and never a controlling terminal, in case something else has taken the
    // file's place since; the open file itself is looked at again.
    const FileHandle file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return fail(std::strerror(errno));
    if (fstat(file.fd, &st) != 0)
        return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return fail(S_ISDIR(st.st_mode) ? "is a directory" : "is not a regular file");
    const std::string tooLarge = "is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    if (static_cast<unsigned long long>(st.st_size) > kMaxFileBytes)
        return fail(tooLarge);

    // Read straight into the text, one byte more than the size said so that a file that grew
    // since is noticed; it is read on until its end, within the limit.
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(std::min(bytes.size() * 2, kMaxFileBytes + 1));
        const ssize_t n = read(file.fd, bytes.data() + size, bytes.size() - size);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(std::strerror(errno));
        }
        size += static_cast<std::size_t>(n);
        if (size > kMaxFileBytes)
            return fail(tooLarge);
    }
    bytes.resize(size);
    return bytes;
}

std::optional<IniFile> IniFile::load(const std::string& path, std::string* error, const NameFilter* keep) {
    const std::optional<std::string> bytes = readBytes(path, error);
    if (!bytes)
        return std::nullopt;
    return parse(*bytes, keep);
}

const IniFile::Section* IniFile::find(std::string_view section) const {
    const auto it = index_.find(foldName(trimBlanks(section)));
    return it == index_.end() ? nullptr : &sections_[it->second];
}

std::string IniFile::readString(std::string_view section, std::string_view key) const {
    const Section* s = find(section);
    key = trimBlanks(key);
    if (s == nullptr || key.starts_with(';'))
        return {};
    for (const Entry& e : s->entries)
        if (namesEqual(e.name, key))
            return e.hasEquals ? e.value : std::string();  // the first line of that name decides
    return {};
}

std::vector<std::string> IniFile::readKeys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (e.hasEquals && !e.name.starts_with(';'))
                keys.push_back(e.name);
    return keys;
}

bool IniFile::visitKeys(std::string_view fileBytes, std::string_view section,
                        const std::function<void(std::string_view name)>& visit) {
    const DecodedText decoded = decodeWordList(fileBytes);
    const std::string_view wanted = trimBlanks(section);
    // Only the first section of the name is read.
    bool found = false, inside = false;
    forEachIniLine(decoded.converted ? std::string_view(*decoded.converted) : fileBytes, [&](const IniLine& line) {
        if (line.isHeader) {
            inside = !found && namesEqual(line.name, wanted);
            found = found || inside;
        } else if (inside && line.hasEquals && !line.name.starts_with(';')) {
            visit(line.name);
        }
    });
    return found;
}

bool IniFile::hasSection(std::string_view section) const { return find(section) != nullptr; }

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& s : sections_)
        names.push_back(s.name);
    return names;
}

}  // namespace core

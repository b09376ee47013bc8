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

constexpr std::size_t kMaxValueBytes = 2047;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view trim(std::string_view s) { return trimRight(trimLeft(s)); }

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

unsigned char fold(char c) {
    static const std::array<unsigned char, 256> table = buildFoldTable();
    return table[static_cast<unsigned char>(c)];
}

std::string foldName(std::string_view name) {
    std::string folded(name.size(), '\0');
    for (std::size_t i = 0; i < name.size(); ++i)
        folded[i] = static_cast<char>(fold(name[i]));
    return folded;
}

std::string cleanValue(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxValueBytes));
}

// What the file holds, as Windows-1251 text, and how it was encoded.
std::pair<std::string, FileEncoding> decodeFile(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return {utf16LeToCp1251(bytes.substr(2)), FileEncoding::Utf16LeBom};
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return {utf8ToCp1251(bytes.substr(3)), FileEncoding::Utf8Bom};
    bool ascii = true;
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (!ascii && isValidUtf8(bytes))
        return {utf8ToCp1251(bytes), FileEncoding::Utf8};
    return {std::string(bytes), FileEncoding::Cp1251};
}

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
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

IniFile IniFile::parse(std::string_view fileBytes) {
    IniFile ini;
    auto [text, encoding] = decodeFile(fileBytes);
    ini.encoding_ = encoding;

    Section* current = nullptr;  // null before the first header and inside a repeated section
    int lineNo = 1;
    std::size_t pos = 0;
    const std::string_view all = text;
    while (pos < all.size()) {
        const std::size_t end = std::min(all.find_first_of("\r\n", pos), all.size());
        const std::string_view line = trim(all.substr(pos, end - pos));
        const int thisLine = lineNo;
        // Lines end at any run of CR and LF; the numbers count lines as an editor shows them.
        pos = end;
        while (pos < all.size() && (all[pos] == '\r' || all[pos] == '\n')) {
            if (all[pos] == '\n' || pos + 1 >= all.size() || all[pos + 1] != '\n')
                ++lineNo;
            ++pos;
        }
        if (line.empty())
            continue;

        if (line.front() == '[') {
            std::string_view name = line.substr(1);
            name = trim(name.substr(0, name.find(']')));
            if (!ini.index_.emplace(foldName(name), ini.sections_.size()).second) {
                ini.repeated_.push_back(Section{std::string(name), thisLine, {}});
                current = nullptr;  // only the first section of a name is read
                continue;
            }
            ini.sections_.push_back(Section{std::string(name), thisLine, {}});
            current = &ini.sections_.back();
            continue;
        }
        if (current == nullptr)
            continue;
        Entry entry;
        entry.line = thisLine;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            entry.name = std::string(line);
        } else {
            entry.name = std::string(trimRight(line.substr(0, eq)));
            entry.value = cleanValue(trimLeft(line.substr(eq + 1)));
            entry.hasEquals = true;
        }
        current->entries.push_back(std::move(entry));
    }
    return ini;
}

std::optional<IniFile> IniFile::load(const std::string& path, std::string* error) {
    const auto fail = [&](std::string why) -> std::optional<IniFile> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    // Non-blocking, so that a named pipe in the file's place cannot stall the game.
    const FileHandle file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return fail(std::strerror(errno));
    struct stat st {};
    if (fstat(file.fd, &st) != 0)
        return fail(std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        return fail("is a directory");
    if (!S_ISREG(st.st_mode))
        return fail("is not a regular file");
    const std::string tooLarge = "is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    if (static_cast<unsigned long long>(st.st_size) > kMaxFileBytes)
        return fail(tooLarge);

    std::string bytes;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t n = read(file.fd, buffer.data(), buffer.size());
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(std::strerror(errno));
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
        if (bytes.size() > kMaxFileBytes)
            return fail(tooLarge);
    }
    return parse(bytes);
}

const IniFile::Section* IniFile::find(std::string_view section) const {
    const auto it = index_.find(foldName(section));
    return it == index_.end() ? nullptr : &sections_[it->second];
}

std::string IniFile::readString(std::string_view section, std::string_view key) const {
    const Section* s = find(section);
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

bool IniFile::hasSection(std::string_view section) const { return find(section) != nullptr; }

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& s : sections_)
        names.push_back(s.name);
    return names;
}

}  // namespace core

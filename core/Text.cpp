// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Text.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <iconv.h>

namespace core {
namespace {

// Owns one iconv conversion descriptor.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        // iconv_open says it failed by this one value, which is no pointer.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of input. Where a character cannot be converted (malformed input or no form
    // in the target), `replacement` is written and skipLength(rest) input bytes are dropped;
    // an incomplete sequence at the end is replaced the same way.
    std::string run(std::string_view input, std::string_view replacement,
                    std::size_t (*skipLength)(std::string_view rest)) {
        std::string out(input.size() + 16, '\0');
        std::size_t written = 0;
        // iconv's interface takes non-const input pointers but never writes through them.
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char* outPtr = out.data() + written;
            std::size_t outLeft = out.size() - written;
            const std::size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            const int err = errno;
            written = out.size() - outLeft;
            if (rc != static_cast<std::size_t>(-1))
                break;
            if (err == E2BIG) {
                out.resize(out.size() * 2 + 16);
                continue;
            }
            // EILSEQ or EINVAL: replace the offending character and go on after it.
            if (out.size() < written + replacement.size() + 16)
                out.resize(out.size() * 2 + replacement.size() + 16);
            out.replace(written, replacement.size(), replacement);
            written += replacement.size();
            const std::size_t skip = err == EINVAL ? inLeft : skipLength({in, inLeft});
            in += skip;
            inLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        }
        out.resize(written);
        return out;
    }

private:
    iconv_t cd_;
};

// Length of the well-formed UTF-8 sequence that starts `bytes`, or 0 when it is malformed.
std::size_t utf8SequenceLength(std::string_view bytes) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto cont = [&](std::size_t i) { return i < bytes.size() && (b(i) & 0xC0) == 0x80; };
    if (bytes.empty())
        return 0;
    const unsigned char lead = b(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return cont(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        if (lead == 0xE0 && b(1) < 0xA0)
            return 0;  // overlong
        if (lead == 0xED && b(1) >= 0xA0)
            return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        if (lead == 0xF0 && b(1) < 0x90)
            return 0;  // overlong
        if (lead == 0xF4 && b(1) >= 0x90)
            return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

// Drops one character of malformed or unconvertible UTF-8: the whole sequence when it is
// well-formed, otherwise one byte.
std::size_t skipUtf8(std::string_view rest) {
    const std::size_t n = utf8SequenceLength(rest);
    return n == 0 ? 1 : n;
}

// The UTF-16 code unit at offset i of bytes in that order.
char32_t utf16Unit(std::string_view bytes, std::size_t i, ByteOrder order) {
    const char32_t first = static_cast<unsigned char>(bytes[i]);
    const char32_t second = static_cast<unsigned char>(bytes[i + 1]);
    return order == ByteOrder::Little ? first | second << 8 : first << 8 | second;
}

// The UTF-32 code unit at offset i of bytes in that order.
char32_t utf32Unit(std::string_view bytes, std::size_t i, ByteOrder order) {
    char32_t unit = 0;
    for (std::size_t j = 0; j < 4; ++j)
        unit |= char32_t{static_cast<unsigned char>(bytes[i + j])} << (order == ByteOrder::Little ? 8 * j : 24 - 8 * j);
    return unit;
}

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Drops one UTF-16 character: a surrogate pair counts as one, anything else as one unit.
template <ByteOrder order>
std::size_t skipUtf16(std::string_view rest) {
    if (rest.size() < 2)
        return rest.size();
    if (isHighSurrogate(utf16Unit(rest, 0, order)) && rest.size() >= 4 && isLowSurrogate(utf16Unit(rest, 2, order)))
        return 4;
    return 2;
}

// How many bytes at the start of text are ASCII.
std::size_t asciiRun(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && static_cast<unsigned char>(text[n]) < 0x80)
        ++n;
    return n;
}

// The code point of the well-formed UTF-8 sequence of n bytes that starts bytes.
char32_t utf8CodePoint(std::string_view bytes, std::size_t n) {
    const auto b = [&](std::size_t i) { return char32_t{static_cast<unsigned char>(bytes[i])}; };
    switch (n) {
    case 1: return b(0);
    case 2: return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3: return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    default: return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    }
}

// The Windows-1251 byte of every character that has one. Built once from iconv's own table, so
// that a text full of characters without a Windows-1251 form costs a lookup each, where iconv
// would start over after each of them.
class Cp1251Encoder {
public:
    Cp1251Encoder() {
        for (std::size_t b = 0; b < 256; ++b) {
            const std::string utf8 = cp1251ToUtf8(std::string(1, static_cast<char>(b)));
            const char32_t cp = utf8CodePoint(utf8, utf8SequenceLength(utf8));
            if (cp == 0xFFFD)
                continue;  // the one byte without a character
            if (cp >= byteOf_.size())
                byteOf_.resize(cp + 1, -1);
            byteOf_[cp] = static_cast<short>(b);
        }
    }
    // Appends the character's byte, or `unconvertible` when it has none. Tag characters
    // (U+E0000 to U+E007F) are dropped, as iconv drops them.
    void append(std::string& out, char32_t cp, char unconvertible) const {
        if (cp >> 7 == 0xE0000 >> 7)
            return;
        out += cp < byteOf_.size() && byteOf_[cp] >= 0 ? static_cast<char>(byteOf_[cp]) : unconvertible;
    }

private:
    std::vector<short> byteOf_;  // by code point; -1 for none
};

const Cp1251Encoder& cp1251Encoder() {
    static const Cp1251Encoder encoder;
    return encoder;
}

// The last few bytes of a text when they do not start with a whole character: converted as
// iconv sees the end of its input, where a sequence cut short stays one "?" (iconv knows UTF-8
// sequences of up to six bytes, so its "cut short" reaches five bytes back).
std::string convertCutEnd(const char* from, std::string_view end, std::size_t (*skipLength)(std::string_view),
                          char unconvertible) {
    Converter c("CP1251", from);
    return c.run(end, std::string(1, unconvertible), skipLength);
}

}  // namespace

std::string cp1251ToUtf8(std::string_view cp1251) {
    // Every byte stands for one character on its own, so the conversion is a lookup in the
    // UTF-8 forms of the 256 bytes, found once through iconv.
    static const std::array<std::string, 256> utf8Of = [] {
        std::array<std::string, 256> table;
        Converter c("UTF-8", "CP1251");
        for (std::size_t b = 0; b < table.size(); ++b)
            table[b] = c.run(std::string(1, static_cast<char>(b)), "\xEF\xBF\xBD",  // U+FFFD
                             [](std::string_view) { return std::size_t{1}; });
        return table;
    }();
    std::string utf8;
    utf8.reserve(cp1251.size() * 2);
    for (const char c : cp1251)
        utf8 += utf8Of[static_cast<unsigned char>(c)];
    return utf8;
}

std::string utf8ToCp1251(std::string_view utf8, char unconvertible) {
    const Cp1251Encoder& encoder = cp1251Encoder();
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Plain ASCII, by far the most of a word list, is the same in both.
        const std::size_t ascii = asciiRun(utf8.substr(i));
        out.append(utf8, i, ascii);
        i += ascii;
        if (i == utf8.size())
            break;
        const std::string_view rest = utf8.substr(i);
        const std::size_t n = utf8SequenceLength(rest);
        if (n == 0 && rest.size() < 6) {
            out += convertCutEnd("UTF-8", rest, skipUtf8, unconvertible);
            break;
        }
        // A malformed byte is replaced on its own; a character without a form, all its bytes.
        if (n == 0)
            out += unconvertible;
        else
            encoder.append(out, utf8CodePoint(rest, n), unconvertible);
        i += n == 0 ? 1 : n;
    }
    return out;
}

std::string utf16ToCp1251(std::string_view utf16, ByteOrder order, char unconvertible) {
    const Cp1251Encoder& encoder = cp1251Encoder();
    std::string out;
    out.reserve(utf16.size() / 2 + 1);
    std::size_t i = 0;
    while (i < utf16.size()) {
        const std::size_t left = utf16.size() - i;
        const char32_t unit = left >= 2 ? utf16Unit(utf16, i, order) : 0;
        const bool surrogate = isHighSurrogate(unit) || isLowSurrogate(unit);
        if (left < 2 || (surrogate && left < 4)) {
            const bool little = order == ByteOrder::Little;
            out += convertCutEnd(little ? "UTF-16LE" : "UTF-16BE", utf16.substr(i),
                                 little ? skipUtf16<ByteOrder::Little> : skipUtf16<ByteOrder::Big>, unconvertible);
            break;
        }
        if (isHighSurrogate(unit) && isLowSurrogate(utf16Unit(utf16, i + 2, order))) {
            encoder.append(out, 0x10000 + ((unit - 0xD800) << 10 | (utf16Unit(utf16, i + 2, order) - 0xDC00)),
                           unconvertible);
            i += 4;
        } else if (surrogate) {
            out += unconvertible;  // a lone half of a pair
            i += 2;
        } else {
            encoder.append(out, unit, unconvertible);
            i += 2;
        }
    }
    return out;
}

std::string utf32ToCp1251(std::string_view utf32, ByteOrder order, char unconvertible) {
    const Cp1251Encoder& encoder = cp1251Encoder();
    std::string out;
    out.reserve(utf32.size() / 4 + 1);
    for (std::size_t i = 0; i + 4 <= utf32.size(); i += 4)
        encoder.append(out, utf32Unit(utf32, i, order), unconvertible);  // no character: no form
    if (utf32.size() % 4 != 0)
        out += unconvertible;  // a unit cut short at the end
    return out;
}

bool isValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        bytes.remove_prefix(asciiRun(bytes));
        if (bytes.empty())
            break;
        const std::size_t n = utf8SequenceLength(bytes);
        if (n == 0)
            return false;
        bytes.remove_prefix(n);
    }
    return true;
}

bool isValidUtf32(std::string_view bytes, ByteOrder order) {
    if (bytes.size() % 4 != 0)
        return false;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const char32_t unit = utf32Unit(bytes, i, order);
        if (unit > 0x10FFFF || isHighSurrogate(unit) || isLowSurrogate(unit))
            return false;
    }
    return true;
}

}  // namespace core

#include "core/Text.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <iconv.h>

namespace core {
namespace {

// Owns one iconv conversion descriptor.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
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

// Drops one UTF-16LE character: a surrogate pair counts as one, anything else as one unit.
std::size_t skipUtf16Le(std::string_view rest) {
    if (rest.size() < 2)
        return rest.size();
    const auto unit = [&](std::size_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(rest[i])) |
               static_cast<unsigned>(static_cast<unsigned char>(rest[i + 1])) << 8;
    };
    const unsigned first = unit(0);
    if (first >= 0xD800 && first <= 0xDBFF && rest.size() >= 4) {
        const unsigned second = unit(2);
        if (second >= 0xDC00 && second <= 0xDFFF)
            return 4;
    }
    return 2;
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

std::string utf8ToCp1251(std::string_view utf8) {
    Converter c("CP1251", "UTF-8");
    return c.run(utf8, "?", skipUtf8);
}

std::string utf16LeToCp1251(std::string_view utf16le) {
    Converter c("CP1251", "UTF-16LE");
    return c.run(utf16le, "?", skipUtf16Le);
}

bool isValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t n = utf8SequenceLength(bytes);
        if (n == 0)
            return false;
        bytes.remove_prefix(n);
    }
    return true;
}

}  // namespace core

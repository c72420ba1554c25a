/*
 * Converts text between code page 1252 and UTF-8, checks UTF-8, formats printf-style strings and
 * lowercases letters. DecodeUtf8Char is the single decoder that IsUtf8 and Utf8ToCp1252 use to
 * walk strings. Cp1252Char maps code points back to bytes through the same table that ToCodePoint
 * reads forward.
 */
#include "platform/Text.h"

#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Code page 1252 bytes 0x80-0x9F; 0 where the code page has no character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t ToCodePoint(unsigned char c) {
    // Bytes 0x80-0x9F are looked up by their offset from 0x80. A zero entry, such as the one for
    // 0x81 at index 1, becomes a question mark, and every other byte is its own code point.
    if (c >= 0x80 && c < 0xA0) {
        const char32_t cp = kHighControls[c - 0x80];
        return cp ? cp : U'?';
    }
    return c;
}

// Three bytes are enough, since every code point ToCodePoint gives lies below 0x10000. For
// example, 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The smallest code point of each length of UTF-8, 2 to 4 bytes: a smaller
// one spelled longer is an overlong form, which would smuggle in a slash,
// a point or a NUL under another spelling.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Zero marks a byte that cannot start a character: a continuation byte 0x80-0xBF, or 0xF8 and
// above.
size_t LengthOfLead(unsigned char b) { return b < 0x80 ? 1 : b < 0xC0 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : 0; }

}  // namespace

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures the output, and it runs on a copy because it uses up the
    // argument list. An n of zero or a negative error code gives an empty string.
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
        out.assign(buffer.data(), static_cast<size_t>(n));
    }
    va_end(args);
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char c : cp1252)
        AppendUtf8(out, ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

// The caller must pass an at that lies inside bytes.
std::optional<Utf8Char> DecodeUtf8Char(std::string_view bytes, size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const size_t length = LengthOfLead(lead);
    if (length == 0 || at + length > bytes.size())
        return std::nullopt;
    // The lead byte keeps its low 7 - length bits. For C3 A9, 0x03 << 6 | 0x29 gives 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    // For example, C0 AF decodes to 0x2F, which is below 0x80 for a two-byte form, so it is
    // refused.
    if (cp < kSmallestOfLength[length] || (cp >= kFirstSurrogate && cp <= kLastSurrogate) || cp > kLastCodePoint)
        return std::nullopt;
    return Utf8Char{cp, length};
}

bool IsUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const std::optional<Utf8Char> c = DecodeUtf8Char(bytes, i);
        if (!c)
            return false;
        i += c->length;
    }
    return true;
}

std::optional<char> Cp1252Char(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100))
        return static_cast<char>(cp);
    // A zero entry never matches here, because a code point of 0 has already returned above.
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const std::optional<Utf8Char> c = DecodeUtf8Char(utf8, i);
        // A broken sequence uses up one byte and a valid character outside the code page uses up
        // its whole length; each becomes one question mark.
        out += c ? Cp1252Char(c->codePoint).value_or('?') : '?';
        i += c ? c->length : 1;
    }
    return out;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string LowerCp1252(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        // Latin capitals 0xC0-0xDE move up by 32, so 0xC9 becomes 0xE9. 0xD7 is not a letter and
        // is skipped, and bytes 0x80-0x9F stay as they are.
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
            c = static_cast<char>(u + 32);
    }
    return out;
}

#include <cctype>
#include <string_view>

#include "platform/Path.h"
#include "platform/Text.h"

namespace {

constexpr char kEscape = '%';
constexpr size_t kEscapeLength = 3;  // the sign and two hexadecimal digits
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr const char* kHexDigits = "0123456789ABCDEF";

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

int HexValue(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isdigit(u) ? u - '0' : std::toupper(u) - 'A' + 10;
}

// Whether the text at `at` reads as the escape of a byte.
bool EscapeAt(std::string_view text, size_t at) {
    return text[at] == kEscape && at + kEscapeLength <= text.size() && IsHexDigit(text[at + 1]) &&
           IsHexDigit(text[at + 2]);
}

void AppendEscape(std::string& out, unsigned char byte) {
    out += kEscape;
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

// A character a stored name shows as itself: one of code page 1252 that is
// printable, no backslash (the stored paths' separator) and no percent sign
// that would read as an escape.
std::optional<char> ShownAsItself(std::string_view diskName, size_t at, const Utf8Char& c) {
    const std::optional<char> shown = Cp1252Char(c.codePoint);
    if (!shown)
        return std::nullopt;
    const auto u = static_cast<unsigned char>(*shown);
    if (u < kFirstPrintable || u == kDelete || *shown == '\\' || EscapeAt(diskName, at))
        return std::nullopt;
    return shown;
}

}  // namespace

// Every other byte is shown as an escape, as a file manager shows what it
// cannot spell: so no two names on the disk share a stored name, and none
// becomes a path, a ".." or a NUL. DiskName undoes it.
std::string StoredName(const std::string& diskName) {
    std::string stored;
    for (size_t i = 0; i < diskName.size();) {
        const std::optional<Utf8Char> c = DecodeUtf8Char(diskName, i);
        const std::optional<char> shown = c ? ShownAsItself(diskName, i, *c) : std::nullopt;
        const size_t length = c ? c->length : 1;
        if (shown) {
            stored += *shown;
        } else {
            for (size_t k = 0; k < length; ++k)
                AppendEscape(stored, static_cast<unsigned char>(diskName[i + k]));
        }
        i += length;
    }
    return stored;
}

// An escape of a byte that no name on the disk may hold, the slash or NUL,
// stays as typed.
std::string DiskName(const std::string& storedName) {
    std::string disk;
    for (size_t i = 0; i < storedName.size();) {
        if (EscapeAt(storedName, i)) {
            const char byte = static_cast<char>(HexValue(storedName[i + 1]) * 16 + HexValue(storedName[i + 2]));
            if (byte != '\0' && byte != '/') {
                disk += byte;
                i += kEscapeLength;
                continue;
            }
        }
        disk += Cp1252ToUtf8(storedName.substr(i, 1));
        ++i;
    }
    return disk;
}

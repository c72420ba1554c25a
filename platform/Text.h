#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The game's strings are std::string holding code page 1252 bytes.
// They become UTF-8 only where text is drawn or a file name is built.

// printf-style formatting into a new string.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

std::string Cp1252ToUtf8(std::string_view cp1252);

// One character of UTF-8: its code point and how many bytes spell it.
struct Utf8Char {
    char32_t codePoint = 0;
    size_t length = 0;
};
// The character that begins at `at`; none where the bytes there are no
// well-formed UTF-8: a sequence cut short, a lone continuation byte, a
// longer form than the character needs, a surrogate or a value beyond
// U+10FFFF.
std::optional<Utf8Char> DecodeUtf8Char(std::string_view bytes, size_t at);
// Whether the bytes are well-formed UTF-8, as DecodeUtf8Char reads it.
bool IsUtf8(std::string_view bytes);
// The code page 1252 byte of a character; none for one the code page lacks.
std::optional<char> Cp1252Char(char32_t codePoint);
// Characters that code page 1252 lacks become '?', and so does each byte
// that is no well-formed UTF-8.
std::string Utf8ToCp1252(std::string_view utf8);

char AsciiLower(char c);
// Lower case for code page 1252 letters (A-Z and the accented capitals).
std::string LowerCp1252(std::string_view s);

#include <gtest/gtest.h>

#include "platform/Text.h"

namespace text_test {

TEST(Text, FormatFillsPrintfFields) {
    EXPECT_EQ(Format("%d : %d", 12, 3), "12 : 3");
    EXPECT_EQ(Format("%s", std::string(500, 'a').c_str()).size(), 500u);
}

TEST(Text, CodePage1252RoundTripsThroughUtf8) {
    const std::string cp = "M\xFCller \x80 \xC9t\xE9";
    const std::string utf8 = Cp1252ToUtf8(cp);
    EXPECT_EQ(utf8, "M\xC3\xBCller \xE2\x82\xAC \xC3\x89t\xC3\xA9");
    EXPECT_EQ(Utf8ToCp1252(utf8), cp);
    EXPECT_EQ(Utf8ToCp1252("\xE6\x97\xA5"), "?");
}

// File names that a system writing Latin-1 left are not UTF-8: a lone
// accented letter, a sequence cut short, a lone continuation byte. Nor are
// the forms a lax reader takes: a character spelled longer than it needs
// (a slash, a point or a NUL in disguise), a surrogate, a value beyond
// U+10FFFF. Each such byte reads as '?' in code page 1252.
TEST(Text, TellsStrictUtf8FromOtherBytes) {
    const struct {
        const char* bytes;
        bool utf8;
        const char* cp1252;
    } cases[] = {
        {"Save 1.ksv", true, "Save 1.ksv"},
        {"K\xC3\xB6ln", true, "K\xF6ln"},
        {"\xE2\x82\xAC 5", true, "\x80 5"},
        {"\xF0\x9F\x98\x80", true, "?"},
        {"\xDF\xBF\xE0\xA0\x80", true, "??"},               // the first and last of their lengths
        {"\xED\x9F\xBF\xEE\x80\x80", true, "??"},           // either side of the surrogates
        {"\xF4\x8F\xBF\xBF", true, "?"},                   // U+10FFFF
        {"M\xE4rz", false, "M?rz"},
        {"end\xC3", false, "end?"},
        {"\xE2\x82 x", false, "?? x"},
        {"\x80", false, "?"},
        {"\xC0\xAF", false, "??"},                           // "/" in two bytes
        {"\xE0\x80\xAE\xE0\x80\xAF", false, "??????"},       // "." and "/" in three
        {"\xF0\x80\x80\xAF", false, "????"},                 // "/" in four
        {"a\xE0\x80\x80", false, "a???"},                     // NUL in three
        {"\xED\xA0\x80", false, "???"},                       // a surrogate
        {"\xF4\x90\x80\x80", false, "????"},                 // beyond U+10FFFF
        {"\xF5\x80\x80\x80", false, "????"},
        {"\xF8\x88\x80\x80\x80", false, "?????"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.bytes;
        EXPECT_EQ(Utf8ToCp1252(c.bytes), c.cp1252) << c.bytes;
    }
}

TEST(Text, LowerCaseKnowsAccentedCapitals) {
    EXPECT_EQ(LowerCp1252("\xC4RGER Ab"), "\xE4rger ab");
}

}  // namespace text_test

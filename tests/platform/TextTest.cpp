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
// accented letter, a sequence cut short, an overlong or too large one.
TEST(Text, TellsUtf8FromOtherBytes) {
    const struct {
        const char* bytes;
        bool utf8;
    } cases[] = {
        {"Save 1.ksv", true},          {"K\xC3\xB6ln", true},      {"\xE2\x82\xAC 5", true},
        {"\xF0\x9F\x98\x80", true},    {"M\xE4rz", false},         {"end\xC3", false},
        {"\xE2\x82 x", false},         {"\xC0\xAF", false},        {"\xF5\x80\x80\x80", false},
        {"\x80", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(Text, LowerCaseKnowsAccentedCapitals) {
    EXPECT_EQ(LowerCp1252("\xC4RGER Ab"), "\xE4rger ab");
}

}  // namespace text_test

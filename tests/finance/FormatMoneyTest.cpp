/*
 * Checks the money text: whole euros below 10,000, truncated thousands below a million, millions
 * with two truncated decimals, with a plain or set-apart minus sign.
 */
#include <gtest/gtest.h>

#include "finance/FormatMoney.h"

namespace format_money_test {

// 4,294,967,295 shows as millions with no 32-bit wrap, and INT64_MIN keeps its full magnitude.
TEST(FormatMoney, ShowsMillionsThousandsOrEuros) {
    struct Case {
        int64_t euros;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 \x80"},
        {9999, "9999 \x80"},
        {10000, "10 th. \x80"},
        {999999, "999 th. \x80"},
        {1000000, "1.00 m \x80"},
        {1234567, "1.23 m \x80"},  // digits are cut, not rounded
        {1999999, "1.99 m \x80"},
        {1050000, "1.05 m \x80"},
        {4294967295, "4294.96 m \x80"},
        {-1, "-1 \x80"},
        {-5000, "-5000 \x80"},
        {-50000, "-50 th. \x80"},
        {-1234567, "-1.23 m \x80"},
        {INT64_MIN, "-9223372036854.77 m \x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMoney(c.euros), c.text) << c.euros;
}

TEST(FormatMoney, SignedBalanceIsNotReadAsAHugeAmount) {
    // A 32-bit negative must arrive as a negative 64-bit value, not as a large unsigned number.
    const int32_t debt = -12000;
    EXPECT_EQ(FormatMoney(debt), "-12 th. \x80");
}

// The finance screens set a debt's sign apart from its magnitude.
TEST(FormatMoney, ASignedBalanceShowsItsSignApart) {
    const struct {
        int64_t euros;
        const char* text;
    } cases[] = {
        {0, "0 \x80"},
        {150000, "150 th. \x80"},
        {-1, "- 1 \x80"},
        {-150000, "- 150 th. \x80"},
        {-2500000, "- 2.50 m \x80"},
        {INT64_MIN, "- 9223372036854.77 m \x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSignedMoney(c.euros), c.text) << c.euros;
}

}  // namespace format_money_test

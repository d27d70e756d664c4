/*
 * Covers the number helpers. ReadNumber reads the leading number of a text: it skips leading
 * whitespace, ignores blanks between sign and digits, stops at the first other character, and
 * gives 0 when no digits come first. ReadWholeNumber clamps to the int range. RoundHalfEven rounds
 * ties to the even neighbour, clamps large values and maps NaN to 0. FormatFixed and
 * ShortestDecimal turn doubles into text with fixed or minimal decimals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gamedata/numbers.h"

namespace vra {
namespace {

// One row of an expected-value table: the text read and the double it must give.
struct NumberCase {
    const char* text;
    double value;
};

// "1.2.3" gives 1.2 because reading stops at the second point. "5e" and "1e" keep the mantissa
// when the exponent has no digits, and "e5" gives 0 because no digit comes first.
TEST(ReadNumber, LeadingNumberTable) {
    const NumberCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {"  12", 12},
        {"\t-3.5x", -3.5},
        {"1 2 3", 123},
        {"1.2.3", 1.2},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {"+7", 7},
        {".5", 0.5},
        {"-", 0},
        {"1939.5", 1939.5},
        {"10 # note", 10},
        {"5e", 5},
        {"0.0015", 0.0015},
        {"- 4", -4},
        {"3;4", 3},
        {"1e", 1},
        {"e5", 0},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so "2.5E-1" and "0.0015" match
    // despite binary rounding.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

// Plain whole numbers take a shortcut; it must give what the full reading
// gives, also at its edges (sign of zero, ten digits, a point or exponent
// after the digits).
TEST(ReadNumber, PlainWholeNumbersMatchFullReading) {
    const NumberCase cases[] = {
        {"999999999", 999999999},
        {"1234567890", 1234567890},
        {"-123456789", -123456789},
        {"0000000012", 12},
        {"12.", 12},
        {"12 e2", 1200},
        {" + 1 9 3 6 ;", 1936},
        {"7E", 7},
        {"-\t42x", -42},
    };
    for (const auto& c : cases) {
        // Exact equality here, unlike the table above, so the shortcut and the full reading must
        // agree to the last bit.
        EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
    }
    // == cannot tell -0 from +0, so signbit checks that the minus survives, even with blanks
    // between sign and digit.
    EXPECT_TRUE(std::signbit(ReadNumber("-0")));
    EXPECT_TRUE(std::signbit(ReadNumber("- 0 ;")));
    EXPECT_FALSE(std::signbit(ReadNumber("+0")));
}

// A hundred thousand nines exceed any int yet stay a finite double above 1e300. ReadWholeNumber
// saturates to INT_MAX and INT_MIN. An exponent past the double range gives HUGE_VAL, and one far
// below gives 0.
TEST(ReadNumber, HugeInputsStayFinite) {
    std::string digits(100000, '9');
    EXPECT_GT(ReadNumber(digits), 1e300);
    EXPECT_EQ(ReadWholeNumber(digits), 2147483647);
    EXPECT_EQ(ReadWholeNumber("-" + digits), -2147483647 - 1);
    EXPECT_EQ(ReadNumber("1e999999999"), HUGE_VAL);
    EXPECT_EQ(ReadNumber("1e-999999999"), 0.0);
}

// Ties go to the even integer: 2.5→2, 3.5→4, -2.5→-2, 1850.5→1850. 1e12 lies beyond int and clamps
// to 2147483647.
TEST(RoundHalfEven, Table) {
    const std::pair<double, int> cases[] = {
        {2.5, 2},       {3.5, 4},        {-2.5, -2}, {-3.5, -4}, {0.5, 0},           {1.5, 2},
        {1850.5, 1850}, {1939.49, 1939}, {2.6, 3},   {-0.4, 0},  {1e12, 2147483647},
    };
    for (auto [v, r] : cases) EXPECT_EQ(RoundHalfEven(v), r) << v;
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

TEST(Clamp, Limits) {
    EXPECT_EQ(Clamp(99, 0, 23), 23);
    EXPECT_EQ(Clamp(-5, 0, 29), 0);
    EXPECT_EQ(Clamp(7, 0, 11), 7);
}

// -0.001 at two decimals prints "0.00" with no minus sign, and 2.25 at one decimal prints "2.3".
TEST(FormatFixed, TwoAndOneDecimals) {
    EXPECT_EQ(FormatFixed(0.1, 2), "0.10");
    EXPECT_EQ(FormatFixed(-0.2, 2), "-0.20");
    EXPECT_EQ(FormatFixed(1.15, 2), "1.15");
    EXPECT_EQ(FormatFixed(12, 2), "12.00");
    EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(FormatFixed(10, 1), "10.0");
    EXPECT_EQ(FormatFixed(0.5, 1), "0.5");
    EXPECT_EQ(FormatFixed(2.25, 1), "2.3");
    EXPECT_EQ(FormatFixed(1e8, 1), "100000000.0");  // large values keep their digits
    EXPECT_EQ(FormatFixed(99999999999, 1), "99999999999.0");
}

// Trailing zeros are dropped ("10", not "10.0"), and 1e20 is written in full without an exponent.
TEST(ShortestDecimal, Table) {
    EXPECT_EQ(ShortestDecimal(0.5), "0.5");
    EXPECT_EQ(ShortestDecimal(10), "10");
    EXPECT_EQ(ShortestDecimal(-1.25), "-1.25");
    EXPECT_EQ(ShortestDecimal(0.0015), "0.0015");
    EXPECT_EQ(ShortestDecimal(2.5), "2.5");
    EXPECT_EQ(ShortestDecimal(0), "0");
    EXPECT_EQ(ShortestDecimal(1e20), "100000000000000000000");
}

}  // namespace
}  // namespace vra

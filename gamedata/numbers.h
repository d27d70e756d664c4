// Number reading and formatting shared by every reader, the research model,
// the window and the command-line tool. One rule, one place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vra {

// The number a text begins with: "." is the decimal point, an optional sign and
// exponent, blanks and tabs anywhere before the end of the number are skipped,
// reading stops at the first character that cannot continue the number.
// A text that does not begin with a number gives 0. Never fails.
double ReadNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Saturates at the int range; NaN gives 0.
int RoundHalfEven(double value);

// The same for 64-bit whole numbers (saturates at their range; NaN gives 0).
long long RoundHalfEvenLong(double value);

// RoundHalfEven(ReadNumber(text)).
int ReadWholeNumber(std::string_view text);

// value limited to [minimum, maximum].
int Clamp(int value, int minimum, int maximum);

// Fixed-point text with exactly `decimals` digits after the point, at least one
// digit before it, "-" when negative, "." as the decimal point, no grouping
// ("###0.0" for 1, "###0.00" for 2). Halves round away from zero.
std::string FormatFixed(double value, int decimals);

// Shortest decimal text of a number: no trailing zeros, no leading blank,
// "." as the decimal point (10, 0.5, -1.25, 0.0015).
std::string ShortestDecimal(double value);

// Whole number as plain decimal text (-1, 12, 1936).
std::string IntText(long long value);

}  // namespace vra

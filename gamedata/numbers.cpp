#include "gamedata/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vra {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips blanks and tabs starting at i; returns the next position.
size_t SkipBlanks(std::string_view s, size_t i) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    return i;
}

// The common case of ids, years and difficulties: a plain whole number of
// fewer than ten digits (sign and blanks allowed, no point, no exponent). Such
// a value is exact in a double, so it needs no strtod; gives false for
// anything else, which the full reading below handles.
bool ReadPlainWholeNumber(std::string_view s, double& value) {
    size_t i = SkipBlanks(s, 0);
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        i = SkipBlanks(s, i + 1);
    }
    long long number = 0;
    int digits = 0;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            if (++digits >= 10) return false;
            number = number * 10 + (s[i] - '0');
        } else if (!IsBlank(s[i])) {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == '.' || s[i] == 'e' || s[i] == 'E')) return false;
    value = negative ? -static_cast<double>(number) : static_cast<double>(number);  // "-0" is -0.0
    return true;
}

}  // namespace

double ReadNumber(std::string_view s) {
    double plain = 0.0;
    if (ReadPlainWholeNumber(s, plain)) return plain;
    // The digits are gathered into a small buffer for strtod. Very long digit
    // runs are folded into the exponent so that a huge line costs no memory.
    constexpr size_t kMaxDigits = 40;
    std::string buf;
    buf.reserve(64);
    long long extraExponent = 0;
    size_t i = SkipBlanks(s, 0);
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        if (s[i] == '-') buf.push_back('-');
        i = SkipBlanks(s, i + 1);
    }
    size_t digits = 0;
    bool any = false;
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            any = true;
            if (digits < kMaxDigits) {
                buf.push_back(s[i]);
                if (digits > 0 || s[i] != '0') ++digits;
            } else {
                ++extraExponent;
            }
            ++i;
        } else if (IsBlank(s[i])) {
            ++i;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        buf.push_back('.');
        ++i;
        while (i < s.size()) {
            if (IsDigit(s[i])) {
                any = true;
                if (digits < kMaxDigits) {
                    buf.push_back(s[i]);
                    if (digits > 0 || s[i] != '0') ++digits;
                }
                ++i;
            } else if (IsBlank(s[i])) {
                ++i;
            } else {
                break;
            }
        }
    }
    if (!any) return 0.0;
    // Optional exponent: e or E, optional sign, at least one digit.
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = SkipBlanks(s, i + 1);
        bool negative = false;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) {
            negative = s[j] == '-';
            j = SkipBlanks(s, j + 1);
        }
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && (IsDigit(s[j]) || IsBlank(s[j]))) {
                if (IsDigit(s[j]) && exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (negative) exponent = -exponent;
        }
    }
    exponent += extraExponent;
    if (exponent > 100000) exponent = 100000;
    if (exponent < -100000) exponent = -100000;
    buf.push_back('e');
    buf += std::to_string(exponent);
    double value = std::strtod(buf.c_str(), nullptr);
    if (std::isnan(value)) return 0.0;
    return value;
}

int RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    double r = std::nearbyint(value);  // default rounding mode: to nearest, ties to even
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

long long RoundHalfEvenLong(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);
    // 2^63 is exact as a double; every double below it converts.
    if (r >= 9223372036854775808.0) return std::numeric_limits<long long>::max();
    if (r < -9223372036854775808.0) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

int ReadWholeNumber(std::string_view text) {
    double plain = 0.0;
    if (ReadPlainWholeNumber(text, plain)) return static_cast<int>(plain);  // whole, within the int range
    return RoundHalfEven(ReadNumber(text));
}

int Clamp(int value, int minimum, int maximum) {
    if (value < minimum) return minimum;
    if (value > maximum) return maximum;
    return value;
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) value = 0.0;
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    // Round half away from zero on the decimal value, as the formatting of the
    // game's own tools does; the nudge keeps 1.005-like binary values honest.
    double scale = std::pow(10.0, decimals);
    double scaled = std::fabs(value) * scale;
    // The nudge is a few units in the last place, so it never moves a large
    // value by a whole digit.
    double rounded = std::floor(scaled + 0.5 + 16 * DBL_EPSILON * std::max(1.0, scaled));
    if (rounded == 0.0) value = 0.0;  // no "-0.00"
    char out[400];
    std::snprintf(out, sizeof out, "%s%.*f", (value < 0 && rounded != 0.0) ? "-" : "", decimals, rounded / scale);
    return out;
}

std::string ShortestDecimal(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0.0) return "0";
    // Fifteen significant digits, as the game's own number texts carry, with
    // trailing zeros removed.
    char out[64];
    std::snprintf(out, sizeof out, "%.15g", value);
    std::string s = out;
    size_t e = s.find_first_of("eE");
    if (e != std::string::npos) {
        // Write plain decimal for exponents the %g form chose; keep it readable.
        char wide[400];
        std::snprintf(wide, sizeof wide, "%.15f", value);
        s = wide;
        if (s.find('.') != std::string::npos) {
            while (!s.empty() && s.back() == '0') s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
        }
        // A fresh string rather than assigning "0" to s: GCC 12 warns falsely
        // (-Wrestrict inside std::string) on that assignment at -O3.
        if (s == "-0" || s.empty()) return std::string(1, '0');
        return s;
    }
    return s;
}

std::string IntText(long long value) { return std::to_string(value); }

}  // namespace vra

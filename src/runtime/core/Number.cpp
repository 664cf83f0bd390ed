/*
 * Converts between doubles, integers and text with ECMAScript-style rules. toInt and toUint share
 * one wrap into [0, 2^32), while parseNumber trims the text and then tries hex, a signed Infinity
 * and a strict decimal check before strtod. numberToString takes the shortest round-trip digits
 * from to_chars and lays them out by where the decimal point falls.
 */
#include "Number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rt {

namespace {

constexpr double kTwo32 = 4294967296.0;

// Truncates, then reduces into [0, 2^32) so the cast to uint32 is defined: -1 gives an fmod of -1,
// and adding 2^32 gives 4294967295.
double wrapToUint32Range(double value) {
    if (!std::isfinite(value)) return 0.0;
    double t = std::trunc(value);
    double m = std::fmod(t, kTwo32);
    if (m < 0) m += kTwo32;
    return m;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Digits accumulate in a double, so a long string loses precision instead of overflowing; any
// non-hex character gives NaN.
double parseHex(std::string_view digits) {
    if (digits.empty()) return std::numeric_limits<double>::quiet_NaN();
    double result = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::numeric_limits<double>::quiet_NaN();
        result = result * 16 + d;
    }
    return result;
}

// Decimal literal: optional sign, digits with an optional point, optional exponent.
bool isDecimalLiteral(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

}  // namespace

std::uint32_t toUint(double value) {
    return static_cast<std::uint32_t>(wrapToUint32Range(value));
}

std::int32_t toInt(double value) {
    std::uint32_t u = toUint(value);
    return static_cast<std::int32_t>(u);  // two's complement wrap, defined since C++20
}

double parseNumber(std::string_view text) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::string_view s = trim(text);
    if (s.empty()) return 0.0;
    // size > 2 needs a digit after 0x, so a bare "0x" falls to the decimal check and gives NaN; a
    // signed "-0x10" is not taken as hex and also gives NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return parseHex(s.substr(2));
    std::string_view unsignedPart = s;
    double sign = 1.0;
    if (s[0] == '+' || s[0] == '-') {
        sign = s[0] == '-' ? -1.0 : 1.0;
        unsignedPart = s.substr(1);
    }
    if (unsignedPart == "Infinity") return sign * std::numeric_limits<double>::infinity();
    // The check runs on the signed text, so strtod only sees a literal it reads whole, never forms
    // such as "inf" or "nan".
    if (!isDecimalLiteral(s)) return nan;
    std::string buffer(s);
    return std::strtod(buffer.c_str(), nullptr);
}

std::string numberToString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";

    // Shortest round-trip digits and decimal exponent, then the ECMAScript layout.
    char buf[64];
    // The sign is removed first; scientific format without a precision gives the shortest digits,
    // 1234.5 giving "1.2345e+03".
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.') digits += sci[i];
    int exponent = std::atoi(sci.c_str() + ePos + 1);
    int k = static_cast<int>(digits.size());
    int n = exponent + 1;  // position of the decimal point relative to the digits

    std::string out = value < 0 ? "-" : "";
    // For 3000 the digits are "3" and n is 4, giving "3000"; for 1234.5 n is 4 with five digits,
    // giving "1234.5"; 1e21 has n 22 and falls to "1e+21".
    if (k <= n && n <= 21) {
        out += digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, n) + "." + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        // For 0.001 the digits are "1" and n is -2, so two zeros follow the point: "0.001".
        out += "0." + std::string(-n, '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += "e";
        out += (n - 1 >= 0) ? "+" : "-";
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

std::string intToString(std::int64_t value) {
    return std::to_string(value);
}

// Floor, then compare the fraction: 2.5 has floor 2 and fraction 0.5, giving 3; -2.6 has floor -3
// and fraction 0.4, giving -3.
double mathRound(double value) {
    if (!std::isfinite(value)) return value;
    double lower = std::floor(value);
    return (value - lower >= 0.5) ? lower + 1.0 : lower;
}

}  // namespace rt

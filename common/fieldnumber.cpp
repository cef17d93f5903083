#include "fieldnumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "runfailure.h"

namespace common {

namespace {

bool isPassedOver(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The power of ten of the leading digit of a decimal number written as digits,
// an optional point and digits, and an optional exponent: 2 for "123.4", -3 for
// "0.00123" and for "1.23e-3". Only its sign is needed, so a huge exponent is
// held at a bound instead of overflowing. A number without a nonzero digit
// gives 0.
long decimalExponent(std::string_view body)
{
    constexpr long kBound = 1'000'000'000;
    const std::size_t e = body.find_first_of("eE");
    const std::string_view mantissa = body.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t j = e + 1;
        const bool negative = j < body.size() && body[j] == '-';
        if (j < body.size() && (body[j] == '+' || body[j] == '-'))
            ++j;
        for (; j < body.size(); ++j)
            exponent = std::min(exponent * 10 + (body[j] - '0'), kBound);
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t leading = mantissa.find_first_of("123456789");
    if (leading == std::string_view::npos)
        return 0;
    // Digits before the point count up from the point, those after it down.
    const long place = leading < point ? static_cast<long>(point - leading - 1)
                                       : -static_cast<long>(std::min<std::size_t>(leading - point, kBound));
    return exponent + place;
}

}  // namespace

double fieldNumber(std::string_view utf8)
{
    // Blanks may stand anywhere in the number ("3 4" is 34), so drop them first.
    std::string s;
    s.reserve(utf8.size());
    for (char c : utf8)
        if (!isPassedOver(c))
            s.push_back(c);

    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            end = j;
        }
    }

    // from_chars takes no leading '+' and ignores the locale, as a field must.
    double value = 0.0;
    const char* first = s.data() + mantissaStart;
    const auto [ptr, ec] = std::from_chars(first, s.data() + end, value);
    if (ec == std::errc::result_out_of_range) {
        // A magnitude below the smallest double reads as zero, whether it was
        // written with an exponent or with many zeros after the point; one
        // beyond the largest is an overflow.
        if (decimalExponent(std::string_view(first, static_cast<std::size_t>(s.data() + end - first))) < 0)
            return 0.0;
        throw RunFailure("number too large");
    }
    if (ec != std::errc() || ptr != s.data() + end)
        return 0.0;
    return s[0] == '-' ? -value : value;
}

}  // namespace common

#include "fieldnumber.h"

#include <charconv>
#include <cmath>
#include <string>

#include "runfailure.h"

namespace common {

namespace {

bool isPassedOver(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest leading part of s that forms a decimal number
// (optional sign, digits, at most one point, optional exponent); 0 when the
// part holds no digit.
std::size_t numberLength(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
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
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// The value of a text that numberLength accepts whole; nothing when its
// magnitude is beyond the double range. Underflow reads as zero.
std::optional<double> numberValue(std::string_view number)
{
    // from_chars takes no leading '+' and ignores the locale, as a field must.
    const bool negative = number.front() == '-';
    if (number.front() == '+' || negative)
        number.remove_prefix(1);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        const auto e = number.find_first_of("eE");
        if (e != std::string_view::npos && number.size() > e + 1 && number[e + 1] == '-')
            return 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != number.data() + number.size())
        return 0.0;
    return negative ? -value : value;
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

    const std::size_t length = numberLength(s);
    if (length == 0)
        return 0.0;
    const auto value = numberValue(std::string_view(s).substr(0, length));
    if (!value)
        throw RunFailure("number too large");
    return *value;
}

std::optional<double> exactNumber(std::string_view utf8)
{
    while (!utf8.empty() && isPassedOver(utf8.front()))
        utf8.remove_prefix(1);
    while (!utf8.empty() && isPassedOver(utf8.back()))
        utf8.remove_suffix(1);
    const std::size_t length = numberLength(utf8);
    if (length == 0 || length != utf8.size())
        return std::nullopt;
    return numberValue(utf8);
}

}  // namespace common

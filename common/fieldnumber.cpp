#include "fieldnumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "runfailure.h"

namespace common {

namespace {

bool isPassedOver(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of a field's text, by the field-number rule.
struct LeadingNumber {
    bool found = false;     // a mantissa with at least one digit
    bool whole = false;     // the number takes the whole text, blanks aside
    bool tooLarge = false;  // beyond the double range
    double value = 0.0;
};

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

LeadingNumber leadingNumber(std::string_view utf8)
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
    LeadingNumber n;
    if (digits == 0)
        return n;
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
    n.found = true;
    n.whole = end == s.size();
    if (ec == std::errc::result_out_of_range) {
        // A magnitude below the smallest double reads as zero, whether it was
        // written with an exponent or with many zeros after the point; one
        // beyond the largest is an overflow.
        n.tooLarge = decimalExponent(std::string_view(first, static_cast<std::size_t>(s.data() + end - first))) >= 0;
        return n;
    }
    if (ec != std::errc() || ptr != s.data() + end) {
        n.whole = false;
        return n;
    }
    n.value = s[0] == '-' ? -value : value;
    return n;
}

}  // namespace

double fieldNumber(std::string_view utf8)
{
    const LeadingNumber n = leadingNumber(utf8);
    if (n.tooLarge)
        throw RunFailure("number too large");
    return n.value;
}

std::optional<double> exactFieldNumber(std::string_view utf8)
{
    const LeadingNumber n = leadingNumber(utf8);
    if (!n.found || !n.whole || n.tooLarge)
        return std::nullopt;
    return n.value;
}

std::optional<double> exactNumber(std::string_view utf8)
{
    while (!utf8.empty() && isPassedOver(utf8.front()))
        utf8.remove_prefix(1);
    while (!utf8.empty() && isPassedOver(utf8.back()))
        utf8.remove_suffix(1);
    // Blanks inside would join two numbers into one ("3 4"): not one number.
    if (std::any_of(utf8.begin(), utf8.end(), isPassedOver))
        return std::nullopt;
    return exactFieldNumber(utf8);
}

}  // namespace common

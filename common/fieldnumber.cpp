#include "fieldnumber.h"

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
        // Underflow reads as zero; a magnitude beyond the double range is an overflow.
        const std::string_view body(first, static_cast<std::size_t>(s.data() + end - first));
        const auto e = body.find_first_of("eE");
        n.tooLarge = !(e != std::string_view::npos && body.size() > e + 1 && body[e + 1] == '-');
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

}  // namespace common

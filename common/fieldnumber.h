#pragma once
#include <optional>
#include <string_view>

namespace common {

// The number a user typed into a field: leading blanks skipped, blanks between
// the characters passed over, and the longest leading part that forms a decimal
// number taken (optional sign, digits, at most one point, optional exponent).
// A text without such a part gives 0. A number too small for a double reads
// as 0, however it is written; one too large fails the run (RunFailure), as an
// overflow would.
double fieldNumber(std::string_view utf8);

// The number when the whole text is one (blanks passed over as above) and it
// lies within the double range; nothing for an empty text, a text with
// anything besides the number ("12.5m", "abc") or a number beyond the range.
// For windows that refuse what is not a finite number instead of reading it
// as 0. A magnitude below the smallest double reads as 0, as above.
std::optional<double> exactFieldNumber(std::string_view utf8);

// The number in a field that must hold exactly one: blanks before and after
// it are allowed, nothing else is. Nothing for an empty text, a text with
// anything besides one decimal number (a unit, a second number, a comma), or
// a number too large for a double. A number too small for a double reads as 0.
std::optional<double> exactNumber(std::string_view utf8);

}  // namespace common

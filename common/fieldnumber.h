#pragma once
#include <optional>
#include <string_view>

namespace common {

// The number a user typed into a field: leading blanks skipped, blanks between
// the characters passed over, and the longest leading part that forms a decimal
// number taken (optional sign, digits, at most one point, optional exponent).
// A text without such a part gives 0. A number too large for a double fails
// the run (RunFailure), as an overflow would.
double fieldNumber(std::string_view utf8);

// The number in a field that must hold exactly one: blanks before and after
// it are allowed, nothing else is. Nothing for an empty text, a text with
// anything besides one decimal number (a unit, a second number, a comma), or
// a number too large for a double. A number too small for a double reads as 0.
std::optional<double> exactNumber(std::string_view utf8);

}  // namespace common

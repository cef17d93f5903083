#pragma once
// The number a field of the current-code reinforced concrete windows holds,
// for their calculations to check against each field's range.

#include <optional>

class QLineEdit;

namespace vardex {

// The number a field holds in full (blanks passed over); nothing for an
// empty field, any other text, or a number beyond the double range.
std::optional<double> typedNumber(const QLineEdit* field);

}  // namespace vardex

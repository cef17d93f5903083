#pragma once
// A distribution coefficient as the reports, lists and fields of every method
// write it.

#include <string>

namespace distribution {

// A coefficient rounded to five decimals and written as number text (0.123456 -> " .12346").
std::string valueText(double coefficient);

// The value text followed by blanks up to 15 characters: one column of the result table.
std::string columnText(double coefficient);

}  // namespace distribution

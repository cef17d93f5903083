/*
 * Formats a coefficient through a five-decimal mask, and pads that text with blanks to a
 * 15-character table column.
 */
#include "coefficienttext.h"

#include "numbertext.h"

namespace distribution {

std::string valueText(double coefficient) { return common::maskedNumberText(coefficient, "#0.00000"); }

std::string columnText(double coefficient) { return common::padRight(valueText(coefficient), 15); }

}  // namespace distribution

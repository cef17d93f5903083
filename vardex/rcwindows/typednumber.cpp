/*
 * Parses a field's text, as widgets::fieldText returns it, through common::exactFieldNumber.
 */
#include "typednumber.h"

#include <QLineEdit>

#include "fieldnumber.h"
#include "forms.h"

namespace vardex {

std::optional<double> typedNumber(const QLineEdit* field)
{
    return common::exactFieldNumber(widgets::fieldText(field));
}

}  // namespace vardex

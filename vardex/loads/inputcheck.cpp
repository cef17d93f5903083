/*
 * Turns field texts into numbers for the load windows, throwing when a text is not an exact number
 * or lies outside a field's InputRange. FieldRejected carries the field number and a message built
 * from the range's label and range text; refuseInput throws a general rejection.
 */
#include "inputcheck.h"

#include <optional>

#include "fieldnumber.h"
#include "runfailure.h"

namespace loads {

void refuseInput() { throw common::InputRejected("请检查输入的数据！", "输入出错"); }

double inRange(int field, const InputRange& range, double x)
{
    // Each bound may be open or closed: with low 0 excluded and high 1 included, 0 is refused and
    // 1 accepted.
    const bool aboveLow = range.lowIncluded ? x >= range.low : x > range.low;
    const bool belowHigh = range.highIncluded ? x <= range.high : x < range.high;
    if (!aboveLow || !belowHigh)
        throw FieldRejected(field, std::string(range.label) + "：取值范围 " + range.range + "，请检查输入的数据！");
    return x;
}

double rangedInput(int field, const InputRange& range, std::string_view text)
{
    const std::optional<double> x = common::exactFieldNumber(text);
    if (!x)
        throw FieldRejected(field, std::string(range.label) + "：取值范围 " + range.range + "，请检查输入的数据！");
    return inRange(field, range, *x);
}

double inputNumber(std::string_view text)
{
    const std::optional<double> x = common::exactFieldNumber(text);
    if (!x)
        refuseInput();
    return *x;
}

}  // namespace loads

#pragma once
// An input of a JTG 3362-2018 calculation outside the range the code or the
// calculation admits. The message names the field by its symbol and gives the
// range; field() is the name of the window's control that holds it, so that
// the window can put the focus there.

#include <optional>
#include <string>
#include <utility>

#include "fieldrejected.h"

namespace rcdesign::jtg3362 {

inline constexpr const char* kRefusalTitle = "输入出错";

class FieldRefused : public common::FieldRejected {
public:
    FieldRefused(std::string field, std::string text)
        : common::FieldRejected(std::move(field), std::move(text), kRefusalTitle)
    {
    }
};

// The value of a field when it holds a number that passes the test; refused
// with the field's range otherwise.
template <typename Test>
double fieldValue(const std::optional<double>& v, const char* field, const char* range, Test test)
{
    if (!v || !test(*v))
        throw FieldRefused(field, range);
    return *v;
}

}  // namespace rcdesign::jtg3362

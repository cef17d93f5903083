#pragma once
// A refused input that one field is to blame for: the window shows the
// message as for any refusal and then puts the focus on that field.

#include <string>

#include "runfailure.h"

namespace common {

class FieldRejected : public InputRejected {
public:
    // field: the object name of the input control the check refused.
    FieldRejected(std::string text, std::string title, std::string field)
        : InputRejected(std::move(text), std::move(title)), field_(std::move(field)) {}
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

}  // namespace common

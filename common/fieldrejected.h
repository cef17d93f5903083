#pragma once
// An input check that names the control it refused (its object name): the
// window shows the message with a warning icon, puts the focus on that control
// and empties its result fields; nothing else changes.

#include <string>
#include <utility>

#include "runfailure.h"

namespace common {

class FieldRejected : public InputRejected {
public:
    FieldRejected(std::string field, std::string text, std::string title)
        : InputRejected(std::move(text), std::move(title)), field_(std::move(field)) {}
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

}  // namespace common

#pragma once
// How the current-code windows read their inputs: every field they use must
// hold one finite number and nothing else; any other text, and any value
// outside its range, refuses the run with one message before anything is
// written or changed.

#include <string>
#include <string_view>
#include <utility>

#include "runfailure.h"

namespace loads {

// "请检查输入的数据！" titled "输入出错" (common::InputRejected).
[[noreturn]] void refuseInput();

// A refusal that names the field and what it must hold: the message is
// label + "：取值范围 " + range + "，请检查输入的数据！" ("计算跨径L0(m)：取值范围
// 0 < L0 ≤ 150，请检查输入的数据！"), titled "输入出错". field is the field's place in the
// calculation's list of inputs, for the window to put the focus there.
class FieldRejected : public common::InputRejected {
public:
    FieldRejected(int field, std::string text) : InputRejected(std::move(text), "输入出错"), field_(field) {}
    int field() const { return field_; }

private:
    int field_;
};

// One input's allowed range: low and high with their edges included or not
// (infinite for an open end), and how the refusal and the tooltip say it.
struct InputRange {
    const char* label;        // "计算跨径L0(m)"
    double low;
    double high;
    bool lowIncluded;
    bool highIncluded;
    std::string range;        // "0 < L0 ≤ 150", as tooltips and help give it
};

// x when it lies in the range; otherwise FieldRejected for the field.
double inRange(int field, const InputRange& range, double x);
// The number text holds in full and in the range, else FieldRejected.
double rangedInput(int field, const InputRange& range, std::string_view text);

// The number a field holds in full (blanks passed over); refuses the run
// otherwise (empty, "12.5m", "abc", beyond the double range).
double inputNumber(std::string_view text);

}  // namespace loads

#pragma once
// How the current-code windows read their inputs: every field they use must
// hold one finite number and nothing else; any other text, and any value
// outside its range, refuses the run with one message before anything is
// written or changed.

#include <string_view>

namespace loads {

// "请检查输入的数据！" titled "输入出错" (common::InputRejected).
[[noreturn]] void refuseInput();

// The number a field holds in full (blanks passed over); refuses the run
// otherwise (empty, "12.5m", "abc", beyond the double range).
double inputNumber(std::string_view text);

}  // namespace loads

#pragma once
// The results of one flexural design or check as the items of the program's
// list: a design lists the section header and the required tension and
// compression steel with the number of bars of each size; a check lists the
// resisting moment, the reinforcement ratio and the verdict.

#include <functional>
#include <string>

#include "flexuralmember.h"
#include "reportsink.h"

namespace benmor {

inline constexpr const char* kCheckInputs = "请检查输入的原始数据后再试试";
inline constexpr const char* kCheckInputsTitle = "问题提示";

enum class Mode { Design, Check };

// Refuses a section no design or check can be made for (rcdesign::
// impossibleSection: common::InputRejected with rcdesign::kSectionInputs titled
// "输入出错") before adding anything. Otherwise adds the run's empty item,
// prepares the section, stops when it is too small (common::InputRejected
// "截面尺寸需增大1！" titled "出错啦"), then designs or checks it, adding the
// items to list one by one as they are found. overReinforced is called when
// the check finds the compression zone deeper than ξjg·h0, before the check's
// items are added. A run-time error throws common::RunFailure; the items
// added before it stay.
void listResults(const rcdesign::FlexuralInput& input, Mode mode, common::ReportSink& list,
                 const std::function<void()>& overReinforced);

// "H= 60(CM)   B= 30(CM)   BI= 0(CM)   HI= 0(CM)   MJ= 150(KN-M)   "
std::string headerItem(const rcdesign::FlexuralSection& section);

// "AG(CM*CM)   D=12   D=14 …   D=34"
std::string areaHeader();

// An area and its bar counts: the area's number text, gap blanks, then the
// counts' number texts five blanks apart. Nothing aligns them with the header.
std::string barRow(double area, const rcdesign::BarCounts& counts, std::size_t gap);

}  // namespace benmor

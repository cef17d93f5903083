#include "inputcheck.h"

#include <optional>

#include "fieldnumber.h"
#include "runfailure.h"

namespace loads {

void refuseInput() { throw common::InputRejected("请检查输入的数据！", "输入出错"); }

double inputNumber(std::string_view text)
{
    const std::optional<double> x = common::exactFieldNumber(text);
    if (!x)
        refuseInput();
    return *x;
}

}  // namespace loads

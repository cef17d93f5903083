/*
 * Turns the four load check boxes into a code table and count, refusing an empty choice, and gives
 * the lane reduction ξ.
 */
#include "loadcases.h"

namespace distribution {

LoadSelection selectLoads(bool chkrq, bool chkqc, bool chkgc, bool chkld)
{
    LoadSelection loads;
    const bool ticked[] = {chkrq, chkqc, chkgc, chkld};
    for (int k = 1; k <= 4; ++k) {
        loads.code[k] = ticked[k - 1] ? k : 0;
        if (ticked[k - 1])
            ++loads.M;
    }
    if (loads.M == 0)
        throw common::InputRejected("请选择需要计算横向分布系数的荷载！", "请选择");
    return loads;
}

// Two lanes give 1.0; five give 0.67.
double laneReduction(long lanes) { return lanes < 3 ? 1.0 : lanes == 3 ? 0.78 : 0.67; }

}  // namespace distribution

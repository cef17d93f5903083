#pragma once
// What the distribution methods share about the loads: the codes of the load
// families chosen by the check boxes, and the reduction of lanes loaded side
// by side.

#include "boundedtable.h"
#include "runfailure.h"

namespace distribution {

// The codes of the loads in the load-code table, in the order of the check boxes.
enum LoadCode : int {
    kCrowd = 1,    // chkrq "人群荷载", result MR
    kVehicle = 2,  // chkqc "汽车荷载", result MQ
    kTrailer = 3,  // chkgc "挂车荷载", result MG
    kCrawler = 4,  // chkld "履带车荷载", result ML
};

struct LoadSelection {
    common::FixedArray<int, 1, 4> code;  // entry k holds k when its box is ticked, otherwise 0
    int M = 0;                           // number of ticked boxes
};

// Builds the load-code table from the check boxes chkrq, chkqc, chkgc, chkld.
// No box ticked: InputRejected "请选择需要计算横向分布系数的荷载！" titled "请选择".
LoadSelection selectLoads(bool chkrq, bool chkqc, bool chkgc, bool chkld);

// ξ for lanes loaded side by side: one or two carry their full load, three
// 0.78 of it, four or more 0.67.
double laneReduction(long lanes);

}  // namespace distribution

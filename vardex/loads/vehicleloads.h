#pragma once
// Vehicle-load moments and shears of one simply supported span: the one-lane
// effects of the chosen design and check loads (loadtables.h), the impact
// coefficient 1 + μ of the span, and the effects of one position after
// transverse distribution over several lanes. Spans in m, moments in kN·m,
// shears in kN.

#include <array>
#include <string>

#include "reportsink.h"

namespace loads {

// A span below 0 has no meaning and would read as all-zero effects; it fails
// the run (RunFailure) before anything is written.
void requireSpan(double L);

// Taken to four decimals for the one-lane fields: Int(x·10000 + 0.5)/10000.
double fourDecimals(double x);

// 1 + μ: 1.3 up to 5 m, 1 from 45 m, straight between.
double impactCoefficient(double L);

// The design load carries its distribution coefficient mq and the impact
// coefficient, the check load only its mg. Each value is cut down to three
// decimals, Int(x·1000)/1000.
struct SeveralLanes {
    double design;
    double check;
};
SeveralLanes severalLanes(double designOneLane, double checkOneLane, double mq, double mg, double impact);

// The report's first part echoes the lists and the span as typed and the
// one-lane fields as they stand after the run (a field the run did not
// write keeps its old text).
struct OneLaneReport {
    std::string design;  // the text of cbosj
    std::string check;   // the text of cboys
    std::string span;    // the text of Text1
    std::array<std::string, 3> designEffects;  // Text2, Text3, Text4
    std::array<std::string, 3> checkEffects;   // Text5, Text6, Text7
    std::string impact;                        // Text8
};
void writeOneLaneReport(common::ReportSink& sink, const OneLaneReport& r);

struct SeveralLaneReport {
    std::string mq;      // Text9
    std::string mg;      // Text10
    std::string design;  // Text11
    std::string check;   // Text12
};
void writeSeveralLaneReport(common::ReportSink& sink, const SeveralLaneReport& r);

}  // namespace loads

#pragma once
// The run of the crack width and deflection window frmxgsy (JTG 3362-2018,
// 6.4 and 6.5): the input check, the crack width, the stiffness, the long-term
// deflection and the camber, and the calculation report, from the window's
// texts as typed.

#include <string>

#include "jtg3362/cracks.h"
#include "jtg3362/deflection.h"
#include "reportsink.h"

namespace rcwindows {

// What the run reads from the window; each text by its control's name.
struct CrackDeflectionForm {
    bool tee = false;                           // optt T形 (flange in compression); optjx 矩形
    std::string txtb{}, txth{}, txtbf{}, txthf{};  // mm; the flange only for a T
    std::string cbohnt{}, cbogj{};              // concrete class, tension steel grade
    bool chkhy = false;                         // 环氧涂层
    std::string txtasl{};                       // As, mm²
    std::string txtd{}, txtn{};                 // diameters (mm) and their counts, separated by blanks
    bool chkhj = false;                         // 焊接骨架
    std::string txtc{}, txtas{};                // clear cover, steel centroid to the tension face, mm
    bool slab = false;                          // optbs 板; optl 梁
    std::string cbohj{};                        // environment class
    std::string txtms{}, txtml{}, txtmg{};      // kN·m
    std::string txtl{};                         // span, m
};

struct CrackDeflectionResult {
    rcdesign::jtg3362::CrackInput crackInput;
    rcdesign::jtg3362::CrackResult crack;
    double crackLimit;
    bool crackOk;
    int barSizes;                       // how many diameters txtd held
    rcdesign::jtg3362::DeflectionInput deflectionInput;
    rcdesign::jtg3362::DeflectionResult deflection;
};

// Reads and checks every input, then computes. A refused input throws
// common::FieldRejected naming its control, titled "输入出错"; a run-time
// failure common::RunFailure. Nothing is written either way.
CrackDeflectionResult crackAndDeflection(const CrackDeflectionForm& form);

// The texts the result fields show, rounded as the report prints them.
struct CrackDeflectionTexts {
    std::string txtss, txtrte, txtwcr, txtwlim, txtjg1;
    std::string txtmcr, txtb0, txtbb, txtyq, txtfq, txtflim, txtjg2, txtyg;
};
CrackDeflectionTexts resultTexts(const CrackDeflectionResult& r);

// Appends the report line by line.
void writeCrackDeflectionReport(common::ReportSink& report, const CrackDeflectionForm& form,
                                const CrackDeflectionResult& r);

}  // namespace rcwindows

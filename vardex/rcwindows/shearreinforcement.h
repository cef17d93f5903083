#pragma once
// The run of the shear reinforcement window frmjljs: the oblique-section
// design of a simply supported reinforced concrete beam or slab. From the
// support and mid-span shears it checks the section size, decides whether
// shear reinforcement is needed, and designs the stirrup spacing and the rows
// of 45° bent-up bars. Inside: lengths in cm, shears in kN, strengths in MPa,
// areas in cm².

#include <array>
#include <functional>
#include <string>

#include "reportsink.h"
#include "runfailure.h"

namespace rcwindows {

// What the run reads from the window, as typed.
struct ShearForm {
    std::string Combo1;  // concrete grade
    std::string Combo2;  // bent-up bar steel grade
    std::string Combo3;  // stirrup steel grade
    std::string Combo4;  // stirrup legs nk
    std::string Combo5;  // stirrup diameter dk, mm
    // Text1 .. Text9: span L (m), support shear Q0 and mid-span shear Qm (kN),
    // web or slab width b and height h (m), tension steel ratio p (%), main
    // steel depth a1 at mid-span and a2 at the support, compression steel a' (m).
    std::array<std::string, 9> Text;
    std::string Label9;  // the caption of the width: "梁截面腹板宽度(m)" or "板的截面宽度(m)"
    bool solidSlab = false;  // "实心板": the concrete alone carries a quarter more
};

// The bent-up bar sizes D12 .. D32 of the row tables, in table order.
inline constexpr std::size_t kBentUpSizes = 11;

// The row tables of the window: rows 1 to kRows (0 unused). A run writes rows
// 1 to its own row count; a row beyond the bound fails the run.
inline constexpr long kRows = 20;
struct BentUpRows {
    using Column = common::FixedArray<double, 0, kRows>;
    Column Qw;  // shear taken by the row, kN
    Column Aw;  // bar area of the row, cm²
    std::array<Column, kBentUpSizes> count;  // bars of each size that give Aw
};

// The design alone, for a window that shows it beside another: what the
// run decides and, when it designs, the stirrups and the number of rows (the
// row tables as the run fills them). Nothing is written.
struct ShearDesignResult {
    enum class Outcome { SectionTooSmall, ConcreteAlone, Designed } outcome;
    double nk = 0, ak = 0, Sv = 0;  // legs, leg area (cm², cut to 4 decimals), spacing (cm, cut to 3)
    double nr = 0;                  // rows of bent-up bars; 0 or less for none
};
// SectionTooSmall stands for every case the run refuses with
// "不符合要求，请增大截面面积！". Run-time errors throw common::RunFailure.
ShearDesignResult designShearReinforcement(const ShearForm& form, BentUpRows& rows);

// The run. A section too small for the support shear, or one that cannot be
// designed (a negative width, effective depth, steel ratio or number of
// stirrup legs), throws common::InputRejected with the message
// "不符合要求，请增大截面面积！" and no title of its own, before anything is
// written. When the concrete alone
// carries the shear, noReinforcementNeeded is called and the design data with
// that verdict are appended. Otherwise the row tables are filled, then the
// design data, the stirrups and the rows are appended. Every run-time error
// throws common::RunFailure before the first line is appended.
void runShearReinforcement(const ShearForm& form, BentUpRows& rows, common::ReportSink& report,
                           const std::function<void()>& noReinforcementNeeded);

}  // namespace rcwindows

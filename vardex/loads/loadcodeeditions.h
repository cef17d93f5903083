#pragma once
// The two editions of the highway bridge load code the current-code windows
// follow, JTG D60-2015 and JTG D60-2004. They differ only in numbers, and
// those numbers live in one table here: the concentrated part of the lane
// load, the largest lane factor, the combination factor ψc of the basic
// combination, and the factors and names of the two serviceability
// combinations (2015: frequent and quasi-permanent; 2004: short-term and
// long-term effect combinations).

#include <optional>
#include <string_view>

namespace loads {

enum class Edition { D60_2015, D60_2004 };

// Factors of one serviceability combination, on effects without impact.
struct ServiceFactors {
    double vehicle;
    double crowd;
    double temperature;
};

struct EditionRules {
    const char* name;  // as the list and the reports give it
    // Pk of 公路-Ⅰ级 (kN): PkShort up to 5 m, PkSlope·L0 + PkIntercept
    // between, PkLong from 50 m.
    double PkShort;
    double PkSlope;
    double PkIntercept;
    double PkLong;
    // The largest lane factor ξ (one lane) and the list the hint shows.
    double xiMax;
    const char* xiRange;       // "0.5 ≤ ξ ≤ 1.2"
    const char* laneFactors;   // the table of ξ by lane count
    // ψc of the accompanying variable actions (crowd, temperature gradient)
    // in the basic combination, with one and with two of them. 2015 takes one
    // value whatever their number.
    double psiOne;
    double psiTwo;
    ServiceFactors frequent;   // 2015 频遇组合, 2004 作用短期效应组合
    ServiceFactors permanent;  // 2015 准永久组合, 2004 作用长期效应组合
    const char* frequentName;  // the label and report text before "＝"
    const char* permanentName;
    const char* frequentFactors;   // the report's heading of its factors
    const char* permanentFactors;
};

// The edition a list text names exactly ("JTG D60-2015", "JTG D60-2004"), if any.
std::optional<Edition> edition(std::string_view text);

const EditionRules& editionRules(Edition e);

}  // namespace loads

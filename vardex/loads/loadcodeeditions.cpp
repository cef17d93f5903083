#include "loadcodeeditions.h"

namespace loads {

namespace {

// JTG D60-2015 4.3.1 (lane load, table 4.3.1-4 lane factors), 4.1.5 and
// 4.1.6 (combinations); JTG D60-2004 4.3.1 and 4.1.6, whose lane factor of
// two lanes is 1.00 with no increase for one lane.
const EditionRules kRules[] = {
    {"JTG D60-2015", 270, 2, 260, 360, 1.2, "0.5 ≤ ξ ≤ 1.2",
     "车道横向折减系数ξ：1车道 1.2，2车道 1.0，3车道 0.78，4车道 0.67，5车道 0.60，6车道 0.55，7车道 0.52，8车道 0.50",
     0.75, 0.75, {0.7, 0.4, 0.8}, {0.4, 0.4, 0.8}, "频遇组合Sfd", "准永久组合Sqd", "频遇值系数：",
     "准永久值系数："},
    {"JTG D60-2004", 180, 4, 160, 360, 1.0, "0.5 ≤ ξ ≤ 1",
     "车道横向折减系数ξ：1车道、2车道 1.00（单车道不提高），3车道 0.78，4车道 0.67，5车道 0.60，6车道 0.55，"
     "7车道 0.52，8车道 0.50",
     0.80, 0.70, {0.7, 1.0, 0.8}, {0.4, 0.4, 0.8}, "作用短期效应组合Ssd", "作用长期效应组合Sld",
     "短期效应组合系数：", "长期效应组合系数："},
};

}  // namespace

std::optional<Edition> edition(std::string_view text)
{
    if (text == kRules[0].name)
        return Edition::D60_2015;
    if (text == kRules[1].name)
        return Edition::D60_2004;
    return std::nullopt;
}

const EditionRules& editionRules(Edition e) { return kRules[e == Edition::D60_2004 ? 1 : 0]; }

}  // namespace loads

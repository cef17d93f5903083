#include "codeeditions.h"

#include <algorithm>
#include <stdexcept>

namespace report {

namespace {

constexpr std::string_view k89 = "JTJ 021-89";      // loads, distribution, combinations (1989)
constexpr std::string_view k97 = "JTJ 001-97";      // its lane reduction of vehicle loads
constexpr std::string_view k85 = "JTJ 023-85";      // reinforced concrete (1985)
constexpr std::string_view kD60 = "JTG D60-2015";   // current loads and combinations
constexpr std::string_view k3362 = "JTG 3362-2018"; // current reinforced concrete
constexpr std::string_view kGbj10 = "GBJ 10-89";    // building concrete: fc, fy of the strip footing
constexpr std::string_view kGbj7 = "GBJ 7-89";      // building foundations: design bearing capacity

struct Title {
    std::string_view designation;
    std::string_view title;
};
constexpr Title kTitles[] = {
    {k89, "公路桥涵设计通用规范"},
    {k97, "公路工程技术标准"},
    {k85, "公路钢筋混凝土及预应力混凝土桥涵设计规范"},
    {"JTG D60-2004", "公路桥涵设计通用规范"},
    {kD60, "公路桥涵设计通用规范"},
    {k3362, "公路钢筋混凝土及预应力混凝土桥涵设计规范"},
    {kGbj10, "混凝土结构设计规范"},
    {kGbj7, "建筑地基基础设计规范"},
};

}  // namespace

const std::vector<WindowCodes>& windowCodes()
{
    static const std::vector<WindowCodes> table{
        {"vardex", "frmjmtx", {}},  // section properties: geometry only
        {"vardex", "frmpxylf", {k89, k97}},
        {"vardex", "frmgjj", {k89, k97}},
        {"vardex", "frmbnbf", {k89, k97}},
        {"vardex", "frmggyl", {k89, k97}},
        {"vardex", "frmtx", {}},  // shows the last distribution run, writes nothing
        {"vardex", "frmwjjl", {k89, k97}},
        {"vardex", "frmhzzh", {k89}},
        {"vardex", "frmswgj", {k85}},
        {"vardex", "frmjljs", {k85}},
        // The 1989 vehicle effects of the same girder are shown beside.
        {"vardex", "frmxgwj", {kD60, k89}},
        {"vardex", "frmxgzh", {kD60}},
        // Each shows the 1985 result of the same member beside its own.
        {"vardex", "frmxgzm", {k3362, k85}},
        {"vardex", "frmxgxj", {k3362, k85}},
        {"vardex", "frmxgsy", {k3362}},
        {"lismera", "Form1", {}},  // route geometry
        {"lismera", "frmlx", {}},
        {"lismera", "frmzdm", {}},
        // The load classes 汽车-10 … 汽车-超20 with 履带-50 and 挂车-80 … 挂车-120.
        {"dravok", "Form1", {k89}},
        // The grade tables and rules of the 1985 reinforced concrete code.
        {"benmor", "Form1", {k85}},
        {"stelvan", "Form1", {k85}},
        // fc 10 N/mm² for C20, fy 210 and 310 N/mm², 地基承载力设计值.
        {"ferrow", "Form1", {kGbj10, kGbj7}},
    };
    return table;
}

std::optional<std::vector<std::string_view>> codesOf(std::string_view program, std::string_view window)
{
    for (const WindowCodes& w : windowCodes())
        if (w.program == program && w.window == window)
            return w.codes;
    return std::nullopt;
}

std::string codeWithTitle(std::string_view designation)
{
    for (const Title& t : kTitles)
        if (t.designation == designation)
            return std::string(designation) + "《" + std::string(t.title) + "》";
    throw std::out_of_range("no title for the code " + std::string(designation));
}

std::vector<std::string> reportCodes(std::string_view program, const std::vector<std::string>& writers)
{
    std::vector<std::string> codes;
    for (const std::string& window : writers) {
        const auto found = codesOf(program, window);
        if (!found)
            continue;
        for (std::string_view code : *found) {
            std::string text = codeWithTitle(code);
            if (std::find(codes.begin(), codes.end(), text) == codes.end())
                codes.push_back(std::move(text));
        }
    }
    return codes;
}

}  // namespace report

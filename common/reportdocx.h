#pragma once
// The parts of a minimal WordprocessingML package (.docx) holding a handed-in
// report: the title page, a page break, every report line as a paragraph in
// the fixed-pitch Chinese font 新宋体 (blanks kept), the running header, and
// the footer "第 PAGE 页 共 NUMPAGES 页" with fields Word fills in. A4, the
// margins of the printed page. The title page has no header or footer but
// counts as page 1. Zipping the parts is the caller's.

#include <string>
#include <vector>

#include "reportpages.h"

namespace report {

// Page margins in millimetres.
struct Margins {
    double left, top, right, bottom;
};

// The margins of the printed and exported page.
inline constexpr Margins kPageMargins{20, 20, 20, 20};

struct PackagePart {
    std::string name;  // path inside the package, "word/document.xml"
    std::string xml;   // UTF-8
};

// The parts in the order they go into the package ([Content_Types].xml first).
std::vector<PackagePart> docxParts(const TitlePage& title, const std::vector<std::string>& lines);

// A UTF-8 text as XML character data: markup characters escaped, characters
// XML cannot hold (control characters, broken UTF-8) as U+FFFD.
std::string xmlText(const std::string& utf8);

}  // namespace report

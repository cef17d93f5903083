#pragma once
// The code editions each calculator window follows, as the title page of a
// handed-in report names them. One table for every program, keyed by program
// and window object name; a window that follows no code (section
// properties, route geometry) is listed with none, so that a window missing
// from the table is a fault the tests find rather than a silent blank.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

struct WindowCodes {
    std::string_view program;  // "vardex", "lismera", …
    std::string_view window;   // object name, "frmswgj"
    std::vector<std::string_view> codes;  // designations, "JTJ 021-89"; empty: none
};

// Every calculator window of the suite.
const std::vector<WindowCodes>& windowCodes();

// The codes of one window; nothing when the window is not in the table.
std::optional<std::vector<std::string_view>> codesOf(std::string_view program, std::string_view window);

// "JTJ 021-89《公路桥涵设计通用规范》": a designation with the code's title.
std::string codeWithTitle(std::string_view designation);

// The codes of the windows that wrote into a report, each once, in the order
// of first appearance, with their titles.
std::vector<std::string> reportCodes(std::string_view program, const std::vector<std::string>& writers);

}  // namespace report

#pragma once
// The pages of a report that is handed in: a title page, then the report's
// lines in fixed-pitch columns under a running header and over the footer
// "第 x 页 共 y 页". One layout for the printer, the PDF file and the Word
// file: it says how many pages there are, on which row of which page each
// line lands, and what the header and footer say. A page is a grid of rows
// and columns (a Chinese character takes two columns, any ASCII character
// one); the painter turns rows and columns into positions.
//
// Without a title page the layout is the plain one of a printed listing:
// the lines from the first row, and "第 N 页" at the foot.

#include <string>
#include <string_view>
#include <vector>

namespace report {

// 项目信息: the names a handed-in report carries, as typed.
struct ProjectInfo {
    std::string project;   // 项目名称
    std::string member;    // 构件/部位
    std::string designer;  // 设计
    std::string checker;   // 复核
    std::string approver;  // 审核
    std::string date;      // 日期
};

struct TitlePage {
    std::string title;               // the program's report title, "桥梁上部结构计算书"
    ProjectInfo info;
    std::vector<std::string> codes;  // the code editions followed, one per line
    std::string program;             // "Vardex"
    std::string version;             // "1.0.2"
};

// Columns a UTF-8 text takes: one for an ASCII character, two for any other.
int textColumns(std::string_view utf8);

// A line cut into pieces of at most `columns` columns, a character never
// split; trailing blanks of a line too wide for the page are dropped first.
// An empty line is one empty piece.
std::vector<std::string> wrapLine(std::string_view utf8, int columns);

// The title page's lines, top to bottom (blank lines included).
std::vector<std::string> titlePageLines(const TitlePage& title);

// "项目名称 · 构件 · Vardex": the parts that are filled in, the program always.
std::string runningHeader(const TitlePage& title);

// "第 3 页 共 7 页" and the plain "第 3 页".
std::string pageFooter(int page, int pages);
std::string plainPageFooter(int page);

struct PlacedLine {
    int row;     // from 0 at the top of the printable area
    int column;  // from 0 at its left edge
    std::string text;
};

struct Page {
    std::vector<PlacedLine> lines;  // header, body and footer lines alike
};

// The page grid: whole columns and rows of the fixed-pitch font that fit the
// printable area (each at least 1).
struct Grid {
    int columns;
    int rows;
};

// Rows of report text a page holds: the plain layout keeps the last two rows
// for a blank and the page number; a handed-in report also keeps the first
// two for the header and a blank.
int bodyRows(Grid grid, bool handedIn);

// The pages of a report: with a title page (title != nullptr) page 1 is the
// title page, every later page carries the header and "第 x 页 共 y 页"; the
// title page counts in y. Without one, the plain layout. An empty report
// still has a page.
std::vector<Page> layOut(const std::vector<std::string>& lines, Grid grid, const TitlePage* title);

}  // namespace report

/*
 * Lays out a report on a fixed-pitch page grid. Text width is counted per UTF-8 character: one
 * column for a lead byte below 0x80, two for any other. wrapLine cuts lines to the grid width, and
 * layOut places the optional title page and then the body lines page by page. The title page text
 * comes from titlePageLines, where labelled pads each label to a shared value column. The page
 * total is only known once the body is placed, so the header and footer lines are added to each
 * body page in a second pass.
 */
#include "reportpages.h"

#include <algorithm>

namespace report {

namespace {

// Bytes of the UTF-8 character starting at s[i] (1 for a stray byte, so that
// a broken text still moves on).
std::size_t charBytes(std::string_view s, std::size_t i)
{
    // The lead byte decides the length: 110xxxxx gives 2, 1110xxxx gives 3, 11110xxx gives 4, and
    // anything else (a continuation byte, 0xF8 and above) gives 1. The clamp to the bytes left
    // keeps a sequence cut off at the end of the text inside it; a 3-byte lead with one byte left
    // counts as 1.
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

// Only the lead byte is looked at, so a stray non-ASCII byte also counts as two columns.
int charColumns(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]) < 0x80 ? 1 : 2; }

std::string_view trimRight(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// A label padded with blanks to the column where the values start.
constexpr int kValueColumn = 12;
std::string labelled(std::string_view label, std::string_view value)
{
    std::string line(label);
    // At least one blank always parts label and value. "项目名称：" takes 10 columns and gets 2 blanks.
    // "构件/部位：" takes 11 columns and gets 1 blank, so both values start at column 12.
    line.append(static_cast<std::size_t>(std::max(1, kValueColumn - textColumns(label))), ' ');
    // An empty name is a line to write it on.
    line += value.empty() ? std::string(20, '_') : std::string(value);
    return line;
}

// Integer halving rounds down, and a text wider than the page starts at column 0 rather than at a
// negative column.
int centred(int width, int columns) { return std::max(0, (columns - width) / 2); }

}  // namespace

int textColumns(std::string_view utf8)
{
    int columns = 0;
    // charBytes returns at least 1 while i is inside the text, so the loop always ends, even on
    // broken UTF-8.
    for (std::size_t i = 0; i < utf8.size(); i += charBytes(utf8, i))
        columns += charColumns(utf8, i);
    return columns;
}

std::vector<std::string> wrapLine(std::string_view utf8, int columns)
{
    // Trailing blanks are only dropped when the whole line is too wide. With 4 columns, "ab  "
    // fits and keeps its blanks, while "abc  " (5 columns) becomes the single piece "abc".
    const std::string_view text = textColumns(utf8) > columns ? trimRight(utf8) : utf8;
    std::vector<std::string> pieces;
    std::string piece;
    int used = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = charBytes(text, i);
        const int w = charColumns(text, i);
        // A piece is only closed when it already holds something, so a character wider than the
        // page still gets a piece of its own and the loop moves on.
        if (used + w > columns && !piece.empty()) {
            pieces.push_back(std::move(piece));
            piece.clear();
            used = 0;
        }
        piece.append(text.substr(i, n));
        used += w;
        i += n;
    }
    // This push turns an empty line into one empty piece; for any other text the last piece is
    // never empty.
    pieces.push_back(std::move(piece));
    return pieces;
}

std::vector<std::string> titlePageLines(const TitlePage& t)
{
    // The title must stay at index 0, because layOut centres that line on its own and leaves it
    // out of the width of the block below.
    std::vector<std::string> lines{t.title, "", "", labelled("项目名称：", t.info.project),
                                   labelled("构件/部位：", t.info.member), ""};
    if (t.codes.empty()) {
        lines.push_back(labelled("执行规范：", "无"));
    } else {
        lines.push_back(labelled("执行规范：", t.codes.front()));
        // Further codes are indented by kValueColumn blanks, which lines them up under the first
        // code ("执行规范：" is 10 columns plus 2 blanks).
        for (std::size_t i = 1; i < t.codes.size(); ++i)
            lines.push_back(std::string(kValueColumn, ' ') + t.codes[i]);
    }
    lines.push_back("");
    lines.push_back(labelled("计算程序：", t.version.empty() ? t.program : t.program + " " + t.version));
    lines.push_back("");
    lines.push_back(labelled("设    计：", t.info.designer));
    lines.push_back(labelled("复    核：", t.info.checker));
    lines.push_back(labelled("审    核：", t.info.approver));
    lines.push_back(labelled("日    期：", t.info.date));
    return lines;
}

std::string runningHeader(const TitlePage& t)
{
    std::string header;
    // Pointers walk the three strings without copying them; empty parts are skipped, and " · "
    // only goes between two filled parts.
    for (const std::string* part : {&t.info.project, &t.info.member, &t.program}) {
        if (part->empty())
            continue;
        if (!header.empty())
            header += " · ";
        header += *part;
    }
    return header;
}

std::string pageFooter(int page, int pages)
{
    return "第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页";
}

std::string plainPageFooter(int page) { return "第 " + std::to_string(page) + " 页"; }

// With 40 rows, a handed-in report gets 36 body rows and the plain layout gets 38; a grid too
// small for that still gets 1.
int bodyRows(Grid grid, bool handedIn) { return std::max(1, grid.rows - (handedIn ? 4 : 2)); }

std::vector<Page> layOut(const std::vector<std::string>& lines, Grid grid, const TitlePage* title)
{
    const int columns = std::max(1, grid.columns);
    const int perPage = bodyRows(grid, title != nullptr);
    // A handed-in report leaves row 0 for the header and row 1 blank.
    const int firstRow = title ? 2 : 0;

    std::vector<Page> pages;
    if (title) {
        // The title centred a sixth of the way down, the rest as a block
        // centred under it.
        Page cover;
        const std::vector<std::string> text = titlePageLines(*title);
        // The cover starts a sixth of the way down; for example, with 48 rows it starts at row 8.
        int row = std::max(0, grid.rows) / 6;
        int width = 0;
        for (std::size_t i = 1; i < text.size(); ++i)
            width = std::max(width, textColumns(text[i]));
        // Every line but the title starts at the same left column. For 80 columns and a widest
        // line of 36 columns, left is 22, and those lines are wrapped at 58 columns.
        const int left = centred(std::min(width, columns), columns);
        for (std::size_t i = 0; i < text.size(); ++i)
            for (std::string& piece : wrapLine(text[i], i == 0 ? columns : columns - left)) {
                const int column = i == 0 ? centred(textColumns(piece), columns) : left;
                cover.lines.push_back({row++, column, std::move(piece)});
            }
        pages.push_back(std::move(cover));
    }
    Page page;
    int row = 0;
    for (const std::string& line : lines)
        for (std::string& piece : wrapLine(line, columns)) {
            // The page break is checked before a piece is placed, so a new page only opens when a
            // piece is waiting. The last page is therefore empty only for an empty report, which
            // still gets its one page from the push below.
            if (row == perPage) {
                pages.push_back(std::move(page));
                page = Page{};
                row = 0;
            }
            page.lines.push_back({firstRow + row++, 0, std::move(piece)});
        }
    pages.push_back(std::move(page));

    // The total counts the cover, so "共 y 页" includes the title page.
    const int total = static_cast<int>(pages.size());
    // The header keeps only its first wrapped piece, so it fills a single row. An empty header
    // wraps to one empty piece, so front() always has an element.
    const std::string header = title ? wrapLine(runningHeader(*title), columns).front() : std::string();
    // Numbering starts at 2 with a title page, so the cover gets neither header nor footer.
    for (int n = title ? 2 : 1; n <= total; ++n) {
        Page& p = pages[static_cast<std::size_t>(n - 1)];
        // Inserting the header at the front keeps each page's lines in top-to-bottom order.
        if (title)
            p.lines.insert(p.lines.begin(), {0, centred(textColumns(header), columns), header});
        const std::string footer = title ? pageFooter(n, total) : plainPageFooter(n);
        // The footer sits one blank row below the body. For 40 rows and a handed-in report, the
        // body fills rows 2–37 and the footer lands on row 39, the last row.
        p.lines.push_back({firstRow + perPage + 1, centred(textColumns(footer), columns), footer});
    }
    return pages;
}

}  // namespace report

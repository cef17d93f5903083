/*
 * Builds the parts of a Word .docx package as pairs of part name and XML text: content types,
 * package and document relationships, styles, the body, one header and one footer. docxParts
 * writes the title page lines as paragraphs, the first one centred, then a page break and one
 * paragraph per report line. It closes with a section that sets the page size, the kPageMargins
 * margins in twips and a separate first page. All text goes through run and xmlText, which escape
 * markup characters and turn each byte that isn't part of well-formed UTF-8 for an XML-allowed
 * character into U+FFFD. Every run and paragraph mark carries kFonts, and so do the style
 * defaults.
 */
#include "reportdocx.h"

#include <cmath>

namespace report {

namespace {

const char* const kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of a well-formed UTF-8 sequence at s[i] of a character XML 1.0
// allows, 0 otherwise.
std::size_t xmlCharBytes(const std::string& s, std::size_t i)
{
    // b(k) reads s[i + k] without checking the bounds, so the length check below must come before
    // any byte past the first is read.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    if (c < 0x80)
        return (c >= 0x20 || c == '\t') ? 1 : 0;
    // Lead bytes 110xxxxx give 2, 1110xxxx give 3 and 11110xxx give 4; a continuation byte or F8
    // to FF gives 0.
    std::size_t n = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    // The mask keeps only the payload bits of the lead byte before the continuation bits are
    // shifted in.
    unsigned long cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(k) & 0x3F);
    }
    // This rejects overlong forms. For example, C0 80 decodes to 0 with n == 2, so it is not the
    // shortest form, and each of its two bytes becomes U+FFFD.
    const bool shortest = (n == 2 && cp >= 0x80) || (n == 3 && cp >= 0x800) || (n == 4 && cp >= 0x10000);
    // Surrogates D800 to DFFF and FFFE and FFFF are refused, and so is anything past 10FFFF, such
    // as F4 90 80 80, which decodes to 0x110000.
    const bool allowed = (cp < 0xD800 || (cp > 0xDFFF && cp < 0xFFFE)) || (cp >= 0x10000 && cp <= 0x10FFFF);
    return shortest && allowed ? n : 0;
}

// Twentieths of a point from millimetres.
long twips(double mm) { return std::lround(mm * 1440 / 25.4); }

// w:sz counts half-points, so 21 is 10.5 pt.
const std::string kFonts =
    R"(<w:rFonts w:ascii="新宋体" w:hAnsi="新宋体" w:eastAsia="新宋体" w:cs="新宋体"/><w:sz w:val="21"/><w:szCs w:val="21"/>)";

std::string run(const std::string& text)
{
    // A tab is a tab element, not a character of a text element.
    std::string out;
    std::string::size_type from = 0;
    for (;;) {
        // For example, "a\tb" gives a run for "a", a tab run, then a run for "b"; a lone "\t"
        // gives only the tab run, and empty text gives no runs.
        const auto tab = text.find('\t', from);
        const std::string piece = text.substr(from, tab == std::string::npos ? std::string::npos : tab - from);
        if (!piece.empty())
            out += "<w:r><w:rPr>" + kFonts + "</w:rPr><w:t xml:space=\"preserve\">" + xmlText(piece) + "</w:t></w:r>";
        if (tab == std::string::npos)
            break;
        out += "<w:r><w:rPr>" + kFonts + "</w:rPr><w:tab/></w:r>";
        from = tab + 1;
    }
    return out;
}

// A paragraph of one line: no space before or after, single spacing.
std::string paragraph(const std::string& text, const char* justify = nullptr)
{
    std::string p = "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>";
    if (justify)
        p += std::string("<w:jc w:val=\"") + justify + "\"/>";
    // The paragraph mark has the same font and size, so an empty line is as tall as a text line.
    return p + "<w:rPr>" + kFonts + "</w:rPr></w:pPr>" + run(text) + "</w:p>";
}

std::string field(const char* name)
{
    const std::string rPr = "<w:rPr>" + kFonts + "</w:rPr>";
    // A field is made of begin, instruction, separate, a cached result "1" and end; a reader that
    // doesn't update fields shows the 1.
    return "<w:r>" + rPr + "<w:fldChar w:fldCharType=\"begin\"/></w:r><w:r>" + rPr +
           "<w:instrText xml:space=\"preserve\"> " + name + " </w:instrText></w:r><w:r>" + rPr +
           "<w:fldChar w:fldCharType=\"separate\"/></w:r><w:r>" + rPr + "<w:t>1</w:t></w:r><w:r>" + rPr +
           "<w:fldChar w:fldCharType=\"end\"/></w:r>";
}

const std::string kNamespaces =
    R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

}  // namespace

std::string xmlText(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = xmlCharBytes(utf8, i);
        // Only one byte is skipped, so the next byte is tried again. For example, E4 61 62 gives
        // U+FFFD, "a", "b".
        if (n == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Only single-byte characters can match these tests; multi-byte characters are copied
        // whole by append.
        const char c = utf8[i];
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out.append(utf8, i, n);
        i += n;
    }
    return out;
}

std::vector<PackagePart> docxParts(const TitlePage& title, const std::vector<std::string>& lines)
{
    const std::string contentTypes =
        kDeclaration +
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
        R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
        R"(<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>)"
        R"(<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>)"
        R"(</Types>)";
    const std::string packageRels =
        kDeclaration +
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
        R"(</Relationships>)";
    const std::string documentRels =
        kDeclaration +
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
        R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/>)"
        R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/>)"
        R"(</Relationships>)";
    const std::string styles =
        kDeclaration + "<w:styles" + kNamespaces + "><w:docDefaults><w:rPrDefault><w:rPr>" + kFonts +
        "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" "
        "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults></w:styles>";

    std::string body;
    const std::vector<std::string> cover = titlePageLines(title);
    for (std::size_t i = 0; i < cover.size(); ++i)
        body += paragraph(cover[i], i == 0 ? "center" : nullptr);
    body += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
    for (const std::string& line : lines)
        body += paragraph(line);
    // twips rounds to the nearest whole twip, for example 25 mm gives 25 × 1440 / 25.4 = 1417.3,
    // so 1417. The header and footer distance of 567 twips is 10 mm.
    const Margins& m = kPageMargins;
    // A4 portrait; the title page (titlePg) has an empty header and footer.
    body += "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId2\"/>"
            "<w:footerReference w:type=\"default\" r:id=\"rId3\"/>"
            "<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"" +
            std::to_string(twips(m.top)) + "\" w:right=\"" + std::to_string(twips(m.right)) + "\" w:bottom=\"" +
            std::to_string(twips(m.bottom)) + "\" w:left=\"" + std::to_string(twips(m.left)) +
            "\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/><w:titlePg/></w:sectPr>";
    const std::string document = kDeclaration + "<w:document" + kNamespaces + "><w:body>" + body + "</w:body></w:document>";

    const std::string header =
        kDeclaration + "<w:hdr" + kNamespaces + ">" + paragraph(runningHeader(title), "center") + "</w:hdr>";
    const std::string rPr = "<w:rPr>" + kFonts + "</w:rPr>";
    // The text lambda inserts t without escaping, so it may take only fixed strings that contain
    // no markup characters.
    const auto text = [&](const char* t) {
        return "<w:r>" + rPr + "<w:t xml:space=\"preserve\">" + std::string(t) + "</w:t></w:r>";
    };
    const std::string footer = kDeclaration + "<w:ftr" + kNamespaces +
                               "><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>" + text("第 ") + field("PAGE") +
                               text(" 页 共 ") + field("NUMPAGES") + text(" 页") + "</w:p></w:ftr>";

    // These part names must match the Override entries and relationship targets above; renaming
    // one means changing the others too.
    return {{"[Content_Types].xml", contentTypes}, {"_rels/.rels", packageRels},
            {"word/_rels/document.xml.rels", documentRels}, {"word/document.xml", document},
            {"word/styles.xml", styles}, {"word/header1.xml", header}, {"word/footer1.xml", footer}};
}

}  // namespace report

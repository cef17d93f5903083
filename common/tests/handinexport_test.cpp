// A report handed in, exported: the PDF read back with pdftotext (title page,
// header, "第 x 页 共 y 页" on every later page, every line in order), the Word
// document unzipped (its parts, the title page fields, every line in order,
// the header, and the PAGE and NUMPAGES fields of the footer), and the file
// name an export goes to.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <zip.h>

#include "handinreport.h"
#include "painterjob.h"

namespace {

platform::HandIn longReport()
{
    platform::HandIn r;
    r.title.title = "桥梁上部结构计算书";
    r.title.info = {"某某大桥", "1号T梁", "张三", "李四", "王五", "2026-12-13"};
    r.title.codes = {"JTJ 021-89《公路桥涵设计通用规范》"};
    r.title.program = "Quillom";
    r.title.version = "1.0.2";
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("第%1行 M=%2 <&>").arg(i).arg(i * 1.5);
    // The lines are joined with CRLF, the separator the printed-copies test splits on again. Line
    // i reads "第i行 M=1.5i <&>"; for i = 3 that is "第3行 M=4.5 <&>", and the < & > must come out
    // escaped in XML.
    r.text = lines.join(QStringLiteral("\r\n"));
    return r;
}

// A write that fails or falls short only records a non-fatal failure and still returns the path,
// so the test goes on and fails later when the file is read.
QString written(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

// With -layout each page keeps its rows as text lines and pages are separated by form feeds. A
// timeout after 60 s or a non-zero exit gives an empty string, which callers treat as an
// unreadable file.
QString pdfText(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// Returns an empty string when the archive cannot be opened, the entry is absent, its size is
// unknown, or fewer bytes are read than the entry's size.
QString part(const QString& docx, const QString& name)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(docx).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray text;
    zip_stat_t stat;
    // The size must be valid because the buffer is sized from it before anything is read.
    if (zip_stat(zip, name.toUtf8().constData(), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t* file = zip_fopen(zip, name.toUtf8().constData(), 0)) {
            text.resize(static_cast<qsizetype>(stat.size));
            if (zip_fread(file, text.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
                text.clear();
            zip_fclose(file);
        }
    }
    zip_close(zip);
    return QString::fromUtf8(text);
}

}  // namespace

TEST(HandInExport, PdfHasTitlePageThenEveryLineUnderHeaderAndPageOfPages)
{
    const platform::HandIn report = longReport();
    const QByteArray bytes = platform::pdfDocument(report);
    ASSERT_TRUE(bytes.startsWith("%PDF-"));
    QTemporaryDir dir;
    const QString path = written(dir, "report.pdf", bytes);

    const QString text = pdfText(path);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext cannot read the file";
    // The output ends with a form feed, so splitting leaves an empty last piece, which is dropped
    // so that pages.size() counts real pages.
    QStringList pages = text.split(u'\f');
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    // 150 lines of about 60 rows a page: two or three pages after the title page.
    const int total = static_cast<int>(pages.size());
    ASSERT_GE(total, 3);

    const QString cover = pages.first().simplified();
    for (const char* shown : {"桥梁上部结构计算书", "某某大桥", "1号T梁", "张三", "李四", "王五", "2026-12-13",
                              "JTJ 021-89《公路桥涵设计通用规范》", "Quillom 1.0.2"})
        EXPECT_TRUE(cover.contains(QString::fromUtf8(shown))) << shown;
    // The title page is page 1 but carries no page number.
    EXPECT_FALSE(cover.contains(QStringLiteral("第 1 页")));

    // next is the report line expected next across all pages, so lines must appear in order with
    // none skipped or repeated; after the last page it must be 151.
    int next = 1;
    for (int n = 2; n <= total; ++n) {
        // Page n is pages[n - 1]. Blank rows that -layout leaves above the header and below the
        // footer are trimmed off, so the first line is the header and the last is the footer.
        QStringList lines = pages[n - 1].split(u'\n');
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
            lines.removeFirst();
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.first().simplified(), QStringLiteral("某某大桥 · 1号T梁 · Quillom")) << "page " << n;
        // With three pages after the title page, total is 4 and page 2 ends with "第 2 页 共 4 页".
        EXPECT_EQ(lines.last().simplified(), QStringLiteral("第 %1 页 共 %2 页").arg(n).arg(total));
        for (const QString& line : lines.mid(1, lines.size() - 2)) {
            if (line.trimmed().isEmpty())
                continue;
            EXPECT_EQ(line.simplified(), QStringLiteral("第%1行 M=%2 <&>").arg(next).arg(next * 1.5));
            ++next;
        }
    }
    EXPECT_EQ(next, 151);
}

TEST(HandInExport, WordDocumentHoldsTitlePageLinesHeaderAndPageFields)
{
    platform::HandIn report = longReport();
    // A blank line and a line with two leading spaces are added to check that blank paragraphs and
    // leading spaces survive.
    report.text += QStringLiteral("\r\n\r\n  两个空格在前");
    const QByteArray bytes = platform::docxDocument(report);
    // A .docx is a zip archive, which starts with the local file header signature "PK\3\4".
    ASSERT_TRUE(bytes.startsWith("PK\x03\x04"));
    QTemporaryDir dir;
    const QString path = written(dir, "report.docx", bytes);

    const QString types = part(path, "[Content_Types].xml");
    for (const char* name : {"/word/document.xml", "/word/header1.xml", "/word/footer1.xml", "/word/styles.xml"})
        EXPECT_TRUE(types.contains(QStringLiteral("PartName=\"%1\"").arg(QLatin1String(name)))) << name;
    EXPECT_TRUE(part(path, "_rels/.rels").contains("Target=\"word/document.xml\""));

    // The paragraphs' texts in order: the title page, the page break, then
    // every line of the report, blanks kept, in 新宋体.
    const QString document = part(path, "word/document.xml");
    ASSERT_FALSE(document.isEmpty());
    QStringList paragraphs;
    // The pattern is non-greedy, so each <w:p> paragraph is matched on its own. Only runs written
    // with xml:space="preserve" are read, and that is what keeps leading spaces in Word.
    static const QRegularExpression p("<w:p>(.*?)</w:p>");
    static const QRegularExpression t("<w:t xml:space=\"preserve\">([^<]*)</w:t>");
    int pageBreakAt = -1;
    for (auto it = p.globalMatch(document); it.hasNext();) {
        const QString inner = it.next().captured(1);
        // The index is taken before the paragraph is appended, so it equals the number of
        // paragraphs that precede the break.
        if (inner.contains("<w:br w:type=\"page\"/>"))
            pageBreakAt = static_cast<int>(paragraphs.size());
        QString text;
        for (auto r = t.globalMatch(inner); r.hasNext();)
            text += r.next().captured(1);
        paragraphs << text;
    }
    // The 14 title-page lines are the title, two blanks, project, part, a blank, one code line, a
    // blank, program, a blank, and the designer, checker, approver and date.
    ASSERT_EQ(pageBreakAt, 14);  // after the 14 lines of the title page (one code)
    EXPECT_EQ(paragraphs[0], QStringLiteral("桥梁上部结构计算书"));
    EXPECT_EQ(paragraphs[3], QStringLiteral("项目名称：  某某大桥"));
    EXPECT_EQ(paragraphs[6], QStringLiteral("执行规范：  JTJ 021-89《公路桥涵设计通用规范》"));
    EXPECT_EQ(paragraphs[11], QStringLiteral("复    核：  李四"));
    EXPECT_EQ(paragraphs[13], QStringLiteral("日    期：  2026-12-13"));
    const QStringList lines = paragraphs.mid(pageBreakAt + 1);
    // The 150 report lines, the blank line and the line with two leading spaces give 152.
    ASSERT_EQ(lines.size(), 152);
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(lines[i - 1], QStringLiteral("第%1行 M=%2 &lt;&amp;&gt;").arg(i).arg(i * 1.5));
    EXPECT_EQ(lines[150], QString());
    EXPECT_EQ(lines[151], QStringLiteral("  两个空格在前"));
    EXPECT_TRUE(document.contains("w:eastAsia=\"新宋体\""));
    // titlePg gives the first page its own header and footer, which keeps both off the title page;
    // the page size 11906 × 16838 twentieths of a point is A4.
    EXPECT_TRUE(document.contains("<w:titlePg/>"));
    EXPECT_TRUE(document.contains("<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"));

    EXPECT_TRUE(part(path, "word/header1.xml").contains(QStringLiteral("某某大桥 · 1号T梁 · Quillom")));
    const QString footer = part(path, "word/footer1.xml");
    // In the footer, "第 " must come before the PAGE field, " 页 共 " before NUMPAGES, and PAGE
    // before NUMPAGES. A missing field gives -1, which fails these checks.
    const qsizetype page = footer.indexOf("> PAGE <");
    const qsizetype pages = footer.indexOf("> NUMPAGES <");
    EXPECT_GT(page, footer.indexOf(QStringLiteral(">第 <")));
    EXPECT_GT(pages, footer.indexOf(QStringLiteral("> 页 共 <")));
    EXPECT_GT(pages, page);
}

TEST(HandInExport, SuffixDecidesTheFormatAndABareNameTakesTheChosenFilters)
{
    using platform::ExportFormat;
    const struct {
        const char* path;
        int filter;
        const char* written;
        ExportFormat format;
    } cases[] = {
        {"/d/a.pdf", 1, "/d/a.pdf", ExportFormat::Pdf},      // the suffix wins over the filter
        {"/d/a.DOCX", 0, "/d/a.DOCX", ExportFormat::Docx},
        {"/d/a", 1, "/d/a.docx", ExportFormat::Docx},
        {"/d/a", 0, "/d/a.pdf", ExportFormat::Pdf},
        {"/d/a", -1, "/d/a.pdf", ExportFormat::Pdf},         // no filter chosen
        {"/d/a.", 1, "/d/a.docx", ExportFormat::Docx},
        {"/d/a.txt", 0, "/d/a.txt.pdf", ExportFormat::Pdf},  // never PDF bytes under another suffix
    };
    // Filter 0 is PDF and 1 is Word, and -1 falls back to PDF. A known suffix wins in any letter
    // case; a bare name or a trailing dot takes the filter's suffix; any other suffix gets ".pdf"
    // appended.
    for (const auto& c : cases) {
        const platform::ExportTarget target = platform::exportTarget(QString::fromUtf8(c.path), c.filter);
        EXPECT_EQ(target.path, QString::fromUtf8(c.written)) << c.path;
        EXPECT_EQ(target.format, c.format) << c.path;
    }
}

TEST(HandInExport, EachPrintedCopyIsADocumentNumberedOnItsOwn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("copies.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const platform::HandIn report = longReport();
    {
        auto job = platform::startPainterJob(printer);
        ASSERT_TRUE(job);
        for (int copy = 0; copy < 2; ++copy) {
            // Each copy starts with startHandIn, which begins its own title page and page count.
            ASSERT_TRUE(job->startHandIn(report.title));
            for (const QString& line : report.text.split(QStringLiteral("\r\n")))
                ASSERT_TRUE(job->printLine(line));
        }
        ASSERT_TRUE(job->end());
    }
    QStringList pages = pdfText(path).split(u'\f');
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    // Two copies of the same pages: title page, then "第 2 页 共 n 页" … "第 n 页 共 n 页".
    ASSERT_EQ(pages.size() % 2, 0);
    // n is the page count of one copy. Page p of a copy is pages[copy * n + p - 1], and its footer
    // counts to n, not to 2n.
    const int n = static_cast<int>(pages.size() / 2);
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_TRUE(pages[copy * n].contains(QStringLiteral("桥梁上部结构计算书")));
        for (int page = 2; page <= n; ++page)
            EXPECT_TRUE(pages[copy * n + page - 1].contains(QStringLiteral("第 %1 页 共 %2 页").arg(page).arg(n)))
                << "copy " << copy + 1 << ", page " << page;
    }
}

/*
 * Turns a HandIn report into output. printHandIn sends it to the printer once per copy.
 * exportReport asks for a file and picks PDF or Word through exportTarget. It builds the whole
 * file in memory with pdfDocument or docxDocument and hands the bytes to the platform's files in
 * one write. Both builders split the text at CR LF and return empty bytes on any failure.
 */
#include "handinreport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>

#include <QScopeGuard>

#include <vector>

#include <zip.h>

#include "codeeditions.h"
#include "painterjob.h"
#include "platform.h"
#include "reportcommands.h"
#include "reportdocx.h"

namespace platform {

namespace {

std::vector<std::string> reportLines(const QString& text)
{
    std::vector<std::string> lines;
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        lines.push_back(line.toStdString());
    return lines;
}

// Title of the message box shown when an export cannot be written.
const QString kExportTitle = QStringLiteral("导出报告");

}  // namespace

report::TitlePage titlePage(const QString& reportTitle, const report::ProjectInfo& info, std::string_view program,
                            const std::vector<std::string>& writers)
{
    const QString version = QCoreApplication::applicationVersion();
    // An empty application version falls back to the suite's BRIDGECALC_VERSION.
    return {reportTitle.toStdString(), info, report::reportCodes(program, writers),
            QCoreApplication::applicationName().toStdString(),
            version.isEmpty() ? std::string(BRIDGECALC_VERSION) : version.toStdString()};
}

bool printHandIn(Platform& platform, QWidget* parent, const HandIn& report)
{
    // The text is split once, outside the callback, so each copy prints the same lines; the first
    // line the job refuses ends that copy with false.
    const QStringList lines = report.text.split(QStringLiteral("\r\n"));
    return printEachCopy(platform, parent, [&](PrintJob& job) {
        if (!job.startHandIn(report.title))
            return false;
        for (const QString& line : lines)
            if (!job.printLine(line))
                return false;
        return true;
    });
}

QString exportFilter()
{
    // Name and pattern alternate, separated by "|". Filter index 0 is PDF and 1 is Word, as
    // exportTarget expects.
    return QStringLiteral("PDF 文件 (*.pdf)|*.pdf|Word 文档 (*.docx)|*.docx");
}

ExportTarget exportTarget(const QString& path, int chosenFilter)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf")
        return {path, ExportFormat::Pdf};
    if (suffix == u"docx")
        return {path, ExportFormat::Docx};
    // Any other index, including none chosen, falls to PDF. A name ending in "." gets just the
    // suffix: "report." becomes "report.pdf", and "report.txt" becomes "report.txt.pdf".
    const bool word = chosenFilter == 1;
    const QString added = word ? QStringLiteral("docx") : QStringLiteral("pdf");
    return {path + (path.endsWith(u'.') ? added : u'.' + added), word ? ExportFormat::Docx : ExportFormat::Pdf};
}

QByteArray pdfDocument(const HandIn& report)
{
    QByteArray bytes;
    {
        // The buffer and writer live in this inner block, so both are gone before bytes is
        // returned.
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return {};
        QPdfWriter writer(&buffer);
        // 1200 dots per inch on an A4 portrait page, with the margins given in millimetres.
        writer.setResolution(1200);
        const report::Margins& m = report::kPageMargins;
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(m.left, m.top, m.right, m.bottom), QPageLayout::Millimeter));
        writer.setCreator(QString::fromStdString(report.title.program));
        writer.setTitle(QString::fromStdString(report.title.title));
        auto job = startPainterJob(writer);
        if (!job || !job->startHandIn(report.title))
            return {};
        for (const QString& line : report.text.split(QStringLiteral("\r\n")))
            if (!job->printLine(line))
                return {};
        if (!job->end())
            return {};
    }
    return bytes;
}

QByteArray docxDocument(const HandIn& report)
{
    // The package is built in memory: a zip source over an empty buffer
    // receives the archive when it is closed.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* archive = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!archive)
        return {};
    // An extra reference keeps the buffer source alive after zip_close, which otherwise frees it
    // with the archive. The scope guard drops that reference on every return.
    zip_source_keep(archive);
    const auto release = qScopeGuard([archive] { zip_source_free(archive); });
    zip_error_init(&error);
    zip_t* zip = zip_open_from_source(archive, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!zip)
        return {};
    // The parts must live until the archive is written.
    const std::vector<report::PackagePart> parts = report::docxParts(report.title, reportLines(report.text));
    for (const report::PackagePart& part : parts) {
        zip_source_t* data = zip_source_buffer(zip, part.xml.data(), part.xml.size(), 0);
        // A part that cannot be added discards the whole archive, so no partial package is
        // returned.
        if (!data || zip_file_add(zip, part.name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            zip_discard(zip);
            return {};
        }
    }
    // zip_close writes the finished archive into the buffer source, and only after that can it be
    // read back.
    if (zip_close(zip) < 0) {
        zip_discard(zip);
        return {};
    }
    QByteArray bytes;
    if (zip_source_open(archive) < 0)
        return {};
    char chunk[65536];
    // Reads the archive in 64 KiB chunks until zip_source_read returns no more bytes.
    for (zip_int64_t n; (n = zip_source_read(archive, chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, static_cast<qsizetype>(n));
    zip_source_close(archive);
    return bytes;
}

bool exportReport(Platform& platform, QWidget* parent, const HandIn& report)
{
    const auto chosen = platform.dialogs.saveFileOfType(parent, exportFilter());
    // A cancelled dialog returns false with no message.
    if (!chosen)
        return false;
    const ExportTarget target = exportTarget(chosen->path, chosen->type);
    const QByteArray bytes = target.format == ExportFormat::Pdf ? pdfDocument(report) : docxDocument(report);
    // A document that cannot be built and a write that fails both give the same message, naming
    // the path with native separators.
    if (bytes.isEmpty() || !platform.files.replaceWhole(target.path, bytes)) {
        platform.messages.show(parent,
                               QStringLiteral("“%1”：无法写入报告文件，原有文件未改动。")
                                   .arg(QDir::toNativeSeparators(target.path)),
                               kExportTitle, Icon::Warning, Buttons::Ok);
        return false;
    }
    return true;
}

}  // namespace platform

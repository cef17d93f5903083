#include "handinreport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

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

const QString kExportTitle = QStringLiteral("导出报告");

}  // namespace

report::TitlePage titlePage(const QString& reportTitle, const report::ProjectInfo& info, std::string_view program,
                            const std::vector<std::string>& writers)
{
    const QString version = QCoreApplication::applicationVersion();
    return {reportTitle.toStdString(), info, report::reportCodes(program, writers),
            QCoreApplication::applicationName().toStdString(),
            version.isEmpty() ? std::string(BRIDGECALC_VERSION) : version.toStdString()};
}

bool printHandIn(Platform& platform, QWidget* parent, const HandIn& report)
{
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
    return QStringLiteral("PDF 文件 (*.pdf)|*.pdf|Word 文档 (*.docx)|*.docx");
}

ExportTarget exportTarget(const QString& path, int chosenFilter)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf")
        return {path, ExportFormat::Pdf};
    if (suffix == u"docx")
        return {path, ExportFormat::Docx};
    const bool word = chosenFilter == 1;
    const QString added = word ? QStringLiteral("docx") : QStringLiteral("pdf");
    return {path + (path.endsWith(u'.') ? added : u'.' + added), word ? ExportFormat::Docx : ExportFormat::Pdf};
}

QByteArray pdfDocument(const HandIn& report)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return {};
        QPdfWriter writer(&buffer);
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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return {};
    for (const report::PackagePart& part : report::docxParts(report.title, reportLines(report.text))) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromStdString(part.name))))
            return {};
        const qint64 size = static_cast<qint64>(part.xml.size());
        if (file.write(part.xml.data(), size) != size)
            return {};
        file.close();
        if (file.getZipError() != 0)
            return {};
    }
    zip.close();
    if (zip.getZipError() != 0)
        return {};
    return bytes;
}

bool exportReport(Platform& platform, QWidget* parent, const HandIn& report)
{
    const auto chosen = platform.dialogs.saveFileOfType(parent, exportFilter());
    if (!chosen)
        return false;
    const ExportTarget target = exportTarget(chosen->path, chosen->type);
    const QByteArray bytes = target.format == ExportFormat::Pdf ? pdfDocument(report) : docxDocument(report);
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

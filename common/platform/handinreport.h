#pragma once
// A report to hand in: its title page and its lines, printed, or exported to
// a PDF file or a Word document, all three laid out alike (reportpages.h).
#include <QByteArray>
#include <QString>

#include "reportpages.h"

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace platform {

struct Platform;

struct HandIn {
    report::TitlePage title;
    QString text;  // the report, lines separated by CR LF
};

// The title page of a program's report: its title ("桥梁上部结构计算书"), the
// project information, the codes of the windows that wrote into the report
// (program: "vardex", the table's key), and the program's name and version
// as its About window shows them (the suite's version when it has none).
report::TitlePage titlePage(const QString& reportTitle, const report::ProjectInfo& info, std::string_view program,
                            const std::vector<std::string>& writers);

// The print command of a report handed in: the print dialog, then the
// document (title page, then the report under its header and footer) once
// per copy asked for, each copy numbered on its own. A cancelled dialog or a
// printer failure ends it silently; returns whether the job was sent.
bool printHandIn(Platform& platform, QWidget* parent, const HandIn& report);

enum class ExportFormat { Pdf, Docx };

// "PDF 文件 (*.pdf)" and "Word 文档 (*.docx)", as the save dialog lists them.
QString exportFilter();

struct ExportTarget {
    QString path;
    ExportFormat format;
};
// The file an export goes to: a name ending in .pdf or .docx (any case) is
// written in that format; any other name gets the suffix of the filter
// chosen in the dialog (0 PDF, 1 Word), .pdf when none was chosen.
ExportTarget exportTarget(const QString& path, int chosenFilter);

// The document as the file holds it; empty when it cannot be made.
QByteArray pdfDocument(const HandIn& report);
QByteArray docxDocument(const HandIn& report);

// The command "导出报告…": the save dialog, then the whole file written at
// once through the platform's files (the old file untouched on failure, and
// a message saying so). Returns whether a file was written.
bool exportReport(Platform& platform, QWidget* parent, const HandIn& report);

}  // namespace platform

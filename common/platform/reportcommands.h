#pragma once
// The report commands that Vardex and Lismera share: print, save and the
// question before clearing.
#include <QString>

#include <functional>
#include <optional>

#include "picture.h"

class QWidget;

namespace platform {

struct Platform;
class PrintJob;

// The print dialog, then printCopy once per copy asked for, all in one job;
// false when the dialog is cancelled or the printer fails.
bool printEachCopy(Platform& platform, QWidget* parent, const std::function<bool(PrintJob&)>& printCopy);

// The print command: the print dialog, then the text (lines separated by
// CR LF) once per copy asked for, all in one job, each copy starting on the
// line after the previous one. A cancelled dialog or a printer failure ends it
// silently; returns whether the job was sent.
bool printCopies(Platform& platform, QWidget* parent, const QString& text);

// The print command of a picture: the print dialog, then the picture once
// per copy asked for, each on a page of its own. Like printCopies otherwise.
bool printPicture(Platform& platform, QWidget* parent, const drawing::Picture& picture);

// The print command of a report with its picture: per copy asked for, the
// text, then the picture on a page of its own. Like printCopies otherwise.
bool printReportAndPicture(Platform& platform, QWidget* parent, const QString& text,
                           const drawing::Picture& picture);

// The report file of a program that asks for it once: the remembered name,
// or, while none is remembered, the one chosen in the save dialog (with the
// report file filter), which is then remembered. Nothing when cancelled.
std::optional<QString> reportFile(Platform& platform, QWidget* parent, QString& remembered);

// The file a report chosen as path goes into: path itself when it has a
// suffix or names a file that exists, else path with ".txt" (the open dialog
// shows *.txt first, so a report without the suffix would look lost).
QString reportPathWithSuffix(const QString& path);

// Appends the report and one CR LF to a report file (reportPathWithSuffix);
// false when it cannot.
bool appendReport(Platform& platform, const QString& path, const QString& text);

// Appends the report to the remembered report file (see reportFile); when
// that fails the name is forgotten, so that the next save asks again instead
// of failing silently on the same name for the rest of the session.
bool appendReportOrForget(Platform& platform, QString& remembered, const QString& text);

// "真的要清空文件吗？" with Yes and No; true for Yes.
bool confirmClear(Platform& platform, QWidget* parent);

}  // namespace platform

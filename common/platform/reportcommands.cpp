/*
 * Print and report-file commands built on the Platform's dialogs, printer and files services.
 * printCopies, printPicture and printReportAndPicture all go through printEachCopy, each passing a
 * lambda that prints one copy into the shared job. Saving a report takes two steps: reportFile
 * supplies the file name, asking only while none is remembered, and then appendReportOrForget or
 * appendReport writes to it, with reportPathWithSuffix adding ".txt" where needed.
 */
#include "reportcommands.h"

#include <QFileInfo>
#include <QStringList>


#include "platform.h"

namespace platform {

bool printEachCopy(Platform& platform, QWidget* parent, const std::function<bool(PrintJob&)>& printCopy)
{
    // The dialog gives the number of copies, or nothing when cancelled, in which case no job is
    // started.
    const auto copies = platform.dialogs.print(parent);
    if (!copies)
        return false;
    const auto job = platform.printer.startJob();
    if (!job)
        return false;
    // A copy that fails returns false at once, so end is not called on that job.
    for (int copy = 0; copy < *copies; ++copy)
        if (!printCopy(*job))
            return false;
    return job->end();
}

namespace {

bool printLines(PrintJob& job, const QStringList& lines)
{
    for (const QString& line : lines)
        if (!job.printLine(line))
            return false;
    return true;
}

}  // namespace

bool printCopies(Platform& platform, QWidget* parent, const QString& text)
{
    // Split keeps empty parts, so "a\r\nb\r\n" gives "a", "b" and "", and the last of these prints
    // as a blank line.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    return printEachCopy(platform, parent, [&lines](PrintJob& job) { return printLines(job, lines); });
}

bool printPicture(Platform& platform, QWidget* parent, const drawing::Picture& picture)
{
    return printEachCopy(platform, parent, [&picture](PrintJob& job) { return job.printPicture(picture); });
}

bool printReportAndPicture(Platform& platform, QWidget* parent, const QString& text,
                           const drawing::Picture& picture)
{
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Because && short-circuits, the picture is skipped when a text line fails.
    return printEachCopy(platform, parent,
                         [&lines, &picture](PrintJob& job) { return printLines(job, lines) && job.printPicture(picture); });
}

std::optional<QString> reportFile(Platform& platform, QWidget* parent, QString& remembered)
{
    // The dialog opens only while no name is remembered, and cancelling leaves it empty.
    if (remembered.isEmpty()) {
        const auto path =
            platform.dialogs.saveFile(parent, QStringLiteral("text files(*.txt)|*.txt|all files(*.*)|*.*"));
        if (!path)
            return std::nullopt;
        remembered = *path;
    }
    return remembered;
}

QString reportPathWithSuffix(const QString& path)
{
    const QFileInfo file(path);
    // For example, "report" that doesn't exist becomes "report.txt", "report." becomes
    // "report.txt", and "notes.log" or an existing "README" stays as it is.
    if (!file.suffix().isEmpty() || file.exists())
        return path;
    return path + (path.endsWith(u'.') ? QStringLiteral("txt") : QStringLiteral(".txt"));
}

bool appendReport(Platform& platform, const QString& path, const QString& text)
{
    return platform.files.append(reportPathWithSuffix(path), text + QStringLiteral("\r\n"));
}

bool appendReportOrForget(Platform& platform, QString& remembered, const QString& text)
{
    if (appendReport(platform, remembered, text))
        return true;
    remembered.clear();
    return false;
}

bool confirmClear(Platform& platform, QWidget* parent)
{
    // Buttons::YesNo makes No the default, so Enter does not clear.
    return platform.messages.show(parent, QStringLiteral("真的要清空文件吗？"), QStringLiteral("确认对话框"),
                                  Icon::None, Buttons::YesNo) == Answer::Yes;
}

}  // namespace platform

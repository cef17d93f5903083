#pragma once
// The services a window needs from outside the program: message boxes, the
// common dialogs, the printer, text files in the user's code page, the clock
// and starting another program. Each is a small interface with a Qt
// implementation (qtplatform.h) and a scripted one for tests (the scenario
// runner). Windows reach all of them through one Platform.

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "picture.h"
#include "reportpages.h"

#include <memory>
#include <optional>

class QWidget;

namespace platform {

enum class Icon { Information, Warning, None };
// YesNo: a question with No as the default button (Enter answers No); the
// programs ask only before destroying work.
// SaveDiscardCancel: 保存 / 不保存 / 取消 before closing over unsaved work, 保存
// the default; answered Yes (保存), No (不保存) or Cancel (取消, also the
// window's close box and Escape).
enum class Buttons { Ok, YesNo, SaveDiscardCancel };
enum class Answer { Ok, Yes, No, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal message box; an empty title shows the application title.
    virtual Answer show(QWidget* parent, const QString& text, const QString& title, Icon icon,
                        Buttons buttons) = 0;
};

// What the font dialog chooses; applied to a text area as a whole.
struct FontChoice {
    QString family;
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    QColor color = Qt::black;
};

// Common dialogs. Every call returns nothing when the user cancels; callers
// end their command silently then.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // filter: description and pattern pairs separated by "|".
    virtual std::optional<QString> openFile(QWidget* parent, const QString& filter) = 0;
    // No default extension is added and no question is asked for an existing file.
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& filter) = 0;
    // A save dialog that also says which file type of the filter was chosen
    // (0 for the first description and pattern pair), for a caller that
    // completes a name typed without a suffix. By default the first type.
    struct SaveChoice {
        QString path;
        int type = 0;
    };
    virtual std::optional<SaveChoice> saveFileOfType(QWidget* parent, const QString& filter)
    {
        const auto path = saveFile(parent, filter);
        if (!path)
            return std::nullopt;
        return SaveChoice{*path, 0};
    }
    // The same dialogs opening in a folder (empty: where the system chooses).
    virtual std::optional<QString> openFileIn(QWidget* parent, const QString& filter, const QString& folder)
    {
        (void)folder;
        return openFile(parent, filter);
    }
    // A save dialog for a file saved as a whole (a project): a name typed
    // without a suffix gets suffix, and choosing an existing file asks whether
    // to replace it; answered No, nothing is chosen.
    virtual std::optional<QString> saveFileAs(QWidget* parent, const QString& filter, const QString& folder,
                                              const QString& suffix)
    {
        (void)folder;
        (void)suffix;
        return saveFile(parent, filter);
    }
    // The number of copies asked for, at least 1.
    virtual std::optional<int> print(QWidget* parent) = 0;
    virtual std::optional<FontChoice> font(QWidget* parent, const FontChoice& current) = 0;
};

// One print job: lines in the printer's default font, each on a line of its
// own, a new page when one is full. Any false return is a printer failure.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual bool printLine(const QString& line) = 0;
    // Starts a report to hand in: its title page, then the lines printed
    // after this call under the running header and over "第 x 页 共 y 页",
    // numbered on their own. Each call starts another such document (a copy)
    // on a page of its own. Lines printed without it are a plain listing
    // numbered "第 N 页".
    virtual bool startHandIn(const report::TitlePage& title) = 0;
    // A picture across the page, on a page of its own; lines printed after
    // it follow below it.
    virtual bool printPicture(const drawing::Picture& picture) = 0;
    // Ends the job and sends it to the printer.
    virtual bool end() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // A job on the printer chosen by the last print dialog; nullptr on failure.
    virtual std::unique_ptr<PrintJob> startJob() = 0;
};

// Text files in the user's code page, lines separated by CR LF, and whole
// files of bytes the caller has encoded.
class TextFiles {
public:
    virtual ~TextFiles() = default;
    // The file's lines, split at CR or CR LF (a lone LF belongs to its line);
    // nothing when the file cannot be read or decoded.
    virtual std::optional<QStringList> readLines(const QString& path) = 0;
    // Appends text, creating the file when missing. Characters the code page
    // cannot hold are written as "?". On failure the file is left as it was.
    virtual bool append(const QString& path, const QString& text) = 0;

    // A file read as a unit (a project file), as bytes. Only a regular file
    // no larger than limit is read.
    struct WholeFile {
        enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable } status;
        QByteArray bytes;
    };
    virtual WholeFile readWhole(const QString& path, qint64 limit) = 0;
    // Replaces a file as a unit: the bytes go to a temporary file in the same
    // folder, which is then renamed over the old one. On failure the old file
    // is untouched and no temporary file is left; returns false.
    virtual bool replaceWhole(const QString& path, const QByteArray& bytes) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
    // The date in the locale's short form and the time in its long form
    // (hours, minutes, seconds; no time zone).
    virtual QString shortDate(const QDateTime& t) = 0;
    virtual QString longTime(const QDateTime& t) = 0;
};

class Programs {
public:
    virtual ~Programs() = default;
    // The system-information tool of this system, or an empty text when none is known.
    virtual QString systemInformationTool() = 0;
    // Starts a program; false when it cannot be started.
    virtual bool launch(const QString& path) = 0;
    // Ends this program at once, closing all its windows.
    virtual void quit() = 0;
    // The folder where the program keeps files of its own between sessions
    // (the work kept on 退出); empty when it keeps none.
    virtual QString dataFolder() { return {}; }
};

// Small values kept between sessions (the recently used project files).
class Settings {
public:
    virtual ~Settings() = default;
    virtual QStringList stringList(const QString& key) = 0;
    virtual void setStringList(const QString& key, const QStringList& value) = 0;
};

struct Platform {
    MessageBoxes& messages;
    Dialogs& dialogs;
    Printer& printer;
    TextFiles& files;
    Clock& clock;
    Programs& programs;
    Settings& settings;
};

}  // namespace platform

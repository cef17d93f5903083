#pragma once
// Project files: a program's inputs, window by window, as one JSON document.
//
//   {"format": "bridge-calculators-project", "version": 1, "program": "vardex",
//    "windows": {"frmjmtx": {"Text1": "1.6", "Option2": true, "Combo1": "25号"}, ...},
//    "report": "...",
//    "info": {"project": "...", "member": "...", "designer": "...", "checker": "...",
//             "approver": "...", "date": "2026-12-13"}}
//
// A window's entry holds its input controls: fields and editable lists as
// their text, fixed lists as the chosen entry's text, option buttons and check
// boxes as true or false, a table the user types into as a list of rows, each
// a list of its cells' texts in column order ([["BP", "100", "200"], ...]).
// Result fields and tables (read-only) are not stored: they come from running
// again. "report" is the report text, or null for a program without one.
// "info" is the project information (项目信息) of a program that keeps it;
// a file without it opens with the names empty and today's date.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "reportpages.h"

class QWidget;

namespace widgets {
class ProjectInformation;
}

namespace project {

inline constexpr qint64 kMaxFileSize = 10 * 1024 * 1024;
// The most rows a stored table may have.
inline constexpr int kMaxTableRows = 10000;

// What a program offers to its project file: its calculator windows and its report.
class Host {
public:
    virtual ~Host() = default;
    // "vardex", "lismera", ...: the "program" entry and the file's extension.
    virtual QString program() const = 0;
    // Every window the program can have, by object name, in the order they
    // are restored.
    virtual QStringList windowNames() const = 0;
    // The window when it exists now; nullptr otherwise.
    virtual QWidget* existing(const QString& name) = 0;
    // The window made as its menu command makes it (its fields prepared), not shown yet.
    virtual QWidget* make(const QString& name) = 0;
    // A throwaway instance, made without touching any other window, to learn
    // which controls the window has.
    virtual std::unique_ptr<QWidget> probe(const QString& name) = 0;
    virtual void show(const QString& name) = 0;
    // Forgets what the program keeps of its last runs outside the windows
    // (the pictures of the last run), as opening a project does.
    virtual void forgetRuns() {}
    virtual bool hasReport() const = 0;
    virtual QString report() const { return {}; }
    virtual void setReport(const QString&) {}
    // The project information, for a program that keeps it: its 项目信息
    // window, stored as "info".
    void keepInfo(widgets::ProjectInformation* info) { info_ = info; }
    bool hasInfo() const { return info_ != nullptr; }
    report::ProjectInfo info() const;
    // Replaces it; nothing (a file without it): the names emptied, the date today.
    void setInfo(const std::optional<report::ProjectInfo>& info);

private:
    widgets::ProjectInformation* info_ = nullptr;
};

// The document of every existing window that has input controls, and the report.
QByteArray save(Host& host);

// A document that read() accepted, ready to restore.
struct Project {
    QJsonObject windows;
    std::optional<QString> report;
    std::optional<report::ProjectInfo> info;
    QStringList hidden;  // stored windows restored hidden
};

// Checks the whole document against the program before anything is touched;
// the reason it is refused (a Chinese sentence) when it is.
std::variant<Project, QString> read(const QByteArray& bytes, Host& host);

// Restores each stored window: made if needed, its options and list choices
// set as a user sets them (their handlers run), then its texts; shown, or
// hidden when it was hidden. Windows not in the project keep their inputs
// and visibility. Every window's results are emptied (none of them came from
// the restored inputs) and the program forgets its last runs. The report
// text is replaced.
void restore(const Project& project, Host& host);

// A window whose controls only choose what to look at (a picture of the last
// run): it holds no inputs, so a project neither stores nor restores it.
void notStored(QWidget* window);

// A control that only chooses among the results of another window's last
// run (which a project does not hold): neither stored nor restored.
void notStoredControl(QWidget* control);

// A list whose choice a file may lack (it came later than the files): a file
// that holds the list's window but not the list sets it to its first entry.
void firstEntryWhenMissing(QWidget* list);

// Calls changed (with owner as the connection's context) whenever one of the
// window's controls changes (a field, result field, list, option button,
// check box, list box or multi-line text box) and whenever one of its run
// commands runs.
void watchInputs(QWidget* window, QObject* owner, const std::function<void()>& changed);

// What a window forgets of its earlier runs when its inputs are restored,
// beyond its result fields (kept values, result labels, result lists).
void onRestore(QWidget* window, std::function<void()> forgetResults);

}  // namespace project

#pragma once
// Project files: a program's inputs, window by window, as one JSON document.
//
//   {"format": "bridge-calculators-project", "version": 1, "program": "vardex",
//    "windows": {"frmjmtx": {"Text1": "1.6", "Option2": true, "Combo1": "25号"}, ...},
//    "report": "..."}
//
// A window's entry holds its input controls: fields and editable lists as
// their text, fixed lists as the chosen entry's text, option buttons and check
// boxes as true or false, a table the user types into as a list of rows, each
// a list of its cells' texts in column order ([["BP", "100", "200"], ...]).
// Result fields and tables (read-only) are not stored: they come from running
// again. "report" is the report text, or null for a program
// without one.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QWidget;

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
    virtual bool hasReport() const = 0;
    virtual QString report() const { return {}; }
    virtual void setReport(const QString&) {}
};

// The document of every existing window that has input controls, and the report.
QByteArray save(Host& host);

// A document that read() accepted, ready to restore.
struct Project {
    QJsonObject windows;
    std::optional<QString> report;
};

// Checks the whole document against the program before anything is touched;
// the reason it is refused (a Chinese sentence) when it is.
std::variant<Project, QString> read(const QByteArray& bytes, Host& host);

// Restores each stored window: made if needed, its options and list choices
// set as a user sets them (their handlers run), then its texts; its results
// emptied; shown. Windows not in the project are left alone. The report text
// is replaced.
void restore(const Project& project, Host& host);

// A window whose controls only choose what to look at (a picture of the last
// run): it holds no inputs, so a project neither stores nor restores it.
void notStored(QWidget* window);

// What a window forgets of its earlier runs when its inputs are restored,
// beyond its result fields (kept values, result labels, result lists).
void onRestore(QWidget* window, std::function<void()> forgetResults);

}  // namespace project

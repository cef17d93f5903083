#pragma once
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include "hostiletext.h"
#include "messagesources.h"
#include "programs.h"
#include "scriptedplatform.h"
#include "transcript.h"

class QAction;
class QWidget;

namespace fuzz {

struct Options {
    quint64 seed = 1;
    long cases = 1000;        // per calculator window
    QString program;          // only this program (empty: all)
    QString window;           // only this window (empty: all)
    double limitMs = 1000;    // CPU time one run may take
    int restartEvery = 200;   // cases before the program is started afresh
    bool verbose = false;
};

// What went wrong in a case; empty when nothing did.
using Fault = QString;

// Drives every calculator window of one program with random and hostile
// field texts and presses its run commands, through the scripted platform of
// the scenario runner (messages answered, questions answered No, dialogs
// cancelled). See README: "Fuzz run".
class Fuzzer {
public:
    Fuzzer(QString programName, scenario::ProgramStart start, const Options& options, MessageSources& messages);
    // Runs options.cases cases for each calculator window; false on the first
    // fault, which is printed with a scenario that shows the case.
    bool run();

private:
    struct Target {
        QString name;
        QPointer<QWidget> window;
        QPointer<QAction> opener;  // the start window's menu item that shows it
    };
    struct Seen {
        QString text, title;
    };

    void startProgram();
    void settle();
    // The window's menu items that run something, without those that open windows.
    QList<QAction*> runCommands(QWidget* w) const;
    bool ensureShown(Target& t);
    Fault runCase(Target& t, long number);
    void report(const Target& t, long number, const Fault& fault) const;

    QString name_;
    scenario::ProgramStart start_;
    Options options_;
    MessageSources& sources_;
    scenario::Transcript transcript_;
    scenario::ScriptedPlatform platform_;
    QPointer<QWidget> main_;
    QList<Target> targets_;
    QSet<QAction*> openerActions_;
    QList<Seen> seen_;                    // messages of the case
    QMap<QString, long> outcomes_;        // per window: the message texts shown, counted
    double slowestMs_ = 0;                // per window: the most CPU time a run took
    QStringList caseScript_;              // the case as scenario commands
    QMap<QObject*, int> changedFrom_;     // per report area: first position changed in the case
};

// The case running now, as text, for the crash handler: a plain buffer that
// stays readable while the process dies, even after static destructors ran.
void setCurrentCase(const QString& text);
void printCurrentCase();

}  // namespace fuzz

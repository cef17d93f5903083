#pragma once
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

#include "hostiletext.h"
#include "programs.h"
#include "scriptedplatform.h"
#include "transcript.h"
#include "watchdog.h"
#include "windowrules.h"

class QAction;
class QWidget;

namespace fuzz {

struct Options {
    quint64 seed = 1;
    long cases = 1000;        // per calculator window
    QString program;          // only this program (empty: all)
    QString window;           // only this window (empty: all)
    double limitMs = 1000;    // CPU time one run may take (four times as much under the sanitizers)
    double wallMs = 5000;     // wall-clock time one case may take
    int restartEvery = 200;   // cases before the program is started afresh
    bool describe = false;    // print the windows' controls instead of fuzzing
};

// What went wrong in a case; empty when nothing did.
using Fault = QString;

// Drives every calculator window of one program with engineering, plausible
// and hostile inputs and presses its run commands, through the scripted
// platform of the scenario runner (messages answered, questions answered No,
// dialogs cancelled), and judges each run by the window's rules. See README:
// "Fuzz run".
class Fuzzer {
public:
    Fuzzer(QString programName, scenario::ProgramStart start, const Options& options, RuleBook& rules,
           Watchdog& watchdog);
    // Runs options.cases cases for each calculator window; false on the first
    // fault, which is printed with a scenario that replays it.
    bool run();
    // Prints each calculator window's controls as a rules file starts from:
    // its inputs with their start texts and entries, options, check boxes,
    // run commands and read-only fields.
    void describe();

private:
    struct Target {
        QString name;
        QPointer<QWidget> window;
        QPointer<QAction> opener;           // the start window's menu item that shows it
        QPointer<QPushButton> openerButton; // or its button that does (property "window")
        const WindowRules* rules = nullptr;
        QMap<QString, QString> startTexts;  // each input's text when the program started
    };
    struct Tally {
        long runs = 0, completed = 0;
        double slowestMs = 0;              // the most CPU time a run took
        QMap<QString, long> outcomes;      // the messages shown, counted
    };

    void startProgram();
    void settle();
    // The window's menu items that run something, without those that open windows.
    QList<QPushButton*> runButtons(QWidget* w) const;
    // Clicks a button that opens a window, its own window opened first.
    void openByButton(QPushButton* opener);
    QList<QAction*> runCommands(QWidget* w) const;
    bool ensureShown(Target& t);
    Fault checkRules(const Target& t) const;
    Fault runCase(Target& t, long number, Tally& tally);
    // After a completed run: the numbers the window's rules bound.
    Fault judge(const Target& t, QWidget* w, const QMap<QObject*, int>& listSizes) const;
    // Records a scenario command and carries it out; a question or dialog it
    // raises is answered (No, cancel) in the record before the command.
    void act(const QString& command, const std::function<void()>& action);
    void record(const QString& line);
    void report(const Target& t, long number, const Fault& fault);

    QString name_;
    scenario::ProgramStart start_;
    Options options_;
    RuleBook& rules_;
    Watchdog& watchdog_;
    scenario::Transcript transcript_;
    scenario::ScriptedPlatform platform_;
    QPointer<QWidget> main_;
    QList<Target> targets_;
    QSet<QAction*> openerActions_;
    QSet<QPushButton*> openerButtons_;
    QList<QPair<QString, QString>> shown_;  // (title, text) of the messages of the case
    QStringList answers_;                   // answers given during the current command
    QStringList caseScript_;                // the case as scenario commands
    QMap<QObject*, int> changedFrom_;       // per report area: first position changed in the run
};

// For the crash handlers: prints the commands since the program started.
void printCurrentCase();

}  // namespace fuzz

/*
 * Drives a program's windows with random inputs and checks what each run shows. startProgram
 * starts the program, opens every calculator window through the menu items and window-naming
 * buttons that reveal it, and keeps each window that has inputs and a run command as a Target. run
 * performs the given number of cases for each target, restarting the program every restartEvery
 * cases. Each case (runCase) sets check boxes, options and inputs, presses one run command, and
 * faults on a quit, a CPU-time overrun, a message outside the window's rules or a non-finite
 * number shown; judge also bounds the numbers of a completed run. Every action goes through act,
 * which keeps caseScript_ and the case log a replayable scenario, and report replays a failing
 * case alone.
 */
#include "fuzzer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "reportarea.h"
#include "runner.h"

namespace fuzz {

namespace {

// Commands the harness never presses: they end the program or the window,
// clear with a question, or open help, files, the printer or the font
// dialog, or replace the work (项目另存为, 恢复上次的工作). Matched in the caption (or a toolbar button's tooltip) with "&"
// and blanks taken out, so "退  出" and "保存(&S)" are caught too.
bool excluded(const QString& caption)
{
    static const char16_t* const words[] = {u"退出", u"关闭", u"清空", u"帮助", u"关于", u"说明",
                                            u"打开", u"保存", u"打印", u"字体", u"知道了",
                                            u"另存", u"恢复"};
    // The match is on substrings of a copy of the caption, so "项目另存为" is caught by "另存"; U+3000 is
    // the full-width blank.
    QString c = caption;
    c.remove(u'&');
    c.remove(u' ');
    c.remove(u'\u3000');
    for (const char16_t* w : words)
        if (c.contains(QString::fromUtf16(w)))
            return true;
    return false;
}

// A toolbar action with no text is judged by its tooltip, so the exclusion words still reach it.
QString captionOf(const QAction* a) { return a->text().isEmpty() ? a->toolTip() : a->text(); }

// The enabled menu items of a window that run something.
QList<QAction*> menuCommands(QWidget* w)
{
    // Separators, submenu holders, and disabled, hidden or excluded actions are skipped; of the
    // rest, only those placed in at least one QMenu count, so an action that sits only on a
    // toolbar is not a command.
    QList<QAction*> found;
    for (QAction* a : w->findChildren<QAction*>()) {
        if (a->isSeparator() || a->menu() || !a->isEnabled() || !a->isVisible() || excluded(captionOf(a)))
            continue;
        const auto owners = a->associatedObjects();
        if (std::any_of(owners.begin(), owners.end(), [](QObject* o) { return qobject_cast<QMenu*>(o); }))
            found << a;
    }
    return found;
}

// Only controls whose own window is w itself, so controls of a dialog or child window owned by w
// are left out. isVisibleTo(w) counts a control that would show when w does, so the controls of a
// window not yet shown still count.
template <typename T>
QList<T*> usable(QWidget* w)
{
    QList<T*> found;
    for (T* c : w->findChildren<T*>())
        if (c->window() == w && c->isVisibleTo(w) && c->isEnabled())
            found << c;
    return found;
}

// Checkable buttons are toggles, not commands, and buttons with excluded captions are never
// pressed.
QList<QPushButton*> buttonCommands(QWidget* w)
{
    QList<QPushButton*> found;
    for (QPushButton* b : usable<QPushButton>(w))
        if (!b->isCheckable() && !excluded(b->text()))
            found << b;
    return found;
}

// A line edit whose parent is a combo box is the combo's own editor and is reached through the
// combo; read-only edits are result fields. Every usable combo counts, editable or not.
QList<QWidget*> inputs(QWidget* w)
{
    QList<QWidget*> found;
    for (QLineEdit* e : usable<QLineEdit>(w))
        if (!e->isReadOnly() && !qobject_cast<QComboBox*>(e->parentWidget()))
            found << e;
    for (QComboBox* c : usable<QComboBox>(w))
        found << c;
    return found;
}

// The letter guards keep words such as "information" or "nano" from matching, while "inf", "-NaN"
// and "1.#IND" match in any case.
bool isNonFinite(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])(inf|infinity|nan)(?![A-Za-z])|#IND|#QNAN"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

QString nameIn(const QWidget* window, const QObject* o) { return window->objectName() + u'.' + o->objectName(); }

// CPU time of this thread in milliseconds: what a run costs, whatever else
// the machine is doing meanwhile.
double cpuMs()
{
    // Example: 2 s and 500000000 ns of thread CPU time give 2000 + 500 = 2500 ms.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

// Outside the anonymous namespace so that code beyond this file can print the current case log.
void printCurrentCase() { caselog::print(2); }

namespace {

QString pairText(const QPair<QString, QString>& m)
{
    // The pair holds (title, text) as stored in shown_, so the text is printed first: "\"text\"
    // titled \"title\"".
    return QStringLiteral("\"%1\" titled \"%2\"").arg(m.second, m.first);
}

// The text a field or label shows, or nothing for another kind of control.
std::optional<QString> shownText(const QObject* o)
{
    // A combo box gives its current text; any other kind of control gives no value, which judge
    // skips.
    if (const auto* e = qobject_cast<const QLineEdit*>(o))
        return e->text();
    if (const auto* l = qobject_cast<const QLabel*>(o))
        return l->text();
    if (const auto* c = qobject_cast<const QComboBox*>(o))
        return c->currentText();
    return std::nullopt;
}

// The first number of the text outside the range, if any.
std::optional<double> outside(const QString& text, const NumberRange& range)
{
    // Checks the numbers in the text in order and returns the first outside the range, or no value
    // when every number fits or there is none.
    for (double v : numbersIn(text))
        if (!range.contains(v))
            return v;
    return std::nullopt;
}

// Only the part of the line after the rule's match is bounded, so numbers in front of the match
// are ignored; a line the pattern does not match gives no value.
std::optional<double> outsideAfter(const QString& line, const WindowRules::LineRule& rule)
{
    const QRegularExpressionMatch m = rule.pattern.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    return outside(line.mid(m.capturedEnd(0)), rule.range);
}

}  // namespace

Fuzzer::Fuzzer(QString programName, scenario::ProgramStart start, const Options& options, RuleBook& rules,
               Watchdog& watchdog)
    : name_(std::move(programName)),
      start_(std::move(start)),
      options_(options),
      rules_(rules),
      watchdog_(watchdog),
      platform_(transcript_)
{
    // The transcript tells which questions were answered No and which
    // dialogs cancelled: the record answers them the same way.
    transcript_.divert([this](const QString& line) {
        // Only No answers to messages and cancelled dialogs are noted; act turns them into
        // scenario lines placed before the command that raised them.
        if (line.startsWith(QLatin1String("message ")) && line.endsWith(QLatin1String(" -> no")))
            answers_ << QStringLiteral("answer no");
        else if (line.startsWith(QLatin1String("dialog ")) && line.endsWith(QLatin1String(" -> cancel")))
            answers_ << QStringLiteral("dialog cancel");
    });
    // Messages are not shown during a run: each one is kept as (title, text) in shown_, which
    // runCase checks after the run.
    platform_.runUnattended([this](QWidget*, const QString& text, const QString& title) {
        shown_ << qMakePair(title, text);
    });
}

void Fuzzer::settle()
{
    // processEvents does not deliver deferred deletes, so they are sent explicitly, and windows
    // closed with deleteLater are gone before the next scan of programWindows.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Fuzzer::record(const QString& line)
{
    // Each line goes both into the in-memory script and into the case log, which is what
    // printCurrentCase and report print.
    caseScript_ << line;
    const QByteArray bytes = line.toUtf8();
    caselog::append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void Fuzzer::act(const QString& command, const std::function<void()>& action)
{
    // The positions are taken before the command is written, so that it can be taken back if it
    // raises answers. Example: with the script [start P, set w.a 1], a "click w.run" that is
    // answered No becomes [start P, set w.a 1, answer no, click w.run].
    const qsizetype at = caseScript_.size();
    const QByteArray bytes = command.toUtf8();
    const std::size_t logAt = caselog::append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    caseScript_ << command;
    answers_.clear();
    action();
    if (answers_.isEmpty())
        return;
    // Answers are queued before the command that needs them.
    caseScript_.remove(at, caseScript_.size() - at);
    caselog::rewind(logAt);
    for (const QString& a : std::as_const(answers_))
        record(a);
    record(command);
    answers_.clear();
}

void Fuzzer::startProgram()
{
    // Starting is given 60000 ms for each of the watchdog's two limits, which runCase sets from
    // wallMs and from twice limitMs.
    watchdog_.arm("starting the program", 60000, 60000);
    // Windows left from the last start are closed and deleted before the log and script start over
    // with the "start" line.
    scenario::closeProgramWindows();
    settle();
    caselog::reset();
    caseScript_.clear();
    record(QStringLiteral("start ") + name_);
    main_ = start_(platform_.services());
    settle();

    // Every menu item of the start window that shows a window opens a
    // calculator (Vardex); a program of one window is its own calculator.
    QMap<QString, QAction*> openers;
    openerActions_.clear();
    // Every enabled menu command of the start window is triggered once and recorded. Any window
    // that becomes visible maps to that action, and when two actions show the same window, the
    // later one is kept.
    for (QAction* a : menuCommands(main_)) {
        QList<QWidget*> before;
        for (QWidget* w : scenario::programWindows())
            if (w->isVisible())
                before << w;
        act(QStringLiteral("menu ") + nameIn(main_, a), [a] { a->trigger(); });
        settle();
        for (QWidget* w : scenario::programWindows())
            if (w->isVisible() && !before.contains(w)) {
                openers[w->objectName()] = a;
                openerActions_.insert(a);
            }
    }

    // A button that names a window opens that calculator: Lismera's route
    // window from the start window, its profile window from the route window.
    QMap<QString, QPushButton*> openerButtons;
    openerButtons_.clear();
    // Passes repeat until one clicks nothing new, since a click can show a window whose own
    // buttons open further windows. Each window name in a button's "window" property is clicked
    // once.
    for (bool opened = true; opened;) {
        opened = false;
        for (QWidget* owner : scenario::programWindows())
            for (QPushButton* b : owner->findChildren<QPushButton*>()) {
                const QString name = b->property("window").toString();
                if (name.isEmpty() || openerButtons.contains(name) || !b->isVisible() || !b->isEnabled())
                    continue;
                act(QStringLiteral("click ") + nameIn(owner, b), [b] { b->click(); });
                settle();
                openerButtons[name] = b;
                openerButtons_.insert(b);
                opened = true;
            }
    }

    // This runs after both opener sets are filled because runCommands and runButtons leave openers
    // out. A window is a target only if it has an input and a run command that is not an opener,
    // and only the one named by options_.window when that is set.
    targets_.clear();
    for (QWidget* w : scenario::programWindows()) {
        if (!options_.window.isEmpty() && w->objectName() != options_.window)
            continue;
        if (inputs(w).isEmpty() || (runCommands(w).isEmpty() && runButtons(w).isEmpty()))
            continue;
        Target t{w->objectName(), w, openers.value(w->objectName()), openerButtons.value(w->objectName()),
                 rules_.find(name_, w->objectName()), {}};
        // inputs holds only line edits and combo boxes, so shownText always has a value here;
        // these start texts are the engineering fallback in runCase.
        for (QWidget* f : inputs(w))
            t.startTexts[f->objectName()] = *shownText(f);
        targets_ << t;
    }
    watchdog_.disarm();
}

QList<QPushButton*> Fuzzer::runButtons(QWidget* w) const
{
    QList<QPushButton*> buttons = buttonCommands(w);
    // Buttons that open a window are not run commands, so a case never spends its one run on
    // opening a window.
    buttons.removeIf([this](QPushButton* b) { return openerButtons_.contains(b); });
    return buttons;
}

QList<QAction*> Fuzzer::runCommands(QWidget* w) const
{
    QList<QAction*> commands = menuCommands(w);
    commands.removeIf([this](QAction* a) { return openerActions_.contains(a); });
    return commands;
}

// Recursion walks up the chain of windows: if the button's window is hidden, the button that names
// that window is clicked first, and so on up to a visible window.
void Fuzzer::openByButton(QPushButton* opener)
{
    // The window holding the button is opened first, by its own opener.
    QWidget* owner = opener->window();
    if (!owner->isVisible())
        for (QPushButton* b : std::as_const(openerButtons_))
            if (b->property("window").toString() == owner->objectName()) {
                openByButton(b);
                settle();
            }
    act(QStringLiteral("click ") + nameIn(owner, opener), [opener] { opener->click(); });
}

bool Fuzzer::ensureShown(Target& t)
{
    // A target whose window is gone cannot be shown. Otherwise a hidden window is opened by its
    // menu opener, else by its button opener, else shown directly, and the result is whether it is
    // visible after settling.
    if (!t.window)
        return false;
    if (!t.window->isVisible()) {
        if (t.opener) {
            QAction* opener = t.opener;
            act(QStringLiteral("menu ") + nameIn(main_, opener), [opener] { opener->trigger(); });
        } else if (t.openerButton) {
            openByButton(t.openerButton);
        } else {
            t.window->show();
        }
        settle();
    }
    return t.window && t.window->isVisible();
}

// A window needs a rules file, and its rules may name only controls it has.
Fault Fuzzer::checkRules(const Target& t) const
{
    // A target without rules is a fault that names the rules file to add. After that, every
    // control a rule names in fields or inputs must exist in the window.
    if (!t.rules)
        return QStringLiteral("the window has no list of messages: add %1 (README, \"Fuzz run\")")
            .arg(rules_.pathOf(name_, t.name));
    QStringList names = t.rules->fields.keys();
    names += t.rules->inputs.keys();
    for (const QString& n : std::as_const(names))
        if (!t.window->findChild<QObject*>(n))
            return QStringLiteral("%1 names %2, which the window does not have").arg(t.rules->path, n);
    return {};
}

bool Fuzzer::run()
{
    startProgram();
    // A program with no calculator window passes: it is reported, not faulted.
    if (targets_.isEmpty()) {
        std::printf("%s: no calculator window\n", qPrintable(name_));
        return true;
    }
    // All targets' rules are checked before any case runs, so a bad rules file stops the run at
    // once.
    for (const Target& t : std::as_const(targets_))
        if (const Fault f = checkRules(t); !f.isEmpty()) {
            std::printf("FAULT in %s %s: %s\n", qPrintable(name_), qPrintable(t.name), qPrintable(f));
            return false;
        }
    // The names are copied because startProgram rebuilds targets_ during the loop, and each target
    // is found again by name for every case.
    QStringList names;
    for (const Target& t : std::as_const(targets_))
        names << t.name;
    for (const QString& name : std::as_const(names)) {
        Tally tally;
        for (long k = 1; k <= options_.cases; ++k) {
            // restartEvery must be above 0 for the modulo. With 100, the program restarts before
            // cases 101, 201 and so on, and case 1 uses the start from above.
            if (k > 1 && (k - 1) % options_.restartEvery == 0)
                startProgram();
            const auto it = std::find_if(targets_.begin(), targets_.end(), [&name](const Target& x) { return x.name == name; });
            if (it == targets_.end()) {
                std::printf("%s %s: the window is gone after a restart\n", qPrintable(name_), qPrintable(name));
                return false;
            }
            // A copy: a case that restarts the program rebuilds targets_.
            Target target = *it;
            const Fault fault = runCase(target, k, tally);
            if (!fault.isEmpty()) {
                report(target, k, fault);
                return false;
            }
            // Progress goes to stderr every 10000 cases, so stdout keeps only the summaries and
            // faults.
            if (k % 10000 == 0)
                std::fprintf(stderr, "%s %s: %ld cases\n", qPrintable(name_), qPrintable(name), k);
        }
        // The completed share guards against zero runs; outcomes then lists how often each
        // message, or no message, followed a run.
        std::printf("%s %s: %ld cases, seed %llu, no fault; %ld completed (%.1f %%); slowest run %.1f ms of CPU "
                    "time\n",
                    qPrintable(name_), qPrintable(name), tally.runs, static_cast<unsigned long long>(options_.seed),
                    tally.completed, tally.runs ? 100.0 * static_cast<double>(tally.completed) / static_cast<double>(tally.runs) : 0.0,
                    tally.slowestMs);
        for (auto o = tally.outcomes.cbegin(); o != tally.outcomes.cend(); ++o)
            std::printf("  %7ld  %s\n", o.value(), qPrintable(o.key()));
        std::fflush(stdout);
    }
    return true;
}

// Prints, for each target, a draft of its rules: an input line per field with its start text and
// any combo entries, then "# " lines naming options, check boxes, run commands, read-only result
// fields and lists. Results and lists come from findChildren, so hidden ones and those of child
// windows are included.
void Fuzzer::describe()
{
    startProgram();
    for (const Target& t : std::as_const(targets_)) {
        QWidget* w = t.window;
        std::printf("# %s\n", qPrintable(rules_.pathOf(name_, t.name)));
        for (QWidget* f : inputs(w)) {
            std::printf("input %s | start \"%s\"", qPrintable(f->objectName()), qPrintable(*shownText(f)));
            if (auto* c = qobject_cast<QComboBox*>(f)) {
                std::printf(" | entries");
                for (int i = 0; i < c->count(); ++i)
                    std::printf(" | %s", qPrintable(c->itemText(i)));
            }
            std::printf("\n");
        }
        for (QRadioButton* r : usable<QRadioButton>(w))
            std::printf("# option %s %s\n", qPrintable(r->objectName()), qPrintable(r->text()));
        for (QCheckBox* b : usable<QCheckBox>(w))
            std::printf("# check box %s %s\n", qPrintable(b->objectName()), qPrintable(b->text()));
        for (QAction* a : runCommands(w))
            std::printf("# command menu %s %s\n", qPrintable(a->objectName()), qPrintable(captionOf(a)));
        for (QPushButton* b : runButtons(w))
            std::printf("# command button %s %s\n", qPrintable(b->objectName()), qPrintable(b->text()));
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e->isReadOnly())
                std::printf("# result %s\n", qPrintable(e->objectName()));
        for (QListWidget* l : w->findChildren<QListWidget*>())
            std::printf("# list %s\n", qPrintable(l->objectName()));
    }
    std::fflush(stdout);
}

// The seed, the program and window names and the case number are mixed into one stream, so case k
// of a window draws the same values whatever ran before it.
Fault Fuzzer::runCase(Target& t, long number, Tally& tally)
{
    // Each case draws from its own stream, so a case can be replayed alone.
    Rng rng(options_.seed * 0x9E3779B97F4A7C15ULL ^ qHash(name_ + t.name) ^ static_cast<quint64>(number));
    if (!t.window) {
        // Closed by an earlier case: the program starts afresh first.
        startProgram();
        // After a restart the target is looked up again by name, and t is replaced with the fresh
        // copy.
        const auto it = std::find_if(targets_.begin(), targets_.end(), [&t](const Target& x) { return x.name == t.name; });
        if (it == targets_.end())
            return QStringLiteral("the window is gone after a restart");
        t = *it;
    }
    const QByteArray what = QStringLiteral("%1 %2, case %3 of seed %4").arg(name_, t.name).arg(number).arg(options_.seed).toUtf8();
    // The watchdog gets wallMs of wall time and twice the CPU limit; Disarm turns it off on every
    // return from here on.
    watchdog_.arm(what.constData(), options_.wallMs, 2 * options_.limitMs);
    struct Disarm {
        Watchdog& w;
        ~Disarm() { w.disarm(); }
    } disarm{watchdog_};
    caseScript_.clear();
    // The case script starts with a "# " line naming the program, window, case and seed.
    record(QStringLiteral("# ") + QString::fromUtf8(what));
    shown_.clear();
    if (!ensureShown(t))
        return QStringLiteral("the window cannot be shown");
    QWidget* w = t.window;
    // run checked the rules of every target before any case, so t.rules is set here.
    const WindowRules& rules = *t.rules;

    // Options and check boxes as a user clicks them: handlers run.
    for (QCheckBox* box : usable<QCheckBox>(w))
        if (std::uniform_int_distribution<int>(0, 1)(rng) != static_cast<int>(box->isChecked()))
            act(QStringLiteral("click ") + nameIn(w, box), [box] { box->click(); });
    // Option groups in the order of their first option (not by address, so
    // that a seed draws the same choices in every run).
    QList<QWidget*> frames;
    // Options are grouped by their parent widget; frames keeps the groups in the order their first
    // option was found.
    QMap<QWidget*, QList<QRadioButton*>> groups;
    for (QRadioButton* r : usable<QRadioButton>(w)) {
        if (!groups.contains(r->parentWidget()))
            frames << r->parentWidget();
        groups[r->parentWidget()] << r;
    }
    for (QWidget* frame : std::as_const(frames)) {
        const QList<QRadioButton*>& group = groups[frame];
        // One option per group is drawn at random and clicked only if it is not already selected,
        // is visible and is enabled; a group of one option always draws that one.
        QRadioButton* r = group.at(std::uniform_int_distribution<int>(0, static_cast<int>(group.size()) - 1)(rng));
        if (!r->isChecked() && r->isVisible() && r->isEnabled())
            act(QStringLiteral("click ") + nameIn(w, r), [r] { r->click(); });
    }
    settle();

    // Engineering inputs (the window's own ranges, its lists' entries and its
    // start values) in 45 % of the cases; otherwise plausible numbers, a few
    // hostile texts among them, or all hostile.
    const int mood = std::uniform_int_distribution<int>(0, 19)(rng);
    // mood 0 to 8 (9 of 20, 45 %) gives engineering inputs; 9 to 12 plausible texts only; 13 to 17
    // a hostile text with chance 2/max(2, fields), so with 8 fields 0.25 each, about two per case;
    // 18 and 19 all hostile, with editable combos picked only 30 % of the time.
    const bool engineering = mood < 9;
    const QList<QWidget*> fields = inputs(w);
    const double hostileShare = mood < 13 ? 0.0 : mood < 18 ? 2.0 / std::max<qsizetype>(2, fields.size()) : 1.0;
    const double pickShare = mood < 18 ? 0.85 : 0.3;
    QMap<QObject*, QString> typed;
    for (QWidget* f : fields) {
        const auto rule = rules.inputs.constFind(f->objectName());
        const bool ruled = rule != rules.inputs.cend();
        auto* c = qobject_cast<QComboBox*>(f);
        QString text;
        bool pick = false;
        // The choices in order: one of the rule's listed texts; a number in the rule's range with
        // its decimals; a list entry (always for an engineering case or a fixed list, otherwise by
        // pickShare); the start text when it is not blank; else a hostile or plausible text.
        if (engineering && ruled && !rule->texts.isEmpty()) {
            text = rule->texts.at(std::uniform_int_distribution<int>(0, static_cast<int>(rule->texts.size()) - 1)(rng));
        } else if (engineering && ruled) {
            text = engineeringText(rng, rule->low, rule->high, rule->decimals);
        } else if (c && c->count() > 0 && (engineering || !c->isEditable() || std::bernoulli_distribution(pickShare)(rng))) {
            pick = true;
        } else if (engineering && !t.startTexts.value(f->objectName()).trimmed().isEmpty()) {
            text = t.startTexts.value(f->objectName());
        } else {
            text = std::bernoulli_distribution(hostileShare)(rng) ? hostileText(rng) : plausibleText(rng);
        }
        if (pick) {
            const int index = std::uniform_int_distribution<int>(0, c->count() - 1)(rng);
            // setCurrentIndex alone does not emit activated, so it is emitted as well, and
            // handlers that answer a user's choice run.
            act(QStringLiteral("pick ") + nameIn(w, c) + u' ' + scenario::scenarioText(c->itemText(index)),
                [c, index] {
                    c->setCurrentIndex(index);
                    emit c->activated(index);
                });
            // typed keeps what the case put into each input; a read-only field found in typed is
            // not counted as written by the run.
            typed[c] = c->currentText();
        } else if (auto* e = qobject_cast<QLineEdit*>(f)) {
            act(QStringLiteral("set ") + nameIn(w, e) + u' ' + scenario::scenarioText(text), [e, text] { e->setText(text); });
            typed[e] = e->text();
        } else if (c && c->isEditable()) {
            act(QStringLiteral("set ") + nameIn(w, c) + u' ' + scenario::scenarioText(text), [c, text] { c->setEditText(text); });
            typed[c] = c->currentText();
        }
    }

    // One run command, chosen at random.
    const QList<QAction*> actions = runCommands(w);
    const QList<QPushButton*> buttons = runButtons(w);
    // Menu commands come first, then buttons, in one index range. Target selection kept at least
    // one command, so the range is not empty.
    const int choice = std::uniform_int_distribution<int>(0, static_cast<int>(actions.size() + buttons.size()) - 1)(rng);

    // What the run changes in every report area and list.
    changedFrom_.clear();
    // changedFrom_ keeps the lowest changed position in each report area during the run, so only
    // lines from there on are checked. Pending appends are flushed first so that they do not count
    // as the run's.
    QList<QMetaObject::Connection> watches;
    QMap<QObject*, int> listSizes;
    for (QWidget* top : scenario::programWindows()) {
        for (widgets::ReportArea* area : top->findChildren<widgets::ReportArea*>()) {
            area->flushAppends();
            watches << QObject::connect(area->document(), &QTextDocument::contentsChange, area,
                                        [this, area](int position, int, int) {
                                            auto it = changedFrom_.find(area);
                                            if (it == changedFrom_.end() || position < *it)
                                                changedFrom_[area] = position;
                                        });
        }
        // List sizes before the run let judge check only the items the run added.
        for (QListWidget* list : top->findChildren<QListWidget*>())
            listSizes[list] = list->count();
    }
    QMap<QObject*, QString> before;
    for (QWidget* top : scenario::programWindows())
        for (QLineEdit* e : top->findChildren<QLineEdit*>())
            before[e] = e->text();

    // CPU time covers the command and the events it leaves, up to the end of settling.
    const double started = cpuMs();
    if (choice < actions.size()) {
        QAction* a = actions.at(choice);
        act(QStringLiteral("menu ") + nameIn(w, a), [a] { a->trigger(); });
    } else {
        QPushButton* b = buttons.at(choice - actions.size());
        act(QStringLiteral("click ") + nameIn(w, b), [b] { b->click(); });
    }
    settle();
    const double spent = cpuMs() - started;
    tally.slowestMs = std::max(tally.slowestMs, spent);
    ++tally.runs;
    // The watches end with the run, so later changes such as the flush below or the next case's
    // setup do not move changedFrom_.
    for (const auto& c : watches)
        QObject::disconnect(c);
    // Appends queued by the run are flushed so their lines are in the documents checked below.
    for (QWidget* top : scenario::programWindows())
        for (widgets::ReportArea* area : top->findChildren<widgets::ReportArea*>())
            area->flushAppends();

    if (platform_.quitRequested())
        return QStringLiteral("the run ended the program");
    // The CPU limit is checked after the quit test; the time shown is rounded to whole
    // milliseconds.
    if (spent > options_.limitMs)
        return QStringLiteral("the run took %1 ms of CPU time (limit %2 ms)").arg(spent, 0, 'f', 0).arg(options_.limitMs);

    // Each message counts as an outcome "title: text" before it is checked; the first empty,
    // non-finite or disallowed message ends the case. A text known under another title gets a
    // hint.
    for (const auto& m : std::as_const(shown_)) {
        ++tally.outcomes[m.first + QStringLiteral(": ") + m.second];
        if (m.second.trimmed().isEmpty())
            return QStringLiteral("an empty message titled \"%1\"").arg(m.first);
        if (isNonFinite(m.second) || isNonFinite(m.first))
            return QStringLiteral("a message with a non-finite number: ") + pairText(m);
        if (!rules.allows(m.first, m.second)) {
            const bool knownText = std::any_of(rules.messages.cbegin(), rules.messages.cend(),
                                               [&m](const auto& p) { return p.second == m.second; });
            return QStringLiteral("%1 is not one of the window's messages (%2)%3")
                .arg(pairText(m), rules.path,
                     knownText ? QStringLiteral(": the text is, under another title") : QString());
        }
    }
    if (shown_.isEmpty())
        ++tally.outcomes[QStringLiteral("(no message)")];
    // Whether the run completed is decided by the rules from the messages shown; only completed
    // runs are judged below.
    const bool completed = rules.completes(shown_);
    if (completed)
        ++tally.completed;

    // Results: every field the run wrote, every label, list and report line.
    for (QWidget* top : scenario::programWindows()) {
        for (QLineEdit* e : top->findChildren<QLineEdit*>()) {
            // A field counts as written when its text changed, and a read-only field always
            // counts, so a stale non-finite result is caught too.
            const bool written = before.value(e) != e->text() || (e->isReadOnly() && !typed.contains(e));
            if (written && isNonFinite(e->text()))
                return QStringLiteral("%1 shows \"%2\"").arg(nameIn(top, e), e->text());
        }
        // Every label is checked, changed or not.
        for (QLabel* l : top->findChildren<QLabel*>())
            if (isNonFinite(l->text()))
                return QStringLiteral("%1 shows \"%2\"").arg(nameIn(top, l), l->text());
        for (QListWidget* list : top->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                if (isNonFinite(list->item(i)->text()))
                    return QStringLiteral("%1 lists \"%2\"").arg(nameIn(top, list), list->item(i)->text());
        for (widgets::ReportArea* area : top->findChildren<widgets::ReportArea*>()) {
            const auto from = changedFrom_.find(area);
            if (from == changedFrom_.end())
                continue;
            // From the block holding the first change to the end of the document.
            for (QTextBlock b = area->document()->findBlock(*from); b.isValid(); b = b.next())
                if (isNonFinite(b.text()))
                    return QStringLiteral("the report %1 has the line \"%2\"").arg(nameIn(top, area), b.text());
        }
    }
    return completed ? judge(t, w, listSizes) : Fault();
}

// After a completed run: every number the window's rules bound, in its
// fields, labels, the list items and report lines the run added.
Fault Fuzzer::judge(const Target& t, QWidget* w, const QMap<QObject*, int>& listSizes) const
{
    // Only fields the rules bound are read; a missing control or one with no text is skipped.
    const WindowRules& rules = *t.rules;
    for (auto f = rules.fields.cbegin(); f != rules.fields.cend(); ++f) {
        const QObject* o = w->findChild<QObject*>(f.key());
        const auto text = o ? shownText(o) : std::nullopt;
        if (!text)
            continue;
        if (const auto v = outside(*text, f.value()))
            return QStringLiteral("after a completed run %1 shows \"%2\": %3 is outside %4")
                .arg(nameIn(w, o), *text, QString::number(*v, 'g', 17), f.value().text());
    }
    for (QWidget* top : scenario::programWindows()) {
        for (QListWidget* list : top->findChildren<QListWidget*>()) {
            // With 5 items before the run and 8 after, items 5 to 7 are checked; if the list
            // shrank, say to 3, it was refilled, and items 0 to 2 are all checked.
            const int from = list->count() < listSizes.value(list) ? 0 : listSizes.value(list);
            for (int i = from; i < list->count(); ++i)
                for (const auto& rule : rules.listItems)
                    if (const auto v = outsideAfter(list->item(i)->text(), rule))
                        return QStringLiteral("after a completed run %1 lists \"%2\": %3 is outside %4")
                            .arg(nameIn(top, list), list->item(i)->text(), QString::number(*v, 'g', 17), rule.range.text());
        }
        for (widgets::ReportArea* area : top->findChildren<widgets::ReportArea*>()) {
            const auto from = changedFrom_.find(area);
            if (from == changedFrom_.end())
                continue;
            // Report lines are bounded from the first change on, each against every report-line
            // rule.
            for (QTextBlock b = area->document()->findBlock(*from); b.isValid(); b = b.next())
                for (const auto& rule : rules.reportLines)
                    if (const auto v = outsideAfter(b.text(), rule))
                        return QStringLiteral("after a completed run the report %1 has the line \"%2\": %3 is outside %4")
                            .arg(nameIn(top, area), b.text(), QString::number(*v, 'g', 17), rule.range.text());
        }
    }
    return {};
}

void Fuzzer::report(const Target& t, long number, const Fault& fault)
{
    std::printf("FAULT in %s %s, case %ld (seed %llu): %s\n", qPrintable(name_), qPrintable(t.name), number,
                static_cast<unsigned long long>(options_.seed), qPrintable(fault));
    // The log is taken before startProgram resets it, so the full history is still available if
    // the replay shows no fault.
    const std::string history = caselog::text();

    // The case alone, on a freshly started program: the shortest exact replay
    // when it shows the fault again.
    startProgram();
    // The replay runs the same case number on a fresh program, so it draws the same inputs. If it
    // shows a fault, even a different one, only the replay's own log is printed.
    const auto it = std::find_if(targets_.begin(), targets_.end(), [&t](const Target& x) { return x.name == t.name; });
    if (it != targets_.end()) {
        Target again = *it;
        Tally ignored;
        const Fault alone = runCase(again, number, ignored);
        if (!alone.isEmpty()) {
            if (alone != fault)
                std::printf("Replayed alone on a freshly started program the case shows: %s\n", qPrintable(alone));
            std::printf("The case replayed alone on a freshly started program, as a scenario:\n%s",
                        caselog::text().c_str());
            std::fflush(stdout);
            return;
        }
    }
    std::printf("The case alone on a freshly started program shows no fault: it needs the cases before it.\n"
                "The commands since the program was started, as a scenario (the last case is the one that failed):\n%s",
                history.c_str());
    std::fflush(stdout);
}

}  // namespace fuzz

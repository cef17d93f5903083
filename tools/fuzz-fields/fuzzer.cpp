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

char currentCase[1 << 16];
std::size_t currentLength = 0;

// Commands the harness never presses: they end the program or the window,
// clear with a question, or open help, files, the printer or the font
// dialog. Matched in the caption (or a toolbar button's tooltip) with "&"
// and blanks taken out, so "退  出" and "保存(&S)" are caught too.
bool excluded(const QString& caption)
{
    static const char16_t* const words[] = {u"退出", u"关闭", u"清空", u"帮助", u"关于", u"说明",
                                            u"打开", u"保存", u"打印", u"字体", u"知道了"};
    QString c = caption;
    c.remove(u'&');
    c.remove(u' ');
    c.remove(u'\u3000');
    for (const char16_t* w : words)
        if (c.contains(QString::fromUtf16(w)))
            return true;
    return false;
}

QString captionOf(const QAction* a) { return a->text().isEmpty() ? a->toolTip() : a->text(); }

// The enabled menu items of a window that run something.
QList<QAction*> menuCommands(QWidget* w)
{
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

template <typename T>
QList<T*> usable(QWidget* w)
{
    QList<T*> found;
    for (T* c : w->findChildren<T*>())
        if (c->window() == w && c->isVisibleTo(w) && c->isEnabled())
            found << c;
    return found;
}

QList<QPushButton*> buttonCommands(QWidget* w)
{
    QList<QPushButton*> found;
    for (QPushButton* b : usable<QPushButton>(w))
        if (!b->isCheckable() && !excluded(b->text()))
            found << b;
    return found;
}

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
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

void setCurrentCase(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    currentLength = std::min(sizeof currentCase, static_cast<std::size_t>(bytes.size()));
    std::memcpy(currentCase, bytes.constData(), currentLength);
}

void printCurrentCase()
{
    if (currentLength == 0)
        return;
    const char head[] = "\nfuzz-fields: the case that was running:\n";
    [[maybe_unused]] auto a = write(2, head, sizeof head - 1);
    [[maybe_unused]] auto b = write(2, currentCase, currentLength);
    [[maybe_unused]] auto c = write(2, "\n", 1);
}

Fuzzer::Fuzzer(QString programName, scenario::ProgramStart start, const Options& options,
               MessageSources& messages)
    : name_(std::move(programName)),
      start_(std::move(start)),
      options_(options),
      sources_(messages),
      platform_(transcript_)
{
    transcript_.divert([](const QString&) {});
    platform_.runUnattended([this](QWidget*, const QString& text, const QString& title) {
        seen_ << Seen{text, title};
    });
}

void Fuzzer::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Fuzzer::startProgram()
{
    scenario::closeProgramWindows();
    settle();
    main_ = start_(platform_.services());
    settle();

    // Every menu item of the start window that shows a window opens a
    // calculator (Vardex); a program of one window is its own calculator.
    QMap<QString, QAction*> openers;
    openerActions_.clear();
    for (QAction* a : menuCommands(main_)) {
        QList<QWidget*> before;
        for (QWidget* w : scenario::programWindows())
            if (w->isVisible())
                before << w;
        a->trigger();
        settle();
        for (QWidget* w : scenario::programWindows())
            if (w->isVisible() && !before.contains(w)) {
                openers[w->objectName()] = a;
                openerActions_.insert(a);
            }
    }

    targets_.clear();
    for (QWidget* w : scenario::programWindows()) {
        if (!options_.window.isEmpty() && w->objectName() != options_.window)
            continue;
        if (inputs(w).isEmpty() || (runCommands(w).isEmpty() && buttonCommands(w).isEmpty()))
            continue;
        targets_ << Target{w->objectName(), w, openers.value(w->objectName())};
    }
}

QList<QAction*> Fuzzer::runCommands(QWidget* w) const
{
    QList<QAction*> commands = menuCommands(w);
    commands.removeIf([this](QAction* a) { return openerActions_.contains(a); });
    return commands;
}

bool Fuzzer::ensureShown(Target& t)
{
    if (!t.window) {
        startProgram();
        const auto it = std::find_if(targets_.begin(), targets_.end(), [&t](const Target& x) { return x.name == t.name; });
        if (it == targets_.end())
            return false;
        t = *it;
    }
    if (t.opener)
        caseScript_ << QStringLiteral("menu ") + nameIn(main_, t.opener);
    if (!t.window->isVisible()) {
        if (t.opener) {
            t.opener->trigger();
        } else {
            t.window->show();
        }
        settle();
    }
    return t.window && t.window->isVisible();
}

bool Fuzzer::run()
{
    startProgram();
    if (targets_.isEmpty()) {
        std::printf("%s: no calculator window\n", qPrintable(name_));
        return true;
    }
    const QStringList names = [this] {
        QStringList n;
        for (const Target& t : targets_)
            n << t.name;
        return n;
    }();
    for (const QString& name : names) {
        outcomes_.clear();
        slowestMs_ = 0;
        long done = 0;
        for (long k = 1; k <= options_.cases; ++k) {
            if (k > 1 && (k - 1) % options_.restartEvery == 0)
                startProgram();
            const auto it = std::find_if(targets_.begin(), targets_.end(), [&name](const Target& x) { return x.name == name; });
            if (it == targets_.end()) {
                std::printf("%s %s: the window is gone after a restart\n", qPrintable(name_), qPrintable(name));
                return false;
            }
            // A copy: a case that restarts the program rebuilds targets_.
            Target target = *it;
            const Fault fault = runCase(target, k);
            if (!fault.isEmpty()) {
                report(target, k, fault);
                return false;
            }
            ++done;
            if (done % 10000 == 0)
                std::fprintf(stderr, "%s %s: %ld cases\n", qPrintable(name_), qPrintable(name), done);
        }
        std::printf("%s %s: %ld cases, seed %llu, no fault; slowest run %.1f ms of CPU time\n", qPrintable(name_),
                    qPrintable(name), done, static_cast<unsigned long long>(options_.seed), slowestMs_);
        for (auto o = outcomes_.cbegin(); o != outcomes_.cend(); ++o)
            std::printf("  %7ld  %s\n", o.value(), qPrintable(o.key()));
        std::fflush(stdout);
    }
    return true;
}

Fault Fuzzer::runCase(Target& t, long number)
{
    // Each case draws from its own stream, so a case can be replayed alone.
    Rng rng(options_.seed * 0x9E3779B97F4A7C15ULL ^ qHash(name_ + t.name) ^ static_cast<quint64>(number));
    caseScript_.clear();
    caseScript_ << QStringLiteral("# %1 %2, case %3 of seed %4").arg(name_, t.name).arg(number).arg(options_.seed)
                << QStringLiteral("start ") + name_;
    if (!ensureShown(t))
        return QStringLiteral("the window cannot be shown");
    QWidget* w = t.window;

    // Options and check boxes as a user clicks them: handlers run.
    for (QCheckBox* box : usable<QCheckBox>(w))
        if (std::uniform_int_distribution<int>(0, 1)(rng) != static_cast<int>(box->isChecked())) {
            caseScript_ << QStringLiteral("click ") + nameIn(w, box);
            box->click();
        }
    QMap<QWidget*, QList<QRadioButton*>> groups;
    for (QRadioButton* r : usable<QRadioButton>(w))
        groups[r->parentWidget()] << r;
    for (const QList<QRadioButton*>& group : groups) {
        QRadioButton* r = group.at(std::uniform_int_distribution<int>(0, static_cast<int>(group.size()) - 1)(rng));
        if (!r->isChecked() && r->isVisible() && r->isEnabled()) {
            caseScript_ << QStringLiteral("click ") + nameIn(w, r);
            r->click();
        }
    }
    settle();

    // Plausible inputs, a few hostile ones among them, or all hostile.
    const int mood = std::uniform_int_distribution<int>(0, 19)(rng);
    const QList<QWidget*> fields = inputs(w);
    const double hostileShare = mood < 7 ? 0.0 : mood < 16 ? 2.0 / std::max<qsizetype>(2, fields.size()) : 1.0;
    QMap<QObject*, QString> typed;
    for (QWidget* f : fields) {
        const QString text = std::bernoulli_distribution(hostileShare)(rng) ? hostileText(rng) : plausibleText(rng);
        if (auto* e = qobject_cast<QLineEdit*>(f)) {
            e->setText(text);
            typed[e] = e->text();
            caseScript_ << QStringLiteral("set ") + nameIn(w, e) + u' ' + scenario::scenarioText(text);
        } else if (auto* c = qobject_cast<QComboBox*>(f); c->isEditable()) {
            c->setEditText(text);
            typed[c] = c->currentText();
            caseScript_ << QStringLiteral("set ") + nameIn(w, c) + u' ' + scenario::scenarioText(text);
        } else if (c->count() > 0) {
            const int index = std::uniform_int_distribution<int>(0, c->count() - 1)(rng);
            c->setCurrentIndex(index);
            emit c->activated(index);
            caseScript_ << QStringLiteral("pick ") + nameIn(w, c) + u' ' + c->itemText(index);
        }
    }

    // One run command, chosen at random.
    const QList<QAction*> actions = runCommands(w);
    const QList<QPushButton*> buttons = buttonCommands(w);
    const int choice = std::uniform_int_distribution<int>(0, static_cast<int>(actions.size() + buttons.size()) - 1)(rng);
    QString command;
    if (choice < actions.size())
        command = QStringLiteral("menu ") + nameIn(w, actions.at(choice));
    else
        command = QStringLiteral("click ") + nameIn(w, buttons.at(choice - actions.size()));
    caseScript_ << command;
    setCurrentCase(caseScript_.join(u'\n'));

    // What the run changes in every report area.
    changedFrom_.clear();
    QList<QMetaObject::Connection> watches;
    for (QWidget* top : scenario::programWindows())
        for (widgets::ReportArea* area : top->findChildren<widgets::ReportArea*>()) {
            area->flushAppends();
            watches << QObject::connect(area->document(), &QTextDocument::contentsChange, area,
                                        [this, area](int position, int, int) {
                                            auto it = changedFrom_.find(area);
                                            if (it == changedFrom_.end() || position < *it)
                                                changedFrom_[area] = position;
                                        });
        }
    QMap<QObject*, QString> before;
    for (QWidget* top : scenario::programWindows())
        for (QLineEdit* e : top->findChildren<QLineEdit*>())
            before[e] = e->text();

    seen_.clear();
    const double started = cpuMs();
    if (choice < actions.size())
        actions.at(choice)->trigger();
    else
        buttons.at(choice - actions.size())->click();
    settle();
    const double spent = cpuMs() - started;
    setCurrentCase({});
    slowestMs_ = std::max(slowestMs_, spent);
    for (const auto& c : watches)
        QObject::disconnect(c);

    if (platform_.quitRequested())
        return QStringLiteral("the run ended the program");
#if defined(__SANITIZE_ADDRESS__)
    const double limit = 4 * options_.limitMs;  // the sanitizers slow every run down
#else
    const double limit = options_.limitMs;
#endif
    if (spent > limit)
        return QStringLiteral("the run took %1 ms of CPU time (limit %2 ms)").arg(spent, 0, 'f', 0).arg(limit);

    for (const Seen& m : seen_) {
        ++outcomes_[m.title + QStringLiteral(": ") + m.text];
        if (m.text.trimmed().isEmpty())
            return QStringLiteral("an empty message titled \"%1\"").arg(m.title);
        if (isNonFinite(m.text) || isNonFinite(m.title))
            return QStringLiteral("a message with a non-finite number: ") + m.text;
        if (!sources_.allows(name_, t.name, m.text))
            return QStringLiteral("a message that is not one of the window's (not a literal in %1, common/ or "
                                  "rcdesign/): \"%2\" titled \"%3\"")
                .arg(sources_.folderOf(name_, t.name), m.text, m.title);
    }
    if (seen_.isEmpty())
        ++outcomes_[QStringLiteral("(no message)")];

    // Results: every field the run wrote, every label, list and report line.
    for (QWidget* top : scenario::programWindows()) {
        for (QLineEdit* e : top->findChildren<QLineEdit*>()) {
            const bool written = before.value(e) != e->text() || (e->isReadOnly() && !typed.contains(e));
            if (written && isNonFinite(e->text()))
                return QStringLiteral("%1 shows \"%2\"").arg(nameIn(top, e), e->text());
        }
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
            for (QTextBlock b = area->document()->findBlock(*from); b.isValid(); b = b.next())
                if (isNonFinite(b.text()))
                    return QStringLiteral("the report %1 has the line \"%2\"").arg(nameIn(top, area), b.text());
        }
    }
    return {};
}

void Fuzzer::report(const Target& t, long number, const Fault& fault) const
{
    std::printf("FAULT in %s %s, case %ld (seed %llu): %s\n", qPrintable(name_), qPrintable(t.name), number,
                static_cast<unsigned long long>(options_.seed), qPrintable(fault));
    std::printf("The case as a scenario (the fields of earlier cases may matter too):\n%s\n",
                qPrintable(caseScript_.join(u'\n')));
    std::fflush(stdout);
}

}  // namespace fuzz

/*
 * Reads a scenario file line by line and turns each line into an action on the suite's windows, or
 * into an answer queued for the scripted platform, printing a transcript through out_. run drives
 * the loop: each line that is not blank or a comment is echoed with "> ", dispatched by command to
 * one verb method, and then settle delivers deferred deletions and ends the program if it asked to
 * quit. Controls are named WINDOW.NAME and are found through window and control, which look only
 * at top-level widgets that carry a windowOrder property. The verbs codepage and now must come
 * before the first start, and backslash escapes and $TMP are expanded only where expand is called.
 */
#include "runner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <optional>

#include "picturebox.h"
#include "reportarea.h"

namespace scenario {

namespace {

// Lines of a text as the transcript shows them: split at CR LF; a lone CR or
// LF stays in its line (and is escaped when printed).
QStringList textLines(const QString& text)
{
    // An empty text has no lines at all rather than one empty line, which split would return.
    if (text.isEmpty())
        return {};
    // Only the CR LF pair separates lines: "a\rb\r\nc" gives "a\rb" and "c", and the lone CR stays
    // in the first line for escapeBreaks to show.
    return text.split(QStringLiteral("\r\n"));
}

QString escapeBreaks(QString line)
{
    // Escaping keeps a stray break on one transcript line: a line holding x, CR, y prints as x\ry
    // with a literal backslash.
    line.replace(u'\r', QStringLiteral("\\r"));
    line.replace(u'\n', QStringLiteral("\\n"));
    return line;
}

// The text a multi-line box holds, lines separated by CR LF.
QString boxText(const QPlainTextEdit* box)
{
    // A ReportArea gives its text in its own form, used as it stands; other boxes hold LF breaks,
    // which are widened to CR LF so that both kinds split into lines the same way.
    if (auto* report = dynamic_cast<const widgets::ReportArea*>(box))
        return report->reportText();
    return box->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// The entries of a drop-down list or a list box; nothing for other controls.
std::optional<QStringList> listEntries(QObject* c)
{
    QStringList entries;
    if (auto* list = qobject_cast<QListWidget*>(c)) {
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
    } else if (auto* box = qobject_cast<QComboBox*>(c)) {
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
    } else {
        // nullopt marks a control that is not a list at all, unlike a list with no entries, which
        // returns an empty list.
        return std::nullopt;
    }
    return entries;
}

// The rows of a table, each as its cells' texts separated by a tab written
// \t (a cell's own backslashes, breaks and tabs escaped as scenario files
// write them); an empty cell is an empty text.
QStringList tableRows(const QTableWidget* table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            // A cell that was never set has no item and counts as an empty text, so every row
            // keeps one entry per column.
            cells << scenarioText(item ? item->text() : QString());
        }
        // Cells "a" and "b c" print as a\tb c, the two characters backslash and t standing between
        // them.
        rows << cells.join(QStringLiteral("\\t"));
    }
    return rows;
}

}  // namespace

// Sorting by windowOrder gives the transcript a stable order of windows, whatever order Qt keeps
// its top-level widgets in.
QList<QWidget*> programWindows()
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property("windowOrder").isValid())
            found << w;
    std::sort(found.begin(), found.end(), [](QWidget* a, QWidget* b) {
        return a->property("windowOrder").toLongLong() < b->property("windowOrder").toLongLong();
    });
    return found;
}

void closeProgramWindows()
{
    // Deleting the main window takes the windows it owns with it.
    QList<QPointer<QWidget>> all;
    // The windows are held as QPointers before any delete, because deleting a main window also
    // deletes the windows it owns.
    for (QWidget* w : programWindows())
        all << w;
    // The QPointer of a window already deleted along with its owner reads null here, and deleting
    // null does nothing.
    for (const QPointer<QWidget>& w : all)
        delete w.data();
}

// Writes the escapes that expand reads back: each backslash is doubled, so a backslash followed by
// a real tab becomes \\\t, which expand turns back into the same two characters.
QString scenarioText(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

// platform_ is built from out_, and members are initialized in declaration order, so out_ has to
// be declared before platform_.
Runner::Runner(std::map<QString, ProgramStart> programs)
    : programs_(std::move(programs)), platform_(out_)
{
    // Temporary files and the data folder both live under tmp_, the same folder that $TMP expands
    // to.
    out_.setTemporaryFolder(tmp_.path());
    // The data folder outlives a program's end: a second start finds what
    // the first one kept there.
    platform_.setDataFolder(tmp_.path() + QStringLiteral("/data"));
}

int Runner::run(const QString& scenarioPath)
{
    QFile file(scenarioPath);
    if (!file.open(QIODevice::ReadOnly))
        out_.error(QStringLiteral("cannot read ") + scenarioPath);
    const QString all = QString::fromUtf8(file.readAll());
    // Splitting at LF and dropping a trailing CR lets scenario files with either line ending read
    // alike; blank lines and lines starting with # are skipped without an echo.
    for (QString line : all.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        out_.line(QStringLiteral("> ") + line);
        command(line);
        // settle runs after every command, so that deferred deletions and a quit request take
        // effect before the next line looks for windows.
        settle();
    }
    // Answers queued by answer or dialog lines that no message box or dialog took are reported
    // once the scenario ends.
    const QString left = platform_.unused();
    if (!left.isEmpty())
        out_.error(QStringLiteral("answers left unused: ") + left);
    closeProgramWindows();
    std::fflush(stdout);
    return 0;
}

QString Runner::expand(const QString& text) const
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar n = text.at(i + 1);
            if (n == u'r' || n == u'n' || n == u't' || n == u'\\') {
                out += n == u'r' ? u'\r' : n == u'n' ? u'\n' : n == u't' ? u'\t' : u'\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    // $TMP is replaced after the escapes are read, so backslashes inside the temporary path itself
    // are never taken as escapes.
    out.replace(QStringLiteral("$TMP"), tmp_.path());
    return out;
}

void Runner::command(const QString& line)
{
    // The line splits at its first blank into verb and rest, and rest splits again into word and
    // tail: "set main.width 12 mm" gives the verb set, the word main.width and the tail "12 mm".
    const qsizetype blank = line.indexOf(u' ');
    const QString verb = blank < 0 ? line : line.left(blank);
    const QString rest = blank < 0 ? QString() : line.mid(blank + 1);
    // The first word of rest, and what follows the blank after it.
    const qsizetype blank2 = rest.indexOf(u' ');
    const QString word = blank2 < 0 ? rest : rest.left(blank2);
    const QString tail = blank2 < 0 ? QString() : rest.mid(blank2 + 1);

    // codepage and now set up the platform before a program runs; once any start has happened they
    // are reported as errors.
    const bool beforeStart = verb == u"codepage" || verb == u"now";
    if (beforeStart && started_)
        out_.error(verb + QStringLiteral(" must come before any window command"));
    // A second start needs every program window gone, either by closing the last visible one or
    // through a quit request that settle handles.
    if (verb == u"start" && !programWindows().isEmpty())
        out_.error(QStringLiteral("start: the program has not ended"));
    // Verbs not listed here (answer, dialog, fail, write, file, pdf, remove, wait, plus codepage,
    // now and start) work without a program.
    const bool needsProgram = verb == u"menu" || verb == u"click" || verb == u"toolbar" || verb == u"set" ||
                              verb == u"pick" || verb == u"show" || verb == u"font" || verb == u"text" ||
                              verb == u"items" || verb == u"tip" || verb == u"windows" || verb == u"focus" ||
                              verb == u"key" || verb == u"scene" || verb == u"picture" || verb == u"cell" ||
                              verb == u"rows" || verb == u"close";
    if (needsProgram && !started_)
        out_.error(QStringLiteral("no program started"));

    if (verb == u"codepage") {
        // The code set of the locale the program would run under; files then
        // use the code page the program would choose for it.
        platform_.files().setCodePage(rest.toLatin1());
        // The code set is first set as it is given only to check that it is known, by decoding a
        // one-byte text; the files then use the code page that reportCodePage chooses for it.
        if (!platform_.files().decode("x"))
            out_.error(QStringLiteral("unknown code page ") + rest);
        platform_.files().setCodePage(platform::CodePageFiles::reportCodePage(rest.toLatin1()));
    } else if (verb == u"now") {
        // The time must match yyyy-MM-dd HH:mm:ss exactly; any other form gives an invalid
        // QDateTime and an error.
        const QDateTime t = QDateTime::fromString(rest, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!t.isValid())
            out_.error(QStringLiteral("cannot read the time ") + rest);
        platform_.setNow(t);
    } else if (verb == u"start") {
        start(rest);
    } else if (verb == u"menu") {
        menu(rest);
    } else if (verb == u"click") {
        click(rest);
    } else if (verb == u"focus") {
        focus(rest);
    } else if (verb == u"key") {
        // key and rows get their text without expand; cell expands only its text part itself, so
        // the row and column numbers are read as written.
        key(word, tail);
    } else if (verb == u"toolbar") {
        toolbar(rest);
    } else if (verb == u"set") {
        set(word, expand(tail));
    } else if (verb == u"pick") {
        pick(word, expand(tail));
    } else if (verb == u"cell") {
        cell(word, tail);
    } else if (verb == u"rows") {
        rows(word, tail);
    } else if (verb == u"answer" && (rest == u"yes" || rest == u"no")) {
        platform_.queueYesNo(rest == u"yes");
    } else if (verb == u"answer" && rest == u"default") {
        platform_.queueDefaultReply();
    } else if (verb == u"answer" && rest == u"cancel") {
        platform_.queueCancel();
    } else if (verb == u"close") {
        closeWindow(rest);
    } else if (verb == u"remove") {
        remove(expand(rest));
    } else if (verb == u"dialog") {
        dialog(rest);
    } else if (verb == u"fail" && rest == u"print") {
        platform_.failNextPrint();
    } else if (verb == u"fail" && rest == u"write") {
        platform_.files().failNextWrite();
    } else if (verb == u"write") {
        writeFile(rest);
    } else if (verb == u"file") {
        showFile(expand(rest));
    } else if (verb == u"pdf") {
        showPdf(expand(rest));
    } else if (verb == u"show") {
        show(rest);
    } else if (verb == u"font") {
        font(rest);
    } else if (verb == u"tip") {
        tip(rest);
    } else if (verb == u"text") {
        text(rest);
    } else if (verb == u"items") {
        items(rest);
    } else if (verb == u"windows") {
        windows();
    } else if (verb == u"scene") {
        scene(rest);
    } else if (verb == u"picture") {
        savePicture(word, expand(tail));
    } else if (verb == u"wait") {
        // wait rejects negative and non-numeric counts; wait 0 still runs an event loop until the
        // zero timer fires.
        bool ok = false;
        const int ms = rest.toInt(&ok);
        if (!ok || ms < 0)
            out_.error(QStringLiteral("wait takes milliseconds"));
        wait(ms);
    } else {
        out_.error(QStringLiteral("unknown command: ") + line);
    }
}

void Runner::start(const QString& program)
{
    const auto found = programs_.find(program);
    if (found == programs_.end())
        out_.error(QStringLiteral("unknown program ") + program);
    // started_ is set and the platform restarted before the start function runs, so the new
    // program's first window sees fresh platform state, while the data folder set in the
    // constructor stays.
    started_ = true;
    platform_.restart();
    found->second(platform_.services());
}

// The window system's close box: the window is asked to close and may refuse.
// When no window of the program is left open, the program has ended.
void Runner::closeWindow(const QString& name)
{
    QWidget* w = window(name);
    // A hidden window has no close box a user could press, so closing it is an error.
    if (!w->isVisible())
        out_.error(name + QStringLiteral(" is hidden"));
    // close sends a close event that the window may ignore; the transcript says closed or stays
    // open accordingly.
    const bool closed = w->close();
    out_.line(QStringLiteral("window ") + name + (closed ? QStringLiteral(" closed") : QStringLiteral(" stays open")));
    // After a quit request, settle deletes the windows, so no ended line is printed here.
    if (platform_.quitRequested())
        return;
    const QList<QWidget*> open = programWindows();
    // Hidden windows do not keep the program alive: once no program window is visible, every one
    // of them, hidden ones included, is deleted.
    if (std::none_of(open.begin(), open.end(), [](QWidget* o) { return o->isVisible(); })) {
        out_.line(QStringLiteral("ended"));
        closeProgramWindows();
    }
}

void Runner::remove(const QString& path)
{
    if (!QFile::remove(path))
        out_.error(QStringLiteral("cannot remove ") + path);
}

QWidget* Runner::window(const QString& name)
{
    // Windows are matched by object name, and the first one in windowOrder order wins.
    for (QWidget* w : programWindows())
        if (w->objectName() == name)
            return w;
    out_.error(QStringLiteral("no window ") + name);
}

QObject* Runner::control(const QString& qualified)
{
    // Only the first dot splits, so "main.a.b" looks for a child named "a.b" in the window main.
    const qsizetype dot = qualified.indexOf(u'.');
    if (dot < 0)
        out_.error(QStringLiteral("a control is named WINDOW.NAME: ") + qualified);
    QWidget* w = window(qualified.left(dot));
    const QString name = qualified.mid(dot + 1);
    // Children are searched at every depth; QMenu widgets are passed over, so a name that a menu
    // and an action share resolves to the action.
    for (QWidget* child : w->findChildren<QWidget*>(name))
        if (!qobject_cast<QMenu*>(child))
            return child;
    if (auto* a = w->findChild<QAction*>(name))
        return a;
    out_.error(QStringLiteral("no control ") + qualified);
}

QAction* Runner::action(const QString& qualified)
{
    auto* a = qobject_cast<QAction*>(control(qualified));
    if (!a)
        out_.error(qualified + QStringLiteral(" is not a menu item"));
    if (!a->isEnabled())
        out_.error(qualified + QStringLiteral(" is disabled"));
    if (!a->isVisible())
        out_.error(qualified + QStringLiteral(" is hidden"));
    // section takes the text before the first dot, the window name, so a menu item in a hidden
    // window cannot be chosen, as for a user.
    if (!window(qualified.section(u'.', 0, 0))->isVisible())
        out_.error(qualified + QStringLiteral(": its window is hidden"));
    return a;
}

void Runner::requireUsable(QWidget* w, const QString& qualified)
{
    // A child of a hidden window is never visible, so the window is checked first and gives the
    // more telling message.
    if (!w->window()->isVisible())
        out_.error(qualified + QStringLiteral(": its window is hidden"));
    if (!w->isVisible())
        out_.error(qualified + QStringLiteral(" is hidden"));
    if (!w->isEnabled())
        out_.error(qualified + QStringLiteral(" is disabled"));
}

widgets::PictureBox* Runner::pictureBox(const QString& qualified)
{
    // An action, or a widget that is not a PictureBox, fails the cast and gives the error.
    auto* box = dynamic_cast<widgets::PictureBox*>(control(qualified));
    if (!box)
        out_.error(qualified + QStringLiteral(" is not a picture"));
    return box;
}

void Runner::scene(const QString& qualified)
{
    QStringList lines;
    for (const std::string& line : drawing::sceneLines(pictureBox(qualified)->picture()))
        lines << QString::fromStdString(line);
    printLines(qualified + QStringLiteral(" scene "), lines);
}

void Runner::savePicture(const QString& qualified, const QString& path)
{
    widgets::PictureBox* box = pictureBox(qualified);
    // A box that was never laid out has an empty size, so its size hint sets the image size
    // instead; a failed save is a transcript line, not an error.
    const QSize size = box->size().isEmpty() ? box->sizeHint() : box->size();
    const bool saved = widgets::pictureImage(box->picture(), size).save(path, "PNG");
    out_.line(QStringLiteral("picture ") + qualified + (saved ? QString() : QStringLiteral(" not saved")));
}

void Runner::show(const QString& qualified)
{
    // A name without a dot is a window, shown by its caption; with a dot it is a control, and its
    // flags follow the text in a fixed order: hidden, checked or unchecked, disabled, bold.
    if (!qualified.contains(u'.')) {
        // A window by itself: its caption.
        QWidget* w = window(qualified);
        out_.line(qualified + QStringLiteral(" text=") + Transcript::quote(w->windowTitle()) +
                  (w->isVisible() ? QString() : QStringLiteral(" hidden")));
        return;
    }
    QObject* c = control(qualified);
    QString text;
    QStringList flags;
    if (auto* a = qobject_cast<QAction*>(c)) {
        text = a->text();
        if (!a->isVisible())
            flags << QStringLiteral("hidden");
        if (a->isCheckable())
            flags << (a->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        if (!a->isEnabled())
            flags << QStringLiteral("disabled");
        if (a->font().bold())
            flags << QStringLiteral("bold");
    } else {
        // control returns either an action, handled above, or a widget, so the static cast holds
        // here.
        auto* w = static_cast<QWidget*>(c);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            text = g->title();
        else if (auto* box = qobject_cast<QComboBox*>(w))
            text = box->currentText();
        else if (auto* list = qobject_cast<QListWidget*>(w))
            text = list->currentItem() ? list->currentItem()->text() : QString();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            text = boxText(p);
        else
            text = w->windowTitle();
        // isVisibleTo its window ignores whether the window itself is shown, so a control in a
        // hidden window is not flagged hidden; a control that is itself a window is never flagged.
        if (!w->isVisibleTo(w->window()) && w != w->window())
            flags << QStringLiteral("hidden");
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            flags << (b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        if (!w->isEnabled())
            flags << QStringLiteral("disabled");
        if (w->font().bold())
            flags << QStringLiteral("bold");
    }
    QString line = qualified + QStringLiteral(" text=") + Transcript::quote(text);
    if (!flags.isEmpty())
        line += u' ' + flags.join(u' ');
    out_.line(line);
}

void Runner::font(const QString& qualified)
{
    auto* w = qobject_cast<QWidget*>(control(qualified));
    if (!w)
        out_.error(qualified + QStringLiteral(" has no font of its own"));
    const QFont f = w->font();
    const bool box = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                     qobject_cast<QListWidget*>(w) || qobject_cast<QComboBox*>(w);
    // Editing boxes draw their text in the Text role and other controls in WindowText; the color
    // prints as uppercase #RRGGBB, and pointSizeF reads -1 for a font sized in pixels.
    const QColor color = w->palette().color(box ? QPalette::Text : QPalette::WindowText);
    QString line = qualified + QStringLiteral(" font=") + Transcript::quote(f.family()) + QStringLiteral(" size=") +
                   QString::number(f.pointSizeF());
    if (f.bold())
        line += QStringLiteral(" bold");
    if (f.italic())
        line += QStringLiteral(" italic");
    if (f.underline())
        line += QStringLiteral(" underline");
    if (f.strikeOut())
        line += QStringLiteral(" strikeout");
    out_.line(line + QStringLiteral(" color=") + color.name(QColor::HexRgb).toUpper());
}

// The tooltip that a control (a field, a label, a frame) shows under the mouse.
void Runner::tip(const QString& qualified)
{
    auto* w = qobject_cast<QWidget*>(control(qualified));
    if (!w)
        out_.error(qualified + QStringLiteral(" has no tooltip of its own"));
    out_.line(qualified + QStringLiteral(" tip=") + Transcript::quote(w->toolTip()));
}

void Runner::printLines(const QString& head, const QStringList& lines)
{
    // Every listing starts with a head line holding the count, then one "| " line per entry, so an
    // empty list prints only lines=0.
    out_.line(head + QStringLiteral("lines=") + QString::number(lines.size()));
    for (const QString& line : lines)
        out_.line(QStringLiteral("| ") + escapeBreaks(line));
}

void Runner::text(const QString& qualified)
{
    QObject* c = control(qualified);
    QStringList lines;
    // Multi-line boxes are tried before tables and lists; a table prints one line per row with
    // cells joined as tableRows does.
    if (auto* p = qobject_cast<QPlainTextEdit*>(c)) {
        lines = textLines(boxText(p));
    } else if (auto* table = qobject_cast<QTableWidget*>(c)) {
        lines = tableRows(table);
    } else if (const auto entries = listEntries(c)) {
        lines = *entries;
    } else {
        out_.error(qualified + QStringLiteral(" is neither a multi-line text box, a list nor a table"));
    }
    printLines(qualified + u' ', lines);
}

// The entries of a drop-down list or a list box, whatever is typed into it.
void Runner::items(const QString& qualified)
{
    const auto entries = listEntries(control(qualified));
    if (!entries)
        out_.error(qualified + QStringLiteral(" is not a list"));
    printLines(qualified + u' ', *entries);
}

void Runner::set(const QString& qualified, const QString& value)
{
    auto* w = qobject_cast<QWidget*>(control(qualified));
    if (!w)
        out_.error(qualified + QStringLiteral(" takes no text"));
    requireUsable(w, qualified);
    // The line edit and the report are tried before the plain text box; a report takes its text
    // through setReportText as it stands.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->isReadOnly())
            out_.error(qualified + QStringLiteral(" is read-only"));
        e->setText(value);
    } else if (auto* report = dynamic_cast<widgets::ReportArea*>(w)) {
        if (report->isReadOnly())
            out_.error(qualified + QStringLiteral(" is read-only"));
        report->setReportText(value);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (p->isReadOnly())
            out_.error(qualified + QStringLiteral(" is read-only"));
        // QPlainTextEdit keeps LF breaks, so CR LF is narrowed first: "a\r\nb", once expanded,
        // becomes the two lines a and b.
        p->setPlainText(QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (auto* box = qobject_cast<QComboBox*>(w); box && box->isEditable()) {
        box->setEditText(value);
    } else {
        out_.error(qualified + QStringLiteral(" takes no typed text"));
    }
}

void Runner::pick(const QString& qualified, const QString& value)
{
    auto* w = qobject_cast<QWidget*>(control(qualified));
    if (!w)
        out_.error(qualified + QStringLiteral(" is not a list"));
    requireUsable(w, qualified);
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        // The entry must match exactly, case included. Setting the index from code does not emit
        // activated, a signal only user choices raise, so it is emitted here by hand as a user's
        // choice would.
        const int index = box->findText(value, Qt::MatchExactly);
        if (index < 0)
            out_.error(qualified + QStringLiteral(" has no entry ") + Transcript::quote(value));
        box->setCurrentIndex(index);
        emit box->activated(index);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        const auto items = list->findItems(value, Qt::MatchExactly);
        if (items.isEmpty())
            out_.error(qualified + QStringLiteral(" has no entry ") + Transcript::quote(value));
        list->setCurrentItem(items.first());
        // itemClicked is emitted by hand for the same reason: setCurrentItem alone only raises the
        // current-item signals.
        emit list->itemClicked(items.first());
    } else {
        out_.error(qualified + QStringLiteral(" is not a list"));
    }
}

// A table a user could type into now, or an error.
QTableWidget* Runner::typedTable(const QString& qualified)
{
    auto* table = qobject_cast<QTableWidget*>(control(qualified));
    if (!table)
        out_.error(qualified + QStringLiteral(" is not a table"));
    requireUsable(table, qualified);
    // A table counts as typed into unless its edit triggers are NoEditTriggers; single cells can
    // still be read-only, which cell checks.
    if (table->editTriggers() == QAbstractItemView::NoEditTriggers)
        out_.error(qualified + QStringLiteral(" is read-only"));
    return table;
}

// A table the user may type into: its cell at ROW, COLUMN (from 1) gets TEXT
// as if typed there. A row past the end adds rows up to it, as a user adds
// them before typing; a column past the last is an error.
void Runner::cell(const QString& qualified, const QString& rest)
{
    QTableWidget* table = typedTable(qualified);
    // Only the first two parts are checked as numbers; the text is everything after the second
    // blank, so "cell main.grid 3 2 10 mm" puts "10 mm" into row 3, column 2, growing a one-row
    // table to three rows.
    const QStringList parts = rest.split(u' ');
    bool rowOk = false, columnOk = false;
    const int row = parts.value(0).toInt(&rowOk);
    const int column = parts.value(1).toInt(&columnOk);
    if (parts.size() < 2 || !rowOk || !columnOk || row < 1 || column < 1)
        out_.error(QStringLiteral("cell takes a table, a row and a column from 1, and the text"));
    if (column > table->columnCount())
        out_.error(qualified + QStringLiteral(" has no column ") + QString::number(column));
    const QString value = expand(rest.section(u' ', 2));
    if (row > table->rowCount())
        table->setRowCount(row);
    // An existing item must be editable; a cell without an item gets a new one, and a new
    // QTableWidgetItem is editable by default.
    if (QTableWidgetItem* item = table->item(row - 1, column - 1)) {
        if (!(item->flags() & Qt::ItemIsEditable))
            out_.error(qualified + QStringLiteral(" cell is read-only"));
        item->setText(value);
    } else {
        table->setItem(row - 1, column - 1, new QTableWidgetItem(value));
    }
}

// A table gets N rows: rows past N are deleted, new ones are empty.
void Runner::rows(const QString& qualified, const QString& count)
{
    QTableWidget* table = typedTable(qualified);
    bool ok = false;
    const int n = count.toInt(&ok);
    if (!ok || n < 0)
        out_.error(QStringLiteral("rows takes a table and a number of rows"));
    // setRowCount drops the rows past n together with their items, and the rows it adds have no
    // items, so they read as empty cells.
    table->setRowCount(n);
}

void Runner::click(const QString& qualified)
{
    auto* b = qobject_cast<QAbstractButton*>(control(qualified));
    if (!b)
        out_.error(qualified + QStringLiteral(" is not a button, option button or check box"));
    requireUsable(b, qualified);
    // click performs a full press and release, so a check box toggles and an option button becomes
    // checked as if a user had clicked it.
    b->click();
}

// A click into a control: the control takes the keyboard focus when it takes
// focus by clicking, and the focus stays where it was otherwise. The
// transcript shows who holds the focus then.
void Runner::focus(const QString& qualified)
{
    auto* w = qobject_cast<QWidget*>(control(qualified));
    if (!w)
        out_.error(qualified + QStringLiteral(" is not a control"));
    requireUsable(w, qualified);
    // The window is made active first so that the focus change takes effect in it; a control
    // without ClickFocus in its policy leaves the focus where it was.
    QApplication::setActiveWindow(w->window());
    if (w->focusPolicy() & Qt::ClickFocus)
        w->setFocus(Qt::MouseFocusReason);
    QWidget* holder = w->window()->focusWidget();
    // The holder printed is the nearest ancestor with an object name, so an unnamed inner editor
    // of a named drop-down is reported as the drop-down; the walk stops at the window.
    while (holder && holder != w->window() && holder->objectName().isEmpty())
        holder = holder->parentWidget();
    out_.line(QStringLiteral("focus ") +
              (holder ? w->window()->objectName() + u'.' + holder->objectName() : QStringLiteral("none")));
}

// Keys pressed in a window (Qt's portable names: "Ctrl+X", "F5", "Return"),
// delivered as the window system delivers them: shortcuts first, then the
// control holding the focus.
void Runner::key(const QString& windowName, const QString& keys)
{
    QWidget* w = window(windowName);
    if (!w->isVisible())
        out_.error(windowName + QStringLiteral(" is hidden"));
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    // A key name that cannot be read gives an empty sequence and is rejected like an empty text.
    if (sequence.isEmpty() || keys.isEmpty())
        out_.error(QStringLiteral("key takes a window and keys: ") + keys);
    QApplication::setActiveWindow(w);
    QWidget* target = w->focusWidget() ? w->focusWidget() : w;
    // The keys go to the control holding the focus, or to the window itself when no control has
    // it.
    QTest::keySequence(target, sequence);
}

void Runner::menu(const QString& qualified) { action(qualified)->trigger(); }

void Runner::toolbar(const QString& key)
{
    // Toolbar buttons are found by their "key" property, not their object name, across every
    // program window in window order; the first match is the one triggered.
    for (QWidget* w : programWindows())
        for (QToolBar* bar : w->findChildren<QToolBar*>())
            for (QAction* a : bar->actions())
                if (a->property("key").toString() == key) {
                    if (!w->isVisible() || !a->isEnabled())
                        out_.error(QStringLiteral("toolbar button ") + key + QStringLiteral(" cannot be clicked"));
                    a->trigger();
                    return;
                }
    out_.error(QStringLiteral("no toolbar button with the key ") + key);
}

void Runner::dialog(const QString& rest)
{
    using Kind = ScriptedPlatform::DialogAnswer::Kind;
    const qsizetype blank = rest.indexOf(u' ');
    const QString kind = blank < 0 ? rest : rest.left(blank);
    const QString arg = blank < 0 ? QString() : rest.mid(blank + 1);
    // Each dialog line queues one answer: cancel, open PATH, save PATH, print pdf PATH, print
    // COPIES or font SIZE with style words, a color and a family.
    ScriptedPlatform::DialogAnswer answer{Kind::Cancel, {}, 1, {}, true};
    if (kind == u"cancel") {
        answer.kind = Kind::Cancel;
    } else if (kind == u"open" || kind == u"save") {
        answer.kind = kind == u"open" ? Kind::Open : Kind::Save;
        answer.path = expand(arg);
    } else if (kind == u"print" && arg.startsWith(QStringLiteral("pdf "))) {
        answer.kind = Kind::Print;
        answer.path = expand(arg.mid(4));
    } else if (kind == u"print") {
        bool ok = false;
        answer.kind = Kind::Print;
        answer.copies = arg.toInt(&ok);
        if (!ok || answer.copies < 1)
            out_.error(QStringLiteral("dialog print takes a number of copies"));
    } else if (kind == u"font") {
        answer.kind = Kind::Font;
        QString left = arg;
        auto takeWord = [&left] {
            const qsizetype b = left.indexOf(u' ');
            const QString w = b < 0 ? left : left.left(b);
            left = b < 0 ? QString() : left.mid(b + 1);
            return w;
        };
        bool ok = false;
        answer.font.size = takeWord().toDouble(&ok);
        if (!ok || answer.font.size <= 0)
            out_.error(QStringLiteral("dialog font takes a size first"));
        // Style words and the color are read in any order until the first other word; what is
        // left, blanks included, is the family: "dialog font 10.5 bold #1F2F3F Sans Serif" gives
        // size 10.5, bold, that color and the family "Sans Serif".
        for (;;) {
            const qsizetype b = left.indexOf(u' ');
            const QString w = b < 0 ? left : left.left(b);
            if (w == u"bold")
                answer.font.bold = true;
            else if (w == u"italic")
                answer.font.italic = true;
            else if (w == u"underline")
                answer.font.underline = true;
            else if (w == u"strikeout")
                answer.font.strikeout = true;
            else if (w.size() == 7 && w.startsWith(u'#') && QColor::isValidColorName(w)) {
                answer.font.color = QColor::fromString(w);
                answer.keepColor = false;
            } else
                break;
            // A word is taken off only after it matched, so the first word that is no style or
            // color stays at the head of the family.
            takeWord();
        }
        answer.font.family = left;
    } else {
        out_.error(QStringLiteral("unknown dialog ") + kind);
    }
    platform_.queueDialog(answer);
}

void Runner::windows()
{
    for (QWidget* w : programWindows())
        out_.line(QStringLiteral("window ") + w->objectName() +
                  (w->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden")));
}

void Runner::writeFile(const QString& rest)
{
    const qsizetype blank = rest.indexOf(u' ');
    // The path runs up to the first blank and the content is everything after it, both expanded; a
    // path alone writes an empty file, and the content is encoded in the current code page.
    const QString path = expand(blank < 0 ? rest : rest.left(blank));
    const QString content = blank < 0 ? QString() : expand(rest.mid(blank + 1));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(platform_.files().encode(content)) < 0)
        out_.error(QStringLiteral("cannot write ") + path);
}

void Runner::showFile(const QString& path)
{
    QFile file(path);
    if (!file.exists()) {
        // A missing file is a transcript line, not an error, so a scenario can show that a file
        // was not written.
        out_.line(QStringLiteral("file ") + path + QStringLiteral(" missing"));
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        out_.error(QStringLiteral("cannot read ") + path);
    const QByteArray bytes = file.readAll();
    // A PDF file or a zip package (a Word document) is named by its kind: its
    // bytes hold times and compressed data that differ from run to run.
    if (bytes.startsWith("%PDF-") || bytes.startsWith("PK\x03\x04")) {
        out_.line(QStringLiteral("file ") + path +
                  (bytes.startsWith("%PDF-") ? QStringLiteral(" binary pdf") : QStringLiteral(" binary zip")));
        return;
    }
    // A file that starts with the UTF-8 byte order mark is UTF-8 whatever the
    // code page; the transcript says it has the mark.
    const QByteArray bom("\xEF\xBB\xBF");
    const bool utf8WithBom = bytes.startsWith(bom);
    // A text the code page cannot decode counts as an empty text, and a non-empty file of that
    // kind prints one empty line.
    QString text = utf8WithBom ? QString::fromUtf8(bytes.mid(bom.size()))
                               : platform_.files().decode(bytes).value_or(QString());
    // A file's last line ends with its own CR LF; that is no further line.
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    // An empty file prints no lines; any other file prints at least one.
    const QStringList lines = bytes.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n"));
    printLines(QStringLiteral("file ") + path + QStringLiteral(" bytes=") + QString::number(bytes.size()) +
                   (utf8WithBom ? QStringLiteral(" utf-8-bom ") : QStringLiteral(" ")),
               lines);
}

void Runner::showPdf(const QString& path)
{
    if (!QFile::exists(path)) {
        out_.line(QStringLiteral("pdf ") + path + QStringLiteral(" missing"));
        return;
    }
    // The text as a reader of the file gets it back: pdftotext keeps each
    // printed line a line; blank runs depend on the font and show as one.
    QProcess reader;
    // -layout keeps text on the line where it was printed, and "-" sends the text to standard
    // output instead of a file.
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                               QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // The reader gets 30 seconds; a timeout, a crash or a nonzero exit code is reported as an
    // error.
    if (!reader.waitForFinished(30000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        out_.error(QStringLiteral("pdftotext cannot read ") + path);
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    // A trailing piece holding only blanks after the last form feed is no page, so it is dropped
    // before the pages are counted.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    QStringList lines;
    for (const QString& page : pages) {
        QStringList pageLines = page.split(u'\n');
        // Blank lines at the end of each page are dropped, and simplified trims each line and
        // turns every run of blanks inside it into one.
        while (!pageLines.isEmpty() && pageLines.last().trimmed().isEmpty())
            pageLines.removeLast();
        for (const QString& line : pageLines)
            lines << line.simplified();
    }
    printLines(QStringLiteral("pdf ") + path + QStringLiteral(" pages=") + QString::number(pages.size()) + u' ',
               lines);
}

void Runner::wait(int ms)
{
    // A nested event loop runs timers, posted events and painting for the given time before the
    // next command.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Runner::settle()
{
    // DeferredDelete events are delivered now, so windows deleted later by the program are gone
    // before programWindows is next consulted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A program asking to quit ends here: its remaining windows are deleted, which lets a later
    // start begin.
    if (platform_.quitRequested())
        closeProgramWindows();
}


}  // namespace scenario

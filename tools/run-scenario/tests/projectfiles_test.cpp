// Project files of every program: every input control of every window filled,
// saved, the program started afresh, the file opened, every control compared;
// and files that must be refused without changing anything.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>

#include "codeeditions.h"
#include "programs.h"
#include "reportarea.h"
#include "runner.h"
#include "scriptedplatform.h"
#include "testprogram.h"
#include "transcript.h"

// Texts in failure messages as text, not as bytes.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using testprogram::Message;
using testprogram::Program;

// A named line edit, combo box, option button or check box counts as an input. The line edit
// inside a combo box is left out, because the combo box itself is read through currentText.
// Unnamed widgets are left out too, since a snapshot keys each control by its name.
bool isInput(const QWidget* w)
{
    if (w->objectName().isEmpty())
        return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(e->parentWidget());
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
           qobject_cast<const QCheckBox*>(w);
}

// What a user sees of every input control and of every report box, window by window.
std::map<QString, QString> snapshot()
{
    // Keys read "window.control". An editable plain-text box gives its text. A named table gives
    // its rows joined by '/' and its cells by '|', so a two-column table from fillEverything has
    // the shape a|b/c|/d|e, with an empty cell shown as nothing. A read-only line edit gets "
    // (result)" after its text, which lets tests tell results from inputs.
    std::map<QString, QString> seen;
    for (QWidget* window : scenario::programWindows()) {
        // A picture viewer holds no inputs: projects leave it alone.
        if (!window->isVisible() || window->property("projectNotStored").toBool())
            continue;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const QString key = window->objectName() + u'.' + w->objectName();
            if (key == u"frmqljs.Text2")
                continue;  // Vardex's clock, which its timer keeps current
            if (auto* box = qobject_cast<QPlainTextEdit*>(w); box && !box->isReadOnly())
                seen[key] = box->toPlainText();
            if (auto* table = qobject_cast<QTableWidget*>(w); table && !w->objectName().isEmpty()) {
                QStringList rows;
                for (int r = 0; r < table->rowCount(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < table->columnCount(); ++c)
                        cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
                    rows << cells.join(u'|');
                }
                seen[key] = rows.join(u'/');
            }
            if (!isInput(w))
                continue;
            if (auto* e = qobject_cast<QLineEdit*>(w))
                seen[key] = e->text() + (e->isReadOnly() ? QStringLiteral(" (result)") : QString());
            else if (auto* list = qobject_cast<QComboBox*>(w))
                seen[key] = list->currentText();
            else
                seen[key] = static_cast<QAbstractButton*>(w)->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        }
    }
    return seen;
}

// Gives every input control of every shown window a value of its own, as a
// user would: options and boxes, then lists, then texts.
void fillEverything()
{
    // n runs on across windows and kinds of control, so every field gets a different number and a
    // value landing in the wrong control shows up in a comparison. The suffixes .5, .25 and .75
    // mark combo boxes, line edits and table cells. For example, a window with one editable combo
    // box and two line edits gets 1.5, 2.25 and 3.25, because combo boxes are filled first.
    int n = 0;
    for (QWidget* window : scenario::programWindows()) {
        if (!window->isVisible())
            continue;
        // The last option of each group, every check box turned over.
        std::map<QObject*, QRadioButton*> lastOption;
        // Keyed by parent, the map keeps the last enabled option found under each parent, so each
        // group gets exactly one click.
        for (auto* option : window->findChildren<QRadioButton*>())
            if (isInput(option) && option->isEnabled())
                lastOption[option->parent()] = option;
        for (auto& [group, option] : lastOption)
            option->click();
        // A click turns each check box over, so every box ends opposite to where it started.
        for (auto* box : window->findChildren<QCheckBox*>())
            if (isInput(box) && box->isEnabled())
                box->click();
        for (auto* list : window->findChildren<QComboBox*>()) {
            if (!isInput(list) || !list->isEnabled())
                continue;
            // An editable combo box takes free text; a fixed one takes its last entry; an empty
            // one is left alone.
            if (list->isEditable())
                list->setEditText(QStringLiteral("%1.5").arg(++n));
            else if (list->count() > 0)
                list->setCurrentIndex(list->count() - 1);
        }
        for (auto* e : window->findChildren<QLineEdit*>())
            if (isInput(e) && !e->isReadOnly() && e->isEnabled())
                e->setText(QStringLiteral("%1.25").arg(++n));
        // Tables get three rows, the middle one with its last cells left empty.
        for (auto* table : window->findChildren<QTableWidget*>()) {
            // Unnamed tables are skipped, as snapshot ignores them too, and so are tables that
            // cannot be edited.
            if (table->objectName().isEmpty() || table->editTriggers() == QAbstractItemView::NoEditTriggers)
                continue;
            table->setRowCount(3);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < (r == 1 ? 1 : table->columnCount()); ++c)
                    table->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1.75").arg(++n)));
        }
    }
    Program::settle();
}

class ProjectFiles : public testing::TestWithParam<QString> {};

TEST_P(ProjectFiles, EveryInputComesBackAfterAFreshStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p"));
    std::map<QString, QString> filled;
    {
        Program program(GetParam());
        program.openEveryWindow();
        fillEverything();
        filled = snapshot();
        program.save(path);
        // gtest evaluates the streamed message only when the check fails, so front() is reached
        // only when a message exists.
        EXPECT_TRUE(program.messages.empty()) << program.messages.front().text.toStdString();
        // A name without a suffix gets the program's.
        EXPECT_TRUE(QFile::exists(path + u'.' + GetParam()));
        // Saving must leave every control exactly as it was.
        EXPECT_EQ(filled, snapshot());
        EXPECT_TRUE(program.main()->windowTitle().endsWith(QStringLiteral(" - p.") + GetParam()));
    }
    Program fresh(GetParam());
    fresh.open(path + u'.' + GetParam());
    ASSERT_TRUE(fresh.messages.empty()) << fresh.messages.front().text.toStdString();
    const auto opened = snapshot();
    for (const auto& [key, value] : filled) {
        // Result fields are not stored: they come back empty.
        const QString expected = value.endsWith(QStringLiteral(" (result)")) ? QStringLiteral(" (result)") : value;
        // A key that the reopened program no longer shows reads "(missing)" instead of throwing
        // from at().
        EXPECT_EQ(opened.count(key) ? opened.at(key) : QStringLiteral("(missing)"), expected)
            << key.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProjectFiles,
                         testing::Values(QStringLiteral("vardex"), QStringLiteral("lismera"), QStringLiteral("dravok"),
                                         QStringLiteral("benmor"), QStringLiteral("stelvan"),
                                         QStringLiteral("ferrow")),
                         [](const auto& info) { return info.param.toStdString(); });

// A Vardex project of two windows, as saved, to damage.
QJsonObject goodVardexProject()
{
    // The smallest project the tests treat as valid: format, version 1, program, one window with
    // one control, and the report "r". Most bad files below change one part of it.
    return QJsonDocument::fromJson(R"({"format": "bridge-calculators-project", "version": 1, "program": "vardex",
        "windows": {"frmjmtx": {"Text1": "1.6"}}, "report": "r"})")
        .object();
}

struct BadFile {
    const char* name;
    // Built only when called, so the large files exist only while their own test runs.
    std::function<QByteArray()> bytes;
    const char* reason;  // a piece of the message
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

// An undefined value removes the key and any other value replaces it; with("version", 2) keeps
// everything else and sets version 2.
QByteArray with(const char* key, const QJsonValue& value)
{
    QJsonObject o = goodVardexProject();
    if (value.isUndefined())
        o.remove(QString::fromLatin1(key));
    else
        o[QString::fromLatin1(key)] = value;
    return QJsonDocument(o).toJson();
}

// The window's whole control object is replaced by the one control given, so for frmjmtx the valid
// Text1 entry is dropped.
QByteArray withControl(const char* window, const char* control, const QJsonValue& value)
{
    QJsonObject o = goodVardexProject();
    QJsonObject windows = o[QStringLiteral("windows")].toObject();
    QJsonObject controls;
    controls[QString::fromLatin1(control)] = value;
    windows[QString::fromLatin1(window)] = controls;
    o[QStringLiteral("windows")] = windows;
    return QJsonDocument(o).toJson();
}

// A complete "info" entry with one of its entries changed (or removed).
QByteArray withInfo(const char* key, const QJsonValue& value)
{
    // All six entries start present, the date included, so the message can only point at the entry
    // that was changed.
    QJsonObject info{{"project", "桥"}, {"member", "梁"}, {"designer", ""}, {"checker", ""},
                     {"approver", ""}, {"date", "2026-12-13"}};
    if (value.isUndefined())
        info.remove(QString::fromLatin1(key));
    else
        info[QString::fromLatin1(key)] = value;
    return with("info", info);
}

class BadProjectFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadProjectFiles, AreRefusedWithTheirReasonAndChangeNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.vardex"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().bytes());
    f.close();

    Program program(QStringLiteral("vardex"));
    program.openEveryWindow();
    fillEverything();
    // Title and snapshot are taken after filling, so a refusal that reset or partly loaded
    // anything shows up as a difference.
    const QString title = program.main()->windowTitle();
    const auto before = snapshot();
    program.open(path);
    // A refusal gives exactly one message, titled 打开项目, naming the file by its native path and
    // containing the bad file's reason.
    ASSERT_EQ(program.messages.size(), 1u);
    EXPECT_EQ(program.messages[0].title, QStringLiteral("打开项目"));
    EXPECT_TRUE(program.messages[0].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(program.messages[0].text.contains(QString::fromUtf8(GetParam().reason)))
        << program.messages[0].text.toStdString();
    EXPECT_EQ(before, snapshot());
    EXPECT_EQ(title, program.main()->windowTitle());
}

// Each reason is matched with contains, so it is only a piece of the message. HugeFile is 10 ×
// 1024 × 1024 + 1 = 10,485,761 bytes, one byte over 10 MiB. 1.0000000000000002 is the next double
// above 1.
const BadFile kBadFiles[] = {
    {"NotJson", [] { return QByteArray("{\"format\": "); }, "项目文件已损坏"},
    {"AnArray", [] { return QByteArray("[1, 2]"); }, "不是项目文件"},
    {"NoFormat", [] { return with("format", QJsonValue::Undefined); }, "format"},
    {"AnotherProgram", [] { return with("program", QStringLiteral("lismera")); }, "lismera"},
    {"NewerVersion", [] { return with("version", 2); }, "新"},
    // The version as written, not rounded to the one this program reads.
    {"NewerByTheLastDigit", [] { return with("version", 1.0000000000000002); }, "版本 1.0000000000000002 比"},
    {"OlderVersion", [] { return with("version", 0.5); }, "版本 0.5 不是"},
    {"EmptyProgram", [] { return with("program", QString()); }, "“program”是空的"},
    {"HiddenNotAList", [] { return with("hidden", QStringLiteral("frmjmtx")); }, "hidden"},
    {"HiddenWindowNotInTheFile", [] { return with("hidden", QJsonArray{QStringLiteral("frmpxylf")}); }, "hidden"},
    {"VersionAsText", [] { return with("version", QStringLiteral("1")); }, "version"},
    {"NoWindows", [] { return with("windows", QJsonValue::Undefined); }, "windows"},
    {"WindowsAsList", [] { return with("windows", QJsonArray()); }, "windows"},
    {"NoReport", [] { return with("report", QJsonValue::Undefined); }, "report"},
    {"UnknownWindow", [] { return withControl("frmnone", "Text1", QStringLiteral("1")); }, "frmnone"},
    {"UnknownControl", [] { return withControl("frmjmtx", "Text99", QStringLiteral("1")); }, "Text99"},
    {"TextAsNumber", [] { return withControl("frmjmtx", "Text1", 1.5); }, "Text1"},
    {"OptionAsText", [] { return withControl("frmjmtx", "Option1", QStringLiteral("yes")); }, "Option1"},
    {"HugeFile", [] { return QByteArray(10 * 1024 * 1024 + 1, ' '); }, "10 MiB"},
    {"InfoAsText", [] { return with("info", QStringLiteral("桥")); }, "info"},
    {"InfoNameAsNumber", [] { return withInfo("designer", 1); }, "designer"},
    {"InfoWithoutDate", [] { return withInfo("date", QJsonValue::Undefined); }, "date"},
    {"InfoUnknownEntry", [] { return withInfo("drawer", QStringLiteral("x")); }, "drawer"},
};

INSTANTIATE_TEST_SUITE_P(Vardex, BadProjectFiles, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFile, AFileThatCannotBeReadIsRefused)
{
    QTemporaryDir dir;
    Program program(QStringLiteral("vardex"));
    const auto before = snapshot();
    // A missing path and then a folder each give their own message in call order, and neither
    // touches the controls.
    program.open(dir.filePath(QStringLiteral("missing.vardex")));
    program.open(dir.path());  // a folder
    ASSERT_EQ(program.messages.size(), 2u);
    EXPECT_TRUE(program.messages[0].text.contains(QStringLiteral("不存在")));
    EXPECT_TRUE(program.messages[1].text.contains(QStringLiteral("不是普通文件")));
    EXPECT_EQ(before, snapshot());
}

TEST(ProjectFile, AFailedSaveLeavesTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.lismera"));
    Program program(QStringLiteral("lismera"));
    // This first save writes the untouched program; its bytes are kept to show that the later
    // failed saves leave them as they were.
    program.save(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();

    fillEverything();
    // failNextWrite makes the next save fail, and the save into a folder that does not exist fails
    // on its own. Both must report, and afterwards the folder holds only the old file and no
    // other.
    program.failNextWrite();
    program.save(path);
    program.save(dir.filePath(QStringLiteral("no/such/folder/x.lismera")));
    ASSERT_EQ(program.messages.size(), 2u);
    EXPECT_EQ(program.messages[0].title, QStringLiteral("保存项目"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.lismera")});
}

TEST(ProjectFile, AWindowNotInTheFileIsLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.vardex"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(goodVardexProject()).toJson());
    f.close();

    Program program(QStringLiteral("vardex"));
    program.openEveryWindow();
    fillEverything();
    auto expected = snapshot();
    program.open(path);
    ASSERT_TRUE(program.messages.empty()) << program.messages.front().text.toStdString();
    // The expectation starts from the filled state, with the one value the file carries put in.
    expected[QStringLiteral("frmjmtx.Text1")] = QStringLiteral("1.6");
    const auto opened = snapshot();
    for (const auto& [key, value] : expected) {
        // The other windows keep their inputs; every window's results are
        // emptied, since none came from the file; the report is replaced.
        if (value.endsWith(QStringLiteral(" (result)"))) {
            EXPECT_EQ(opened.at(key), QStringLiteral(" (result)")) << key.toStdString();
        } else if (!key.startsWith(QStringLiteral("frmjmtx.")) && key != QStringLiteral("frmqljs.Text1")) {
            EXPECT_EQ(opened.at(key), value) << key.toStdString();
        }
    }
    EXPECT_EQ(opened.at(QStringLiteral("frmjmtx.Text1")), QStringLiteral("1.6"));
    EXPECT_EQ(opened.at(QStringLiteral("frmqljs.Text1")), QStringLiteral("r"));
}

}  // namespace

namespace {

// Damaged copies of a saved project: cut short, bits flipped, nested past any
// sense, strings of megabytes. Each is refused with nothing changed, or (a
// flip inside a text that leaves a valid file) opened; none crashes.
TEST(ProjectFile, DamagedFilesNeverCrashAndARefusalChangesNothing)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.vardex"));
    Program program(QStringLiteral("vardex"));
    program.openEveryWindow();
    fillEverything();
    program.save(good);
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();

    std::vector<QByteArray> damaged;
    // The cuts fall at 0, 97, 194 and so on, the first being an empty file; the whole file is
    // never among them.
    for (qsizetype cut = 0; cut < bytes.size(); cut += 97)
        damaged.push_back(bytes.left(cut));
    quint32 seed = 12345;
    // A linear congruential step from a fixed seed damages the same bytes on every run. Each flip
    // takes two steps: one picks the byte by modulo its size, the other picks one of its 8 bits.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 150; ++i) {
        QByteArray flipped = bytes;
        flipped[next() % flipped.size()] ^= static_cast<char>(1u << (next() % 8));
        damaged.push_back(flipped);
    }
    // 100000 nested arrays test depth. The 9 MiB string stays below the 10 MiB that HugeFile
    // exceeds, so it reaches the parser instead of being refused for its size.
    damaged.push_back(QByteArray(100000, '[') + QByteArray(100000, ']'));
    damaged.push_back(QByteArray(R"({"format": "bridge-calculators-project", "version": 1, "program": "vardex",
        "report": "", "windows": {"frmjmtx": {"Text1": ")") + QByteArray(9 * 1024 * 1024, 'x') + "\"}}}");

    const QString path = dir.filePath(QStringLiteral("damaged.vardex"));
    for (const QByteArray& d : damaged) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(d);
        out.close();
        program.messages.clear();
        // before is taken again each round, since a damaged file that still opens may change the
        // controls. A file that opens is only required not to crash.
        const auto before = snapshot();
        program.open(path);
        if (!program.messages.empty()) {
            ASSERT_EQ(program.messages.size(), 1u);
            ASSERT_EQ(before, snapshot()) << program.messages[0].text.toStdString();
        }
    }
}

}  // namespace

// Every window with inputs, in every program, says which codes it follows
// (perhaps none): the title page of a handed-in report names them.
TEST(CodeEditions, EveryCalculatorWindowDeclaresItsCodes)
{
    for (const auto& [name, start] : scenario::suitePrograms()) {
        Program program(name);
        program.openEveryWindow();
        for (QWidget* window : scenario::programWindows()) {
            // A window whose fields all show results (Vardex's main window
            // and its clock) takes no inputs to calculate with.
            const QList<QWidget*> children = window->findChildren<QWidget*>();
            const auto takesInput = [](QWidget* w) {
                auto* field = qobject_cast<QLineEdit*>(w);
                return isInput(w) && !(field && field->isReadOnly());
            };
            if (window->objectName() == u"frmxmxx" || std::none_of(children.begin(), children.end(), takesInput))
                continue;
            // For each window that takes input, codesOf's result must test true, even when it
            // names no codes.
            EXPECT_TRUE(report::codesOf(name.toStdString(), window->objectName().toStdString()))
                << name.toStdString() << "." << window->objectName().toStdString();
        }
    }
}

namespace {

// A control of one of the program's windows, by WINDOW.NAME.
template <typename T>
T* controlOf(const char* qualified)
{
    // The text before the first dot names the window and the rest names the control, so
    // "frmjmtx.Text1" looks for Text1 in frmjmtx. T may be any QObject type, so QAction items are
    // found too. A miss is a non-fatal failure and gives nullptr.
    const QString name = QString::fromLatin1(qualified);
    for (QWidget* w : scenario::programWindows())
        if (w->objectName() == name.section(u'.', 0, 0))
            if (auto* c = w->findChild<T*>(name.section(u'.', 1)))
                return c;
    ADD_FAILURE() << "no control " << qualified;
    return nullptr;
}

struct Change {
    const char* name;
    const char* program;
    const char* menu;  // the window's menu item in the main window, or nullptr
    std::function<void()> make;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class UnsavedWork : public testing::TestWithParam<Change> {};

// Each kind of change, made after a save, makes the close box ask (the
// harness answers 取消, and the program stays); a save takes the question
// away again, as an unchanged start has none.
TEST_P(UnsavedWork, EveryKindOfChangeMakesTheCloseBoxAsk)
{
    QTemporaryDir dir;
    Program program(QString::fromLatin1(GetParam().program));
    // For a change in a window other than the main one, that window's menu command is run first,
    // so the window exists before the save.
    if (GetParam().menu)
        program.command(GetParam().menu, "");
    // Saving before the change means the close question can only come from the change.
    program.save(dir.filePath(QStringLiteral("p")));
    ASSERT_TRUE(program.messages.empty());

    GetParam().make();
    Program::settle();
    program.messages.clear();  // what a run says of its inputs
    // close returns false because the harness answers the question with 取消, keeping the program
    // open.
    EXPECT_FALSE(program.main()->close());
    ASSERT_EQ(program.messages.size(), 1u);
    EXPECT_EQ(program.messages[0].text, QStringLiteral("当前的工作尚未保存。关闭前是否保存项目？"));

    program.messages.clear();
    // A second save clears the unsaved state, so close must succeed without asking.
    program.save(dir.filePath(QStringLiteral("p")));
    EXPECT_TRUE(program.main()->close());
    EXPECT_TRUE(program.messages.empty());
}

// Each change goes through the control as a user would, addressed as WINDOW.NAME for controlOf.
// ReportLineAppended casts to ReportArea because controlOf finds it as a plain-text box.
const Change kChanges[] = {
    {"TypedIntoAField", "vardex", "gjt", [] { controlOf<QLineEdit>("frmjmtx.Text1")->setText("1.6"); }},
    {"OptionChosen", "vardex", "gjt", [] { controlOf<QRadioButton>("frmjmtx.Option2")->click(); }},
    {"ReportEdited", "vardex", nullptr, [] { controlOf<QPlainTextEdit>("frmqljs.Text1")->insertPlainText("x"); }},
    // A run that shows its results in labels only, refused or not.
    {"RunMade", "ferrow", nullptr, [] { controlOf<QPushButton>("Form1.Cmdjckd")->click(); }},
    {"RunMadeFromAMenu", "dravok", nullptr, [] { controlOf<QAction>("Form1.yunxing")->trigger(); }},
    {"ListEntryChosen", "dravok", nullptr, [] { controlOf<QComboBox>("Form1.cbohz")->setCurrentIndex(1); }},
    {"ReportLineAppended", "lismera", nullptr,
     [] { dynamic_cast<widgets::ReportArea*>(controlOf<QPlainTextEdit>("Form1.Text6"))->appendReportLine("x"); }},
};

INSTANTIATE_TEST_SUITE_P(Programs, UnsavedWork, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

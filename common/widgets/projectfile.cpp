/*
 * Saves and restores a calculator program's window inputs as JSON project files. save walks the
 * host's existing windows and stores each window's named input controls (fields, lists, options,
 * check boxes, typed tables), the report text, the project information and the names of hidden
 * windows. read parses the file and checks all of it against the host before anything changes, and
 * returns a Project or a message. restore then applies that Project: restoreWindow sets the
 * controls in a fixed order, forgetResults clears results and runs each window's hook, and the
 * host shows or hides each window. Widget properties mark what is not stored.
 */
#include "projectfile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <map>

#include "desktopconventions.h"
#include "frmxmxx.h"

namespace project {

// With no ProjectInformation attached, the result is an empty ProjectInfo.
report::ProjectInfo Host::info() const { return info_ ? info_->info() : report::ProjectInfo{}; }

void Host::setInfo(const std::optional<report::ProjectInfo>& info)
{
    // Without a ProjectInformation this does nothing. Passing nothing resets to empty names and
    // today's date, through ProjectInformation::restore.
    if (info_)
        info_->restore(info);
}

namespace {

// Every file carries this exact text, and read refuses any other value.
const QString kFormat = QStringLiteral("bridge-calculators-project");
// read accepts only this exact number. A larger number is reported as newer, any other number as
// unreadable.
constexpr int kVersion = 1;

// The kinds of input control a project stores.
enum class Kind { None, Field, EditableList, FixedList, Option, CheckBox, Table };

// A line edit inside an editable list is the list's own editor, not a field.
Kind kindOf(const QWidget* w)
{
    // A widget with no name cannot be named by a file. The projectNotStored property, set through
    // notStoredControl, leaves a control out.
    if (w->objectName().isEmpty() || w->property("projectNotStored").toBool())
        return Kind::None;
    // An editable QComboBox has a child QLineEdit as its editor. The list's own value covers that
    // editor, so the editor is not counted as a field.
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return qobject_cast<const QComboBox*>(e->parentWidget()) ? Kind::None : Kind::Field;
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return list->isEditable() ? Kind::EditableList : Kind::FixedList;
    if (qobject_cast<const QRadioButton*>(w))
        return Kind::Option;
    if (qobject_cast<const QCheckBox*>(w))
        return Kind::CheckBox;
    if (qobject_cast<const QTableWidget*>(w))
        return Kind::Table;
    return Kind::None;
}

// The window's input controls by name; a name used twice is not a control a
// file can name, so it is left out.
using Controls = std::map<QString, QWidget*>;
// findChildren also reaches the controls of other top-level windows parented to this one; the
// window() test below skips them. Example: two fields named txta in one window are both dropped,
// and a file naming txta is refused as having no such input.
Controls inputControls(QWidget* window)
{
    Controls controls;
    QStringList twice;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (kindOf(w) == Kind::None || w->window() != window)
            continue;
        // A failed emplace marks a repeated name. A third copy adds the name again, which only
        // repeats the erase.
        if (!controls.emplace(w->objectName(), w).second)
            twice << w->objectName();
    }
    for (const QString& name : twice)
        controls.erase(name);
    return controls;
}

// Returns null for a name that is not a unique stored control; checkControl relies on this.
QWidget* inputControl(const Controls& controls, const QString& name)
{
    const auto it = controls.find(name);
    return it == controls.end() ? nullptr : it->second;
}

// A read-only field is a result. It is never saved or written back, and forgetResults clears it.
bool isResultField(const QWidget* w)
{
    auto* e = qobject_cast<const QLineEdit*>(w);
    return e && kindOf(w) == Kind::Field && e->isReadOnly();
}

// A table the user cannot type into shows results: it is not stored.
bool isResultTable(const QWidget* w)
{
    auto* t = qobject_cast<const QTableWidget*>(w);
    return t && t->editTriggers() == QAbstractItemView::NoEditTriggers;
}

// A table as a list of rows, each a list of its cells' texts in column order
// (an empty cell an empty text).
QJsonArray tableRows(const QTableWidget* table)
{
    // Missing items become empty texts. Example: a 2×3 table whose cell (0,1) has no item gives
    // [["a","","c"],[…]].
    QJsonArray rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QJsonArray cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            cells.append(item ? item->text() : QString());
        }
        rows.append(cells);
    }
    return rows;
}

// The rows as they were typed: as many rows as stored, each cell's text, the
// cells a row leaves out empty.
void setTableRows(QTableWidget* table, const QJsonArray& rows)
{
    // clearContents deletes the items but keeps the rows and columns, and setRowCount then sets
    // the stored row count. The column count never changes: read checks beforehand that no row has
    // more cells than the table has columns.
    table->clearContents();
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QJsonArray cells = rows.at(r).toArray();
        for (int c = 0; c < cells.size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(cells.at(c).toString()));
    }
}

// Why a stored value cannot be a table's rows, or nothing.
std::optional<QString> checkTableRows(const QTableWidget* table, const QString& windowName, const QString& name,
                                      const QJsonValue& value)
{
    // One message covers the three shape errors: a value that is not an array, a row that is not
    // an array, and a cell that is not a string.
    const QString wrong = QStringLiteral("窗口“%1”的表格“%2”应为若干行、每行若干文字的列表。").arg(windowName, name);
    if (!value.isArray())
        return wrong;
    const QJsonArray rows = value.toArray();
    // The row count is checked against kMaxTableRows before any cell, so an oversized table is
    // refused without reading its rows.
    if (rows.size() > kMaxTableRows)
        return QStringLiteral("窗口“%1”的表格“%2”超过 %3 行。").arg(windowName, name).arg(kMaxTableRows);
    for (const QJsonValue& row : rows) {
        if (!row.isArray())
            return wrong;
        const QJsonArray cells = row.toArray();
        if (cells.size() > table->columnCount())
            return QStringLiteral("窗口“%1”的表格“%2”只有 %3 列。").arg(windowName, name).arg(table->columnCount());
        for (const QJsonValue& cell : cells)
            if (!cell.isString())
                return wrong;
    }
    return std::nullopt;
}

// Maps each stored control's name to one JSON value: the text of a field, the current text of a
// list, true or false for an option or check box, and an array of rows for a typed table. Result
// fields and result tables are left out.
QJsonObject saveWindow(QWidget* window)
{
    QJsonObject controls;
    for (const auto& [name, w] : inputControls(window)) {
        switch (kindOf(w)) {
        case Kind::Field:
            if (!isResultField(w))
                controls[name] = static_cast<QLineEdit*>(w)->text();
            break;
        case Kind::EditableList:
        case Kind::FixedList:
            // For an editable list, currentText is also text typed in that is not one of its
            // entries.
            controls[name] = static_cast<QComboBox*>(w)->currentText();
            break;
        case Kind::Option:
        case Kind::CheckBox:
            // Options are stored both when selected and when not; restoreWindow applies only the
            // selected ones.
            controls[name] = static_cast<QAbstractButton*>(w)->isChecked();
            break;
        case Kind::Table:
            if (!isResultTable(w))
                controls[name] = tableRows(static_cast<QTableWidget*>(w));
            break;
        case Kind::None:
            break;
        }
    }
    return controls;
}

// Why a stored control cannot be restored into window, or nothing.
std::optional<QString> checkControl(const Controls& window, const QString& windowName, const QString& name,
                                    const QJsonValue& value)
{
    // The name must belong to a unique stored control of this window.
    QWidget* w = inputControl(window, name);
    if (!w)
        return QStringLiteral("窗口“%1”没有输入项“%2”。").arg(windowName, name);
    const Kind kind = kindOf(w);
    // A result table is never saved, so a file naming one gets the same answer as a file naming an
    // unknown control.
    if (kind == Kind::Table)
        return isResultTable(w) ? std::optional(QStringLiteral("窗口“%1”没有输入项“%2”。").arg(windowName, name))
                                : checkTableRows(static_cast<QTableWidget*>(w), windowName, name, value);
    // Options and check boxes take booleans, and every other kind takes text. Example: a check box
    // given "1" is refused, and so is a field given true.
    const bool wantsBool = kind == Kind::Option || kind == Kind::CheckBox;
    if (wantsBool ? !value.isBool() : !value.isString())
        return QStringLiteral("窗口“%1”的“%2”应为%3。")
            .arg(windowName, name, wantsBool ? QStringLiteral("true 或 false") : QStringLiteral("文字"));
    // A fixed list must get one of its entries, matched exactly. An editable list accepts any
    // text.
    if (kind == Kind::FixedList && static_cast<QComboBox*>(w)->findText(value.toString(), Qt::MatchExactly) < 0)
        return QStringLiteral("窗口“%1”的“%2”没有选项“%3”。").arg(windowName, name, value.toString());
    return std::nullopt;
}

// Sets a list to an entry as a user picks it, so that its handlers run.
void pick(QComboBox* list, int index)
{
    // setCurrentIndex signals only an index change. Emitting activated as well runs the handlers
    // connected to a user's pick, even when the index was already current.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void setChecked(QAbstractButton* b, bool on)
{
    // Returning early keeps a control that is already right from running its handlers again.
    if (b->isChecked() == on)
        return;
    b->click();  // as a user's click: the option's handlers run
    b->setChecked(on);  // a disabled control ignores the click
}

void restoreWindow(QWidget* w, const QJsonObject& controls)
{
    // Expects controls that read has already checked: every name is a control of this window and
    // of the right kind, so the lookups and casts below find it.
    const Controls window = inputControls(w);
    // Options and check boxes first, then list choices, then texts: a handler
    // may fill or lock fields, and the stored texts are what the user had.
    for (auto it = controls.begin(); it != controls.end(); ++it)
        if (it->isBool() && it->toBool())
            setChecked(static_cast<QAbstractButton*>(inputControl(window, it.key())), true);
    // Only check boxes are unchecked here. An option set to false is left to the option set to
    // true, since selecting one option deselects the others of its group.
    for (auto it = controls.begin(); it != controls.end(); ++it)
        if (it->isBool() && !it->toBool() && kindOf(inputControl(window, it.key())) == Kind::CheckBox)
            setChecked(static_cast<QAbstractButton*>(inputControl(window, it.key())), false);
    // A list marked by firstEntryWhenMissing that the file leaves out is still set to its first
    // entry, and its handlers run.
    for (const auto& [name, w] : window)
        if (w->property("projectFirstEntryWhenMissing").toBool() && !controls.contains(name))
            pick(static_cast<QComboBox*>(w), 0);
    // Non-list controls give a null cast and are skipped. A stored text that matches an entry is
    // picked so its handlers run.
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        auto* list = qobject_cast<QComboBox*>(inputControl(window, it.key()));
        if (!list)
            continue;
        const int index = list->findText(it->toString(), Qt::MatchExactly);
        if (index >= 0)
            pick(list, index);
        // Setting the edit text afterwards shows typed text that matched no entry; for a matched
        // entry it is the same text.
        if (list->isEditable())
            list->setEditText(it->toString());
    }
    // Fields come after the options and lists, so a handler those steps ran cannot overwrite the
    // stored texts.
    for (auto it = controls.begin(); it != controls.end(); ++it)
        if (auto* e = qobject_cast<QLineEdit*>(inputControl(window, it.key())); e && !e->isReadOnly())
            e->setText(it->toString());
    // Tables go last; setTableRows replaces all of a table's rows.
    for (auto it = controls.begin(); it != controls.end(); ++it)
        if (auto* t = qobject_cast<QTableWidget*>(inputControl(window, it.key())); t && !isResultTable(t))
            setTableRows(t, it->toArray());
}

// Holds a window's own way of forgetting its results.
class RestoreHook : public QObject {
public:
    // Parented to the window, the hook is deleted with it. Its object name is how forgetResults
    // finds it.
    RestoreHook(QWidget* window, std::function<void()> forget) : QObject(window), forget_(std::move(forget))
    {
        setObjectName(QStringLiteral("projectRestoreHook"));
    }
    void run() const { forget_(); }

private:
    std::function<void()> forget_;
};

// Clears the window's read-only fields and its own list boxes, then runs its hooks, so a hook
// works on a window whose generic results are already cleared.
void forgetResults(QWidget* window)
{
    for (const auto& [name, w] : inputControls(window))
        if (isResultField(w))
            static_cast<QLineEdit*>(w)->clear();
    // A list box shows results only (the beams of the last run).
    for (QListWidget* list : window->findChildren<QListWidget*>())
        if (list->window() == window)
            list->clear();
    // The hook has no meta-object of its own: found by name, then by type.
    for (QObject* child : window->findChildren<QObject*>(QStringLiteral("projectRestoreHook"), Qt::FindDirectChildrenOnly))
        if (auto* hook = dynamic_cast<RestoreHook*>(child))
            hook->run();
}

// The entries of "info", in the order they are written.
struct InfoEntry {
    // The key names the JSON entry, and the member pointer picks which string of ProjectInfo it
    // holds.
    const char* key;
    std::string report::ProjectInfo::*value;
};
// One table drives both infoObject and readInfo, so a key added here is both written and required.
const InfoEntry kInfoEntries[] = {
    {"project", &report::ProjectInfo::project},   {"member", &report::ProjectInfo::member},
    {"designer", &report::ProjectInfo::designer}, {"checker", &report::ProjectInfo::checker},
    {"approver", &report::ProjectInfo::approver}, {"date", &report::ProjectInfo::date},
};

QJsonObject infoObject(const report::ProjectInfo& info)
{
    QJsonObject object;
    for (const InfoEntry& e : kInfoEntries)
        object[QLatin1String(e.key)] = QString::fromStdString(info.*e.value);
    return object;
}

// The information an "info" entry holds, or why it is refused.
std::variant<report::ProjectInfo, QString> readInfo(const QJsonValue& value)
{
    // Each of the six keys must be present as text, and any other key is refused. Example:
    // {"project":"A"} is refused over the missing "member".
    if (!value.isObject())
        return QStringLiteral("“info”不是对象。");
    const QJsonObject object = value.toObject();
    report::ProjectInfo info;
    for (const InfoEntry& e : kInfoEntries) {
        const QJsonValue entry = object.value(QLatin1String(e.key));
        if (!entry.isString())
            return QStringLiteral("“info”中的“%1”缺失或不是文字。").arg(QLatin1String(e.key));
        info.*e.value = entry.toString().toStdString();
    }
    // Unknown keys are looked for only after every known key has been read.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::none_of(std::begin(kInfoEntries), std::end(kInfoEntries),
                         [&](const InfoEntry& e) { return it.key() == QLatin1String(e.key); }))
            return QStringLiteral("“info”中没有“%1”这一项。").arg(it.key());
    return info;
}

}  // namespace

// A window marked by notStored is neither saved nor accepted in a file.
static bool isStored(const QWidget* window) { return !window->property("projectNotStored").toBool(); }

void notStored(QWidget* window) { window->setProperty("projectNotStored", true); }

void notStoredControl(QWidget* control) { control->setProperty("projectNotStored", true); }

// restoreWindow reads this mark when a file leaves the list out.
void firstEntryWhenMissing(QWidget* list) { list->setProperty("projectFirstEntryWhenMissing", true); }

// Connects changed to every way an input of the window's own controls can change, by the user or
// the program, and also to result lists growing and to run commands. Using owner as the connection
// context ends the connections when owner is destroyed.
void watchInputs(QWidget* window, QObject* owner, const std::function<void()>& changed)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window)
            continue;
        // The inner editor of a list is skipped, because the list's editTextChanged below already
        // covers it.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<QComboBox*>(e->parentWidget()))
            QObject::connect(e, &QLineEdit::textChanged, owner, changed);
        else if (auto* list = qobject_cast<QComboBox*>(w)) {
            // A new choice and typed text are two different signals of the list, so both are
            // watched.
            QObject::connect(list, &QComboBox::currentIndexChanged, owner, changed);
            QObject::connect(list, &QComboBox::editTextChanged, owner, changed);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            QObject::connect(b, &QAbstractButton::toggled, owner, changed);
        else if (auto* box = qobject_cast<QListWidget*>(w))
            QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, owner, changed);
        else if (auto* table = qobject_cast<QTableWidget*>(w); table && table->editTriggers() != QAbstractItemView::NoEditTriggers) {
            // A table typed into: a cell edited, rows added or deleted.
            QObject::connect(table->model(), &QAbstractItemModel::dataChanged, owner, changed);
            // Rows added or deleted change the table's stored rows as much as an edited cell does.
            QObject::connect(table->model(), &QAbstractItemModel::rowsInserted, owner, changed);
            QObject::connect(table->model(), &QAbstractItemModel::rowsRemoved, owner, changed);
        }
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w); text && !text->isReadOnly())
            QObject::connect(text, &QPlainTextEdit::textChanged, owner, changed);
        // A run made, whatever it shows its results in (fields, labels, lists).
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && widgets::isRunCommand(b))
            QObject::connect(b, &QAbstractButton::clicked, owner, changed);
    }
    // Menu commands that make a run are watched as well as their buttons.
    for (QAction* a : window->findChildren<QAction*>())
        if (widgets::isRunCommand(a))
            QObject::connect(a, &QAction::triggered, owner, changed);
}

// The window owns the hook. forgetResults runs it after each restore, and also when a project
// leaves the window out.
void onRestore(QWidget* window, std::function<void()> forgetResults)
{
    new RestoreHook(window, std::move(forgetResults));
}

QByteArray save(Host& host)
{
    QJsonObject windows;
    QJsonArray hidden;
    // Windows follow the host's order. Windows not made yet are never saved, and restore leaves
    // such windows unmade.
    for (const QString& name : host.windowNames()) {
        if (QWidget* w = host.existing(name); w && isStored(w)) {
            const QJsonObject controls = saveWindow(w);
            // A window with nothing to store is left out, so restore keeps its inputs and only
            // forgets its results.
            if (controls.isEmpty())
                continue;
            windows[name] = controls;
            if (!w->isVisible())
                hidden.append(name);
        }
    }
    QJsonObject root;
    root[QStringLiteral("format")] = kFormat;
    root[QStringLiteral("version")] = kVersion;
    root[QStringLiteral("program")] = host.program();
    root[QStringLiteral("windows")] = windows;
    // A program without a report writes null, which is the only value read then accepts.
    root[QStringLiteral("report")] = host.hasReport() ? QJsonValue(host.report()) : QJsonValue();
    if (host.hasInfo())
        root[QStringLiteral("info")] = infoObject(host.info());
    // Written only when a window is hidden: a file of shown windows reads as
    // the files written before windows could be restored hidden.
    if (!hidden.isEmpty())
        root[QStringLiteral("hidden")] = hidden;
    // Indented JSON keeps the file readable as text.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Checks in a fixed order (JSON, format, version, program, windows, report, info, each window's
// controls, hidden) and returns the first failure. No window's contents change, although probe
// windows are made and discarded.
std::variant<Project, QString> read(const QByteArray& bytes, Host& host)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // The offset is the byte position where parsing stopped.
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("不是项目文件，或项目文件已损坏（读到第 %1 字节处出错）。").arg(error.offset);
    if (!doc.isObject())
        return QStringLiteral("不是项目文件：内容不是一个项目。");
    const QJsonObject root = doc.object();
    // Compared as JSON values, so a format that is not a string also fails.
    if (root.value(QStringLiteral("format")) != QJsonValue(kFormat))
        return QStringLiteral("不是本套计算程序的项目文件（“format”不对）。");
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble())
        return QStringLiteral("“version”缺失或不是数字。");
    if (version.toDouble() != kVersion) {
        // The shortest text that reads back as the stored number: the version
        // as the file has it (1.0000000000000002, not 1).
        const QString written = QString::number(version.toDouble(), 'g', QLocale::FloatingPointShortest);
        // Example: version 2 gets the "newer" message; 0 or 1.5 gets the "not readable" one.
        return version.toDouble() > kVersion
                   ? QStringLiteral("项目文件的版本 %1 比本程序能读的版本 %2 新。").arg(written).arg(kVersion)
                   : QStringLiteral("项目文件的版本 %1 不是本程序能读的版本。").arg(written);
    }
    const QJsonValue program = root.value(QStringLiteral("program"));
    if (!program.isString())
        return QStringLiteral("“program”缺失或不是文字。");
    // An empty name is refused before the comparison, so the message can say the program cannot be
    // identified.
    if (program.toString().isEmpty())
        return QStringLiteral("“program”是空的，看不出这是哪个程序的项目文件。");
    if (program.toString() != host.program())
        return QStringLiteral("这是 %1 的项目文件，不是 %2 的。").arg(program.toString(), host.program());
    const QJsonValue windows = root.value(QStringLiteral("windows"));
    if (!windows.isObject())
        return QStringLiteral("“windows”缺失或不是对象。");
    const QJsonValue report = root.value(QStringLiteral("report"));
    // A host with a report needs text. A host without one needs null or no entry at all.
    if (host.hasReport() ? !report.isString() : !(report.isNull() || report.isUndefined()))
        return host.hasReport() ? QStringLiteral("“report”缺失或不是文字。")
                                : QStringLiteral("本程序没有报告，“report”应为 null。");
    std::optional<report::ProjectInfo> info;
    // A file without info leaves info empty, and restore then resets the project information to
    // empty names and today's date.
    if (const QJsonValue stored = root.value(QStringLiteral("info")); !stored.isUndefined()) {
        if (!host.hasInfo())
            return QStringLiteral("本程序没有项目信息，文件中不应有“info”。");
        auto parsed = readInfo(stored);
        if (auto* why = std::get_if<QString>(&parsed))
            return *why;
        info = std::get<report::ProjectInfo>(std::move(parsed));
    }

    const QStringList known = host.windowNames();
    const QJsonObject stored = windows.toObject();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (!known.contains(it.key()))
            return QStringLiteral("本程序没有窗口“%1”。").arg(it.key());
        if (!it->isObject())
            return QStringLiteral("窗口“%1”的内容不是对象。").arg(it.key());
        // A window not made yet is built for the moment to learn its controls; unique_ptr destroys
        // it at the end of this pass.
        std::unique_ptr<QWidget> probe;
        QWidget* window = host.existing(it.key());
        if (!window) {
            probe = host.probe(it.key());
            window = probe.get();
        }
        // A window that is not stored is reported just like an unknown one.
        if (!window || !isStored(window))
            return QStringLiteral("本程序没有窗口“%1”。").arg(it.key());
        const QJsonObject controls = it->toObject();
        const Controls known = inputControls(window);
        for (auto c = controls.begin(); c != controls.end(); ++c)
            if (auto why = checkControl(known, it.key(), c.key(), c.value()))
                return *why;
    }
    QStringList hiddenWindows;
    const QJsonValue hidden = root.value(QStringLiteral("hidden"));
    // hidden may name only windows present in "windows". Example: ["frmA"] without frmA in
    // "windows" is refused.
    if (!hidden.isUndefined()) {
        if (!hidden.isArray())
            return QStringLiteral("“hidden”不是窗口名的列表。");
        for (const QJsonValue& name : hidden.toArray()) {
            if (!name.isString() || !stored.contains(name.toString()))
                return QStringLiteral("“hidden”只能列出文件中的窗口。");
            hiddenWindows << name.toString();
        }
    }
    // The report is set only for a host that has one, matching the check above.
    Project project{stored, std::nullopt, info, hiddenWindows};
    if (host.hasReport())
        project.report = report.toString();
    return project;
}

// Expects a Project that read checked against this same host. Each host window named in the
// project is made if needed, restored, cleared of results and shown or hidden. Any other window
// that exists and is stored keeps its inputs but loses its results.
void restore(const Project& project, Host& host)
{
    for (const QString& name : host.windowNames()) {
        if (!project.windows.contains(name)) {
            // Its inputs stay; its results did not come from the project.
            if (QWidget* window = host.existing(name); window && isStored(window))
                forgetResults(window);
            continue;
        }
        QWidget* window = host.existing(name);
        if (!window)
            window = host.make(name);
        restoreWindow(window, project.windows.value(name).toObject());
        // Clearing after restoreWindow also removes results that handlers run during the restore
        // may have produced.
        forgetResults(window);
        if (project.hidden.contains(name))
            window->hide();
        else
            host.show(name);
    }
    host.forgetRuns();
    if (project.report)
        host.setReport(*project.report);
    // A project without info resets the information as at start (empty names, today's date) rather
    // than keeping the current values.
    if (host.hasInfo())
        host.setInfo(project.info);
}

}  // namespace project

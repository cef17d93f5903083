/*
 * Creates the suite's named Qt widgets, menus and windows, converts between UTF-8 std::string and
 * QString, and runs commands whose refusals and failures become message boxes. Each creator sets
 * an object name from a Latin-1 name, which the desktop conventions and FieldColumns look widgets
 * up by. window() also numbers each window in creation order and installs the desktop conventions,
 * which are applied at that window's first Show event, so it has to be called before the window is
 * first shown.
 */
#include "forms.h"

#include <QGridLayout>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "desktopconventions.h"
#include "fieldnumber.h"
#include "platform.h"
#include "runfailure.h"

namespace widgets {

namespace {

template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

// The explicit length lets a view with no terminating null, or a substring of a longer text,
// convert correctly.
QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QStringList qsList(std::span<const std::string_view> utf8)
{
    QStringList list;
    for (std::string_view text : utf8)
        list << qs(text);
    return list;
}

void window(QWidget* w, const char* name, const QString& caption)
{
    // One counter for all windows: the first window made gets 1, the next 2, and the desktop
    // conventions take the lowest windowOrder as the program's main window.
    static qint64 created = 0;
    w->setObjectName(QString::fromLatin1(name));
    w->setWindowTitle(caption);
    w->setProperty("windowOrder", ++created);
    followDesktopConventions(w);
}

QLineEdit* field(QWidget* parent, const char* name, const QString& tooltip)
{
    auto* f = named(new QLineEdit(parent), name);
    if (!tooltip.isEmpty())
        f->setToolTip(tooltip);
    return f;
}

QLineEdit* resultField(QWidget* parent, const char* name)
{
    auto* f = field(parent, name);
    // Made read-only before the window is shown, so the conventions colour it as a result when the
    // window first appears.
    f->setReadOnly(true);
    return f;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    return named(new QLabel(text, parent), name);
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QGroupBox(caption, parent), name);
}

QRadioButton* optionButton(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QRadioButton(caption, parent), name);
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QCheckBox(caption, parent), name);
}

void onSelected(QRadioButton* option, QObject* owner, const std::function<void()>& handler)
{
    QObject::connect(option, &QRadioButton::toggled, owner, [handler](bool on) {
        // toggled fires both when an option is selected and when it is deselected; only the
        // selection calls the handler, so switching options runs just the newly chosen option's
        // handler.
        if (on)
            handler();
    });
}

QComboBox* dropDownList(QWidget* parent, const char* name, const QStringList& entries)
{
    auto* list = named(new QComboBox(parent), name);
    list->setEditable(true);
    // Typed text is the list's text; it never becomes an entry of its own.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(entries);
    return list;
}

QComboBox* choiceList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* box = dropDownList(parent, name, items);
    // Adding items to an empty combo box selects the first one; clearing the index and the text
    // makes the list start with nothing chosen.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

QComboBox* fixedList(QWidget* parent, const char* name, const QStringList& entries)
{
    auto* list = named(new QComboBox(parent), name);
    list->addItems(entries);
    return list;
}

void choose(QComboBox* list, const QString& entry)
{
    // findText returns -1 for an entry not in the list, which clears the selection, while
    // setEditText still shows the text in an editable list.
    list->setCurrentIndex(list->findText(entry));
    list->setEditText(entry);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = named(new QPushButton(caption, parent), name);
    // With autoDefault off, Enter does not press the button just because it has the focus in a
    // dialog.
    b->setAutoDefault(false);
    return b;
}

void commandButtons(QWidget* window, QGridLayout* grid, std::initializer_list<CommandButton> commands, int firstRow)
{
    int i = 0;
    for (const CommandButton& c : commands) {
        QPushButton* b = button(window, c.name, QString::fromUtf16(c.caption));
        QObject::connect(b, &QPushButton::clicked, window, c.run);
        // Buttons fill two per row: i = 0 and 1 go to firstRow in columns 0 and 1, i = 2 starts
        // firstRow + 1 in column 0.
        grid->addWidget(b, firstRow + i / 2, i % 2);
        ++i;
    }
}

QMenu* menu(QMainWindow* window, const char* name, const QString& caption)
{
    QMenu* m = window->menuBar()->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    // Both the menu and its menu-bar action carry the name, so a search over either QMenu or
    // QAction children finds it.
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction* menuItem(QMenu* menu, const char* name, const QString& caption)
{
    return named(menu->addAction(caption), name);
}

QAction* menuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* a = menuItem(menu, name, caption);
    a->setShortcut(shortcut);
    return a;
}

QAction* separator(QMenu* menu, const char* name) { return named(menu->addSeparator(), name); }

QPushButton* helpText(QWidget* window, const QString& text, const char* buttonName, const char* boxName)
{
    auto* box = named(new QPlainTextEdit(window), boxName);
    box->setReadOnly(true);
    box->setPlainText(text);
    QPushButton* b = button(window, buttonName, QStringLiteral("知道了"));
    // 知道了 is the window's default: Enter and Escape press it, wherever the focus is.
    b->setDefault(true);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                   QKeySequence(Qt::Key_Escape)})
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, b, &QPushButton::click);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(box);
    layout->addWidget(b, 0, Qt::AlignHCenter);
    return b;
}

// toStdString gives UTF-8, the reverse of qs.
std::string fieldText(const QLineEdit* f) { return f->text().toStdString(); }

std::string listText(const QComboBox* list) { return list->currentText().toStdString(); }

double fieldValue(const QLineEdit* f) { return common::fieldNumber(fieldText(f)); }

void setFieldText(QLineEdit* f, std::string_view utf8) { f->setText(qs(utf8)); }

bool runGuarded(platform::Platform& platform, QWidget* window, const QString& failureText,
                const QString& failureTitle, const std::function<void()>& run)
{
    // Refusals and failures both get the information icon here. Unlike runChecked, nothing is
    // cleared and no field receives the focus.
    return runGuarded(platform, window, failureText, failureTitle, platform::Icon::Information, run);
}

bool runGuarded(platform::Platform& platform, QWidget* window, const QString& failureText,
                const QString& failureTitle, platform::Icon icon, const std::function<void()>& run)
{
    // Exceptions of any other type propagate to the caller.
    try {
        run();
        return true;
    } catch (const common::InputRejected& rejected) {
        platform.messages.show(window, qs(rejected.text()), qs(rejected.title()), icon, platform::Buttons::Ok);
    } catch (const common::RunFailure&) {
        platform.messages.show(window, failureText, failureTitle, icon, platform::Buttons::Ok);
    }
    return false;
}

}  // namespace widgets

#pragma once
// Small helpers for building the calculator windows: every control gets the
// object name the program's documentation uses, so that tests and the
// scenario runner find it by that name.

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QObject;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
struct Platform;
enum class Icon;
}

class QGridLayout;

namespace widgets {

// Marks w as one of the program's windows: object name, caption, and a place
// in the order of creation (the scenario runner lists windows in that order);
// the suite's desktop conventions apply to it (desktopconventions.h).
void window(QWidget* w, const char* name, const QString& caption);

QLineEdit* field(QWidget* parent, const char* name, const QString& tooltip = {});
// A read-only field showing a result.
QLineEdit* resultField(QWidget* parent, const char* name);
QLabel* label(QWidget* parent, const char* name, const QString& text);
QGroupBox* frame(QWidget* parent, const char* name, const QString& caption);
QRadioButton* optionButton(QWidget* parent, const char* name, const QString& caption);
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption);
// Runs handler when the option becomes selected, by the user or by the
// program, and not when it is selected already or loses the selection.
void onSelected(QRadioButton* option, QObject* owner, const std::function<void()>& handler);
// An editable drop-down list holding entries in this order; it also takes typed text.
QComboBox* dropDownList(QWidget* parent, const char* name, const QStringList& entries);
// The same list showing no text until something is chosen or typed.
QComboBox* choiceList(QWidget* parent, const char* name, const QStringList& items);
// A list that takes no typed text: only its entries, in this order, can be
// chosen; the first is chosen at start.
QComboBox* fixedList(QWidget* parent, const char* name, const QStringList& entries);
// Sets a list to an entry as if picked from it; text that is not one of its
// entries is shown as if typed.
void choose(QComboBox* list, const QString& entry);
QPushButton* button(QWidget* parent, const char* name, const QString& caption);

// A command button of a window's button grid: its object name, caption and
// what a click does.
struct CommandButton {
    const char* name;
    const char16_t* caption;
    std::function<void()> run;
};
// The buttons, made in window, two to a row of grid from row firstRow on.
void commandButtons(QWidget* window, QGridLayout* grid, std::initializer_list<CommandButton> commands,
                    int firstRow = 0);
QMenu* menu(QMainWindow* window, const char* name, const QString& caption);
QAction* menuItem(QMenu* menu, const char* name, const QString& caption);
QAction* menuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut);
QAction* separator(QMenu* menu, const char* name);

// Fills a help window: a read-only multi-line text box (named Text1 unless
// boxName says otherwise) holding text, and below it a "知道了" button with
// the given name, which is returned. The button is the window's default:
// Enter and Escape press it.
QPushButton* helpText(QWidget* window, const QString& text, const char* buttonName,
                      const char* boxName = "Text1");

// The text of a field as UTF-8, and its value read as a field number.
std::string fieldText(const QLineEdit* f);
std::string listText(const QComboBox* list);
double fieldValue(const QLineEdit* f);
void setFieldText(QLineEdit* f, std::string_view utf8);

QString qs(std::string_view utf8);
// A list of UTF-8 names as texts, in order (the items of a choice list).
QStringList qsList(std::span<const std::string_view> utf8);

// Runs one command of a calculator: an input check that fails shows its own
// message and title; any run-time failure shows the window's general failure
// message. Either way the command ends there. Returns true when the run
// completed.
bool runGuarded(platform::Platform& platform, QWidget* window, const QString& failureText,
                const QString& failureTitle, const std::function<void()>& run);
// The same for a program whose messages all carry another icon.
bool runGuarded(platform::Platform& platform, QWidget* window, const QString& failureText,
                const QString& failureTitle, platform::Icon icon, const std::function<void()>& run);

}  // namespace widgets

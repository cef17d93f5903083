#pragma once
// How the current-code reinforced concrete windows run: a refused input shows
// its message with the warning icon and puts the focus on the field it names;
// a refusal or a run-time failure empties every result of the window, so that
// no result stands beside inputs that did not produce it; a completed run
// shows the suite's closing message and hides the window.

#include <QList>

#include <functional>
#include <optional>

#include "workspace.h"

class QLineEdit;
class QMainWindow;
class QString;
class QWidget;

namespace vardex {

// The menu 帮助(&H) bz with its item 帮助 bangzh, which shows helpWindow.
void addHelpMenu(QMainWindow* window, Workspace& workspace, const QString& helpWindow);

// The number a field holds in full (blanks passed over); nothing for an
// empty field, any other text, or a number beyond the double range.
std::optional<double> typedNumber(const QLineEdit* field);

// Empties result fields (QLineEdit) and result lists (QListWidget).
void clearResults(const QList<QWidget*>& results);

void runCurrentCode(Workspace& workspace, QMainWindow* window, const QList<QWidget*>& results,
                    const std::function<void()>& run);

}  // namespace vardex

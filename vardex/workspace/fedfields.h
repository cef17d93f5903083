#pragma once
// Fields a window takes from another window's fields when its menu command
// shows it ("fed" fields). A fed field follows its source each time the
// window is shown until something else writes it: a user's typing, or a
// project file restoring what the user had. From then on it keeps its text
// until the window's clear command lets it follow again.

#include <QObject>
#include <QString>

#include <vector>

class QLineEdit;
class QWidget;

namespace vardex {

class WindowRegistry;

class FedFields : public QObject {
public:
    // Belongs to window; reads the sources through windows.
    FedFields(QWidget* window, WindowRegistry& windows);

    // field takes the text of sourceWindow's sourceControl.
    void feed(QLineEdit* field, const QString& sourceWindow, const QString& sourceControl);

    // Every field that still follows takes its source's text now.
    void refresh();
    // Every field follows again (after the window's clear command).
    void release();

    // The fed fields of a window, when it has them; nullptr otherwise.
    static FedFields* of(QWidget* window);

private:
    struct Fed {
        QLineEdit* field;
        QString window, control;
        bool held = false;
    };
    WindowRegistry& windows_;
    std::vector<Fed> fed_;
    bool feeding_ = false;
};

}  // namespace vardex

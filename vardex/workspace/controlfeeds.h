#pragma once
// Fields that start from another window's control and follow it: a fed field
// takes the current text of its source control (the window as the registry
// holds it; one that does not exist is not made) when its window is made,
// shown or brought to the front, and whenever the source changes, unless the field holds something else than what it was last
// given — text the user typed, or a project restored — which it keeps until
// the window clears it (reset()).

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QLineEdit;
class QWidget;

namespace vardex {

class WindowRegistry;

class ControlFeeds : public QObject {
public:
    // Watches window (the owner) for being shown and activated.
    ControlFeeds(QWidget* window, WindowRegistry& windows);

    // field takes the text of control in sourceWindow; it is fed at once.
    void add(QLineEdit* field, const QString& sourceWindow, const QString& control);
    // Every fed field follows its source again, starting now (after the
    // window's clear command has emptied them).
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Feed {
        QLineEdit* field;
        QString window, control;
        QString given;               // the text last fed in
        QPointer<QLineEdit> source;  // the source control once it is watched
    };
    void feed();
    void give(Feed& f, const QString& text);

    QWidget* window_;
    WindowRegistry& windows_;
    std::vector<Feed> feeds_;
};

}  // namespace vardex

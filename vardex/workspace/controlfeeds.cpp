#include "controlfeeds.h"

#include <QEvent>
#include <QLineEdit>

#include "windowregistry.h"

namespace vardex {

ControlFeeds::ControlFeeds(QWidget* window, WindowRegistry& windows) : QObject(window), window_(window), windows_(windows)
{
    window->installEventFilter(this);
}

void ControlFeeds::add(QLineEdit* field, const QString& sourceWindow, const QString& control)
{
    feeds_.push_back({field, sourceWindow, control, field->text(), nullptr});
    feed();
}

void ControlFeeds::reset()
{
    for (Feed& f : feeds_)
        f.given = f.field->text();
    feed();
}

void ControlFeeds::give(Feed& f, const QString& text)
{
    if (f.field->text() != f.given)
        return;  // typed into or restored: kept
    f.given = text;
    f.field->setText(text);
}

void ControlFeeds::feed()
{
    for (std::size_t i = 0; i < feeds_.size(); ++i) {
        Feed& f = feeds_[i];
        give(f, windows_.controlText(f.window, f.control));
        // Watch the source while it lives (a closed window is made afresh).
        if (f.source)
            continue;
        if (QWidget* w = windows_.existing(f.window))
            f.source = w->findChild<QLineEdit*>(f.control);
        if (f.source)
            connect(f.source, &QLineEdit::textChanged, f.field,
                    [this, i](const QString& text) { give(feeds_[i], text); });
    }
}

bool ControlFeeds::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Show)
        feed();
    return QObject::eventFilter(watched, event);
}

}  // namespace vardex

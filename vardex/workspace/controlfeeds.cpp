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
        // A source window that does not exist has no result to give: it is
        // not made for this. Watch the source while it lives (a closed
        // window is made afresh).
        if (!f.source) {
            QWidget* w = windows_.existing(f.window);
            f.source = w ? w->findChild<QLineEdit*>(f.control) : nullptr;
            if (f.source)
                connect(f.source, &QLineEdit::textChanged, f.field,
                        [this, i](const QString& text) { give(feeds_[i], text); });
        }
        if (f.source)
            give(f, f.source->text());
    }
}

bool ControlFeeds::eventFilter(QObject* watched, QEvent* event)
{
    // Shown, or brought to the front while shown (its menu item again).
    if (watched == window_ && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate))
        feed();
    return QObject::eventFilter(watched, event);
}

}  // namespace vardex

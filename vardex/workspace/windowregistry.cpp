/*
 * Keeps one entry per registered name, holding a factory and a QPointer to the window made from
 * it. A window is created on the first get, and again after it is closed. While probe runs,
 * controlText and isChecked create nothing.
 */
#include "windowregistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vardex {

WindowRegistry::~WindowRegistry() { deleteWindows(); }

void WindowRegistry::deleteWindows()
{
    // A window that was already closed has a null QPointer, so deleting it does nothing. The
    // entries stay, so their names remain known.
    for (auto& [name, entry] : entries_)
        delete entry.window.data();
}

// Adding a known name replaces its factory but keeps any window already made.
void WindowRegistry::add(const QString& name, Factory make) { entries_[name].make = std::move(make); }

bool WindowRegistry::knows(const QString& name) const { return entries_.count(name) != 0; }

QStringList WindowRegistry::names() const
{
    QStringList all;
    for (const auto& [name, entry] : entries_)
        all << name;
    return all;
}

QWidget* WindowRegistry::existing(const QString& name) const
{
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.window.data();
}

std::unique_ptr<QWidget> WindowRegistry::probe(const QString& name)
{
    // The outer flag is restored afterwards, so a probe inside another probe leaves probing on.
    const bool outer = probing_;
    probing_ = true;
    // at throws std::out_of_range for a name that is not registered.
    std::unique_ptr<QWidget> w(entries_.at(name).make());
    probing_ = outer;
    return w;
}

QWidget* WindowRegistry::get(const QString& name)
{
    Entry& entry = entries_.at(name);
    // The QPointer becomes null once the window is destroyed, so a closed window is made again
    // here.
    if (!entry.window) {
        entry.window = entry.make();
        // Closing a window through its own exit command or its close box
        // destroys it; its fields are gone with it.
        entry.window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return entry.window;
}

void WindowRegistry::show(const QString& name)
{
    QWidget* w = get(name);
    w->show();
    w->raise();
    w->activateWindow();
}

QString WindowRegistry::controlText(const QString& window, const QString& control)
{
    // While probing, a window that does not exist yet reads as empty rather than being created.
    if (!knows(window) || (probing_ && !existing(window)))
        return {};
    // This takes the first child with that name, of any type. A control that is not an edit, a
    // list or a label reads as empty.
    QObject* c = get(window)->findChild<QObject*>(control);
    if (auto* edit = qobject_cast<QLineEdit*>(c))
        return edit->text();
    if (auto* list = qobject_cast<QComboBox*>(c))
        return list->currentText();
    if (auto* label = qobject_cast<QLabel*>(c))
        return label->text();
    return {};
}

bool WindowRegistry::isChecked(const QString& window, const QString& control)
{
    if (!knows(window) || (probing_ && !existing(window)))
        return false;
    auto* button = get(window)->findChild<QAbstractButton*>(control);
    return button && button->isChecked();
}

}  // namespace vardex

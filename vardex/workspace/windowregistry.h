#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

namespace vardex {

// The single instances of the calculator and help windows. A window is made
// the first time it is asked for: shown when its menu command asks, created
// hidden when another window reads its fields. Once closed (destroyed), the
// next request makes a fresh one.
class WindowRegistry {
public:
    using Factory = std::function<QWidget*()>;

    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;
    ~WindowRegistry();
    // Deletes every window made; their names stay known. The main window does
    // this first when it goes, while what the windows refer to still exists.
    void deleteWindows();

    void add(const QString& name, Factory make);
    bool knows(const QString& name) const;
    // Every registered window's name.
    QStringList names() const;
    // The window when it exists now, else nullptr; nothing is created.
    QWidget* existing(const QString& name) const;
    // A throwaway instance of a window, to look at its controls: while it is
    // made, reading a window that does not exist creates nothing and reads as
    // empty, so no other window is touched.
    std::unique_ptr<QWidget> probe(const QString& name);

    // The window, created hidden if it does not exist yet.
    QWidget* get(const QString& name);
    template <typename W>
    W* get(const QString& name)
    {
        return static_cast<W*>(get(name));
    }

    // The "show a window" command: create if needed, show modeless, bring to front.
    void show(const QString& name);

    // How one calculator reads another's fields: the text of a control of that
    // window (a field, an editable list or a label), creating the window hidden
    // when it does not exist yet. Empty when no such window or control exists.
    QString controlText(const QString& window, const QString& control);
    // Whether an option button or check box of another window is selected.
    bool isChecked(const QString& window, const QString& control);

private:
    struct Entry {
        Factory make;
        QPointer<QWidget> window;
    };
    std::map<QString, Entry> entries_;
    bool probing_ = false;
};

}  // namespace vardex

#include "desktopconventions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace widgets {

namespace {

const char* const kScope = "runOnF5Scope";
const char* const kMarked = "runOnF5";
const char* const kRunOnEnter = "runOnEnter";

// The frame a window system puts around a window, before it has drawn one:
// the title bar of a common desktop (taller than Qt's own estimate) and a
// border on each side.
constexpr int kTitleBar = 38;
constexpr int kBorder = 4;

// The background of a result, as Ferrow's results have always had.
const QColor kResultBackground(0xC0, 0xFF, 0xC0);

QString bareCaption(QString caption)
{
    caption.remove(u'&');
    caption.remove(u' ');
    caption.remove(u'\u3000');
    return caption;
}

// Whether a control or a menu item is the window's own (a menu is a window
// of its own; its item belongs to the window of the menu bar holding it).
bool belongsTo(const QObject* o, const QWidget* window)
{
    auto* w = qobject_cast<const QWidget*>(o);
    if (!w)
        w = qobject_cast<const QWidget*>(o->parent());
    while (auto* menu = qobject_cast<const QMenu*>(w))
        w = menu->parentWidget();
    return w && w->window() == window;
}

bool isUsable(const QObject* command)
{
    if (auto* a = qobject_cast<const QAction*>(command))
        return a->isEnabled() && a->isVisible();
    auto* b = static_cast<const QAbstractButton*>(command);
    return b->isEnabled() && b->isVisible();
}

// The commands F5 may run in a window: those marked, and those captioned 运行.
QList<QObject*> runCommands(QWidget* window)
{
    QList<QObject*> found;
    auto consider = [&](QObject* o, const QString& caption) {
        if (belongsTo(o, window) && (o->property(kMarked).toBool() || bareCaption(caption) == u"运行"))
            found << o;
    };
    for (QAction* a : window->findChildren<QAction*>())
        if (!a->isSeparator() && !a->menu())
            consider(a, a->text());
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!b->isCheckable())
            consider(b, b->text());
    return found;
}

void runCommandForFocus(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    QObject* chosen = nullptr;
    for (QObject* c : runCommands(window)) {
        auto* scope = c->property(kScope).value<QWidget*>();
        if (!isUsable(c))
            continue;
        if (scope && focus && scope->isAncestorOf(focus)) {
            chosen = c;
            break;
        }
        if (!scope && !chosen)
            chosen = c;
    }
    if (auto* a = qobject_cast<QAction*>(chosen))
        a->trigger();
    else if (auto* b = qobject_cast<QAbstractButton*>(chosen))
        b->click();
}

// The window's help command: a menu item or button captioned 帮助 or 说明.
QObject* helpCommand(QWidget* window)
{
    for (QAction* a : window->findChildren<QAction*>()) {
        const QString caption = bareCaption(a->text()).section(u'(', 0, 0);
        if (!a->isSeparator() && !a->menu() && belongsTo(a, window) && (caption == u"帮助" || caption == u"说明"))
            return a;
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QString caption = bareCaption(b->text()).section(u'(', 0, 0);
        if (!b->isCheckable() && belongsTo(b, window) && (caption == u"帮助" || caption == u"说明"))
            return b;
    }
    return nullptr;
}

// A result field widens to show its whole text (up to 15 digits and a sign
// and more), never narrower than it was laid out.
void widenToText(QLineEdit* field)
{
    if (!field->isReadOnly())
        return;
    const QMargins margins = field->textMargins() + field->contentsMargins();
    const int wanted = field->fontMetrics().horizontalAdvance(field->text() + QStringLiteral("  ")) +
                       margins.left() + margins.right() +
                       2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    if (field->width() >= wanted && field->minimumWidth() >= wanted)
        return;
    if (field->maximumWidth() < wanted)
        field->setMaximumWidth(wanted);
    if (field->minimumWidth() < wanted)
        field->setMinimumWidth(wanted);
}

void showAsResult(QLineEdit* field)
{
    // A result: set apart by its background and out of the tab order; an
    // input again when it becomes editable.
    QPalette palette = field->palette();
    if (field->isReadOnly()) {
        palette.setColor(QPalette::Base, kResultBackground);
        field->setFocusPolicy(Qt::ClickFocus);
    } else {
        palette.setColor(QPalette::Base, field->style()->standardPalette().color(QPalette::Base));
        field->setFocusPolicy(Qt::StrongFocus);
    }
    field->setPalette(palette);
}

// Puts the window's controls into a scroll area: the central widget of a
// main window, or the widgets of another window's layout.
void scrollContents(QWidget* window)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scrolledContents"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        if (!main->centralWidget())
            return delete scroll;
        QWidget* central = main->takeCentralWidget();
        scroll->setWidget(central);
        main->setCentralWidget(scroll);
        central->show();
        scroll->show();
        return;
    }
    if (!window->layout())
        return delete scroll;
    auto* inner = new QWidget;
    inner->setLayout(window->layout());  // takes the layout and its widgets over
    scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    inner->show();
    scroll->show();
}

// The frame around the window: as drawn, and never less than a common
// desktop draws (a window is often placed before its frame is known).
QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const int title = std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8, kTitleBar);
    return {std::max(inner.left() - frame.left(), kBorder), std::max(inner.top() - frame.top(), title),
            std::max(frame.right() - inner.right(), kBorder), std::max(frame.bottom() - inner.bottom(), kBorder)};
}

void fitScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        return;
    // The room inside the window's frame.
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (needed.width() > room.width() || needed.height() > room.height()) {
        window->setMinimumSize(0, 0);
        scrollContents(window);
    }
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    // A window's position is its frame's.
    const QPoint topLeft(std::max(window->x(), available.left()), std::max(window->y(), available.top()));
    if (topLeft != window->pos())
        window->move(topLeft);
}

// The program's first window (its main window), when it is another one and shown.
QWidget* mainWindowBesides(const QWidget* window)
{
    QWidget* first = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property("windowOrder").isValid() &&
            (!first || w->property("windowOrder").toLongLong() < first->property("windowOrder").toLongLong()))
            first = w;
    return first && first != window && first->isVisible() ? first : nullptr;
}

// The bottom of the main window's menu bar and toolbars, in screen pixels.
int menuBottom(QWidget* main)
{
    int bottom = main->geometry().top();
    if (auto* m = qobject_cast<QMainWindow*>(main); m && m->centralWidget())
        bottom = m->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    return bottom;
}

// Opens a window beside the main window: to its right, else to its left,
// else below its menu bar and toolbar, within the screen. A window too tall
// for the room below the menu starts there and is made shorter.
void placeBesideMain(QWidget* window)
{
    QWidget* main = mainWindowBesides(window);
    QScreen* screen = window->screen();
    if (!main || !screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    const QRect outer = main->frameGeometry();
    const int width = window->width() + frame.left() + frame.right();
    int height = window->height() + frame.top() + frame.bottom();
    int x = 0;
    int y = std::max(outer.top(), available.top());
    if (outer.right() + 1 + width <= available.right() + 1) {
        x = outer.right() + 1;
    } else if (outer.left() - width >= available.left()) {
        x = outer.left() - width;
    } else {
        x = std::clamp(outer.left() + 2 * kTitleBar, available.left(),
                       std::max(available.left(), available.right() + 1 - width));
        y = menuBottom(main);
        if (y + height > available.bottom() + 1) {
            // Shorter, its controls scrolling when they need more room.
            const int room = std::max(available.bottom() + 1 - y - frame.top() - frame.bottom(), 0);
            const bool scrolls = window->findChild<QScrollArea*>(QStringLiteral("scrolledContents")) != nullptr;
            if (!scrolls && std::max(window->minimumSizeHint().height(), window->minimumHeight()) > room) {
                window->setMinimumSize(0, 0);
                scrollContents(window);
            }
            window->resize(window->width(), room);
            height = room + frame.top() + frame.bottom();
        }
    }
    if (y + height > available.bottom() + 1)
        y = std::max(available.top(), available.bottom() + 1 - height);
    window->move(x, y);  // a window's position is its frame's
}

class Conventions : public QObject {
public:
    explicit Conventions(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && !applied_) {
            applied_ = true;
            apply();
        } else if (event->type() == QEvent::ReadOnlyChange) {
            if (auto* field = qobject_cast<QLineEdit*>(watched))
                showAsResult(field);
        } else if (runsOnEnter(watched, event)) {
            return true;
        }
        return false;
    }

private:
    void apply()
    {
        for (QLineEdit* field : window_->findChildren<QLineEdit*>()) {
            // The fields inside drop-down lists and toolbars are no results.
            if (field->window() != window_ || qobject_cast<QComboBox*>(field->parentWidget()) ||
                qobject_cast<QToolBar*>(field->parentWidget()))
                continue;
            field->installEventFilter(this);
            if (field->isReadOnly())
                showAsResult(field);
            connect(field, &QLineEdit::textChanged, field, [field] { widenToText(field); });
        }
        if (!runCommands(window_).isEmpty()) {
            auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), window_);
            QWidget* window = window_;
            connect(f5, &QShortcut::activated, window_, [window] { runCommandForFocus(window); });
            if (window_->property(kRunOnEnter).toBool())
                for (QWidget* w : window_->findChildren<QWidget*>())
                    if (w->window() == window_ && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
                        w->installEventFilter(this);
        }
        if (QObject* help = helpCommand(window_)) {
            auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window_);
            connect(f1, &QShortcut::activated, window_, [help] {
                if (!isUsable(help))
                    return;
                if (auto* a = qobject_cast<QAction*>(help))
                    a->trigger();
                else
                    static_cast<QAbstractButton*>(help)->click();
            });
        }
        fitScreen(window_);
        placeBesideMain(window_);
    }

    // Enter in a field of a window that runs on Enter.
    bool runsOnEnter(QObject* watched, QEvent* event) const
    {
        if (event->type() != QEvent::KeyPress || !window_->property(kRunOnEnter).toBool())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != window_)
            return false;
        if (auto* field = qobject_cast<QLineEdit*>(w); field && field->isReadOnly())
            return false;
        runCommandForFocus(window_);
        return true;
    }

    QWidget* window_;
    bool applied_ = false;
};

}  // namespace

void followDesktopConventions(QWidget* window) { window->installEventFilter(new Conventions(window)); }

bool isRunCommand(const QObject* command)
{
    if (command->property(kMarked).toBool())
        return true;
    if (auto* a = qobject_cast<const QAction*>(command))
        return !a->isSeparator() && !a->menu() && bareCaption(a->text()) == u"运行";
    auto* b = qobject_cast<const QAbstractButton*>(command);
    return b && !b->isCheckable() && bareCaption(b->text()) == u"运行";
}

QWidget* runOnEnter(QWidget* window)
{
    window->setProperty(kRunOnEnter, true);
    return window;
}

void runOnF5(QObject* command, QWidget* scope)
{
    command->setProperty(kMarked, true);
    if (scope)
        command->setProperty(kScope, QVariant::fromValue(scope));
}

}  // namespace widgets

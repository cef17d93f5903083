#include "desktopconventions.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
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

namespace widgets {

namespace {

const char* const kScope = "runOnF5Scope";
const char* const kMarked = "runOnF5";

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

void fitScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        return;
    // The room inside the window's frame, the title bar estimated before the
    // window system has drawn one.
    const QRect available = screen->availableGeometry();
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
    const QSize room(available.width() - 8, available.height() - title);
    QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (needed.width() > room.width() || needed.height() > room.height()) {
        window->setMinimumSize(0, 0);
        scrollContents(window);
    }
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    const QPoint topLeft(std::max(window->x(), available.left()), std::max(window->y(), available.top() + title));
    if (topLeft != window->pos())
        window->move(topLeft);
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
        }
        fitScreen(window_);
    }

    QWidget* window_;
    bool applied_ = false;
};

}  // namespace

void followDesktopConventions(QWidget* window) { window->installEventFilter(new Conventions(window)); }

void runOnF5(QObject* command, QWidget* scope)
{
    command->setProperty(kMarked, true);
    if (scope)
        command->setProperty(kScope, QVariant::fromValue(scope));
}

}  // namespace widgets

/*
 * Builds a help window from a name, a title and a text: the button that helpText returns closes
 * it, the box named Text1 wraps at its width, and the window starts at 540 by 520.
 */
#include "helpwindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "forms.h"

namespace widgets {

HelpWindow::HelpWindow(const char* name, const QString& title, const QString& text, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    widgets::window(this, name, title);
    connect(helpText(this, text, "Command1"), &QPushButton::clicked, this, &QWidget::close);
    findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    resize(540, 520);
}

}  // namespace widgets

#include "reportarea.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace widgets {

namespace {

constexpr char16_t kLoneCr = 0xE00D;
constexpr char16_t kLoneLf = 0xE00A;

// Posted at the first append of a batch; handled before the window system's
// events and the repaint, so the user never sees a report without its lines.
const QEvent::Type kFlushAppends = static_cast<QEvent::Type>(QEvent::registerEventType());

QString hideLoneBreaks(QString line)
{
    line.replace(u'\r', QChar(kLoneCr));
    line.replace(u'\n', QChar(kLoneLf));
    return line;
}

QString restoreLoneBreaks(QString line)
{
    line.replace(QChar(kLoneCr), u'\r');
    line.replace(QChar(kLoneLf), u'\n');
    return line;
}

}  // namespace

ReportArea::ReportArea(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Report columns are laid out with blanks, so they line up only in a
    // fixed-pitch font.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

QString ReportArea::reportText() const
{
    flushAppends();
    QString text;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next()) {
        if (b != document()->firstBlock())
            text += QStringLiteral("\r\n");
        text += restoreLoneBreaks(b.text());
    }
    return text;
}

void ReportArea::setReportText(const QString& text)
{
    // Lines are separated by CR LF only; any other CR or LF stays in its line.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QStringList shown;
    shown.reserve(lines.size());
    for (const QString& line : lines)
        shown << hideLoneBreaks(line);
    // Lines appended before are part of the text being replaced.
    pending_.clear();
    setPlainText(shown.join(u'\n'));
}

void ReportArea::appendReportLine(const QString& line)
{
    if (!flushPosted_) {
        QCoreApplication::postEvent(this, new QEvent(kFlushAppends), Qt::HighEventPriority);
        flushPosted_ = true;
    }
    pending_ << hideLoneBreaks(line);
}

void ReportArea::flushAppends() const
{
    if (pending_.isEmpty())
        return;
    // Every line starts with its line break; insertText makes each LF a new
    // paragraph, all in one edit of the document.
    QString text;
    for (const QString& line : std::as_const(pending_))
        text += u'\n' + line;
    pending_.clear();
    // The first new line's block is the old count.
    const int firstNew = document()->blockCount();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    // The view shows the part just appended, from its first line (or the
    // end, when the part is shorter than the view); the caret stays.
    // The vertical scroll position counts lines as shown: blocks, unless
    // lines are wrapped.
    verticalScrollBar()->setValue(lineWrapMode() == QPlainTextEdit::NoWrap
                                      ? firstNew
                                      : document()->findBlockByNumber(firstNew).firstLineNumber());
}

void ReportArea::showNewestLine()
{
    flushAppends();
    QTextCursor last(document()->lastBlock());
    setTextCursor(last);
    ensureCursorVisible();
}

bool ReportArea::event(QEvent* e)
{
    if (e->type() == kFlushAppends) {
        flushPosted_ = false;
        flushAppends();
        return true;
    }
    return QPlainTextEdit::event(e);
}

void ReportArea::appendLine(std::string_view line)
{
    appendReportLine(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

}  // namespace widgets

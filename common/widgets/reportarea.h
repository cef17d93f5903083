#pragma once
#include <QPlainTextEdit>
#include <QStringList>

#include "reportsink.h"

namespace widgets {

// A multi-line text box holding a report: lines separated by CR LF. Each
// paragraph of the document is one line. A lone CR or LF inside a line
// (possible in an opened file) is kept as a private-use stand-in so that it
// survives into the saved text.
//
// Appending is batched: the lines a command appends are collected and put
// into the document as one edit (one layout pass) just before the event loop
// handles anything else, so a report of thousands of lines costs what one
// insert of its text costs. Reading or replacing the text, and the window
// system's next event, see every line appended before, in order; a run that
// fails part way therefore leaves exactly the lines it appended before the
// failure. Read the text through reportText(), not through the document.
class ReportArea : public QPlainTextEdit, public common::ReportSink {
public:
    explicit ReportArea(QWidget* parent = nullptr);

    // The whole text, lines joined by CR LF.
    QString reportText() const;
    void setReportText(const QString& text);
    // A line break, then the line, at the end; the caret stays where it is,
    // the view scrolls to show the lines appended.
    void appendReportLine(const QString& line);

    void appendLine(std::string_view line) override;

    // Puts the lines appended so far into the document now.
    void flushAppends() const;
    // Scrolls to the newest line, the caret at its start.
    void showNewestLine();

protected:
    bool event(QEvent* e) override;

private:
    mutable QStringList pending_;
    bool flushPosted_ = false;
};

}  // namespace widgets

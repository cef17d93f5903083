#pragma once
// What the harness knows about one calculator window, read from its rules
// file (rules/PROGRAM.WINDOW.txt beside the harness; the format is in the README,
// "Fuzz run"):
// the messages the window may show, each by its title and text; the message
// that closes a completed run; the numbers that must stay within a physical
// range after a completed run (fields, labels, list items, report lines);
// and plausible engineering inputs for its fields.
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace fuzz {

struct NumberRange {
    double low = 0, high = 0;  // inclusive; +-infinity for an open end
    bool contains(double v) const { return v >= low && v <= high; }
    QString text() const;
};

// Every number of a text (a field, a label, a list item or report line), in order.
QList<double> numbersIn(const QString& text);

struct WindowRules {
    QString program, window;
    QString path;  // the rules file

    // (title, text) pairs the window may show.
    QSet<QPair<QString, QString>> messages;
    // The message that closes a completed run; with none, a completed run is
    // one that shows no message but warnings ("done quiet").
    std::optional<QPair<QString, QString>> done;
    // Messages that warn while the run goes on to complete.
    QSet<QPair<QString, QString>> warnings;

    // Fields and labels by object name: every number they show after a
    // completed run lies within the range.
    QMap<QString, NumberRange> fields;
    // List items and report lines: in every item or line that the run added
    // and that the pattern matches, every number after the match lies within
    // the range.
    struct LineRule {
        QRegularExpression pattern;
        NumberRange range;
    };
    QList<LineRule> listItems, reportLines;

    // Plausible engineering inputs: a range of values for a field, or texts
    // to choose from. A list the rules do not name gets one of its entries.
    struct Input {
        double low = 0, high = 0;
        int decimals = 2;
        QStringList texts;
    };
    QMap<QString, Input> inputs;

    bool allows(const QString& title, const QString& text) const { return messages.contains({title, text}); }
    bool completes(const QList<QPair<QString, QString>>& shown) const;
};

// The rules of every window, read from one folder; a window with no file
// has none (the harness reports that as a fault).
class RuleBook {
public:
    explicit RuleBook(QString folder) : folder_(std::move(folder)) {}
    // The window's rules; nothing when its file is missing. A file that cannot
    // be read as rules ends the harness with its line (exit status 2).
    const WindowRules* find(const QString& program, const QString& window);
    QString pathOf(const QString& program, const QString& window) const;

private:
    QString folder_;
    QMap<QString, std::optional<WindowRules>> read_;
};

}  // namespace fuzz

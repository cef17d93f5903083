/*
 * Reads one rules file per window, named PROGRAM.WINDOW.txt, on the first request and caches the
 * result in read_, including a missing file. Each line that is not blank or a comment starts with
 * a keyword: message, done, warning, field, list, report or input. A malformed line ends the
 * process with status 2, naming the file and the line. numbersIn and NumberRange::text serve the
 * range checks on shown numbers, and completes judges whether the messages shown mean a run ended
 * normally.
 */
#include "windowrules.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace fuzz {

namespace {

[[noreturn]] void badLine(const QString& path, int number, const QString& why)
{
    std::fprintf(stderr, "fuzz-fields: %s line %d: %s\n", qPrintable(path), number, qPrintable(why));
    // Status 2, the same status the harness uses for a usage error.
    std::exit(2);
}

std::optional<double> bound(const QString& text)
{
    // The words inf and -inf give an open end. Any other text must parse as a number, or the
    // result is empty.
    if (text == u"inf")
        return std::numeric_limits<double>::infinity();
    if (text == u"-inf")
        return -std::numeric_limits<double>::infinity();
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// "A | B | REST": the first `count` parts split at "|" and trimmed, then the
// rest of the line (trimmed) as one part, so that a message text or a
// pattern may hold "|" itself.
QStringList parts(const QString& line, int count)
{
    QStringList out;
    qsizetype from = 0;
    // Example: parts("1 | 2 | a|b", 2) gives "1", "2" and "a|b". A line with fewer bars gives
    // fewer parts, so every caller checks the count.
    for (int k = 0; k < count; ++k) {
        const qsizetype bar = line.indexOf(u'|', from);
        if (bar < 0)
            break;
        out << line.mid(from, bar - from).trimmed();
        from = bar + 1;
    }
    out << line.mid(from).trimmed();
    return out;
}

}  // namespace

QString NumberRange::text() const
{
    // Finite ends use 15 significant digits; infinite ends are written as inf and -inf, as in the
    // rules files.
    const auto one = [](double v) { return std::isinf(v) ? QString(v < 0 ? "-inf" : "inf") : QString::number(v, 'g', 15); };
    return QStringLiteral("[%1, %2]").arg(one(low), one(high));
}

QList<double> numbersIn(const QString& text)
{
    // Signed decimals with an optional exponent, as the windows write them
    // (".37", "-254.261", "1.5E+08"); a digit run inside a word such as "D12"
    // is a name, not a number.
    static const QRegularExpression number(
        QStringLiteral("(?<![A-Za-z0-9_.])[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    // Example: "D12 = 3.5E+02" gives only 350. The digits of D12 follow a letter or another digit,
    // so the lookbehind rejects them.
    QList<double> found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found << it.next().captured(0).toDouble();
    return found;
}

bool WindowRules::completes(const QList<QPair<QString, QString>>& shown) const
{
    // Without a done message, a run counts as completed when every message shown is a listed
    // warning, and also when none was shown. With one, the last message shown must equal it in
    // both title and text.
    if (!done)
        return std::all_of(shown.cbegin(), shown.cend(), [this](const auto& m) { return warnings.contains(m); });
    return !shown.isEmpty() && shown.last() == *done;
}

QString RuleBook::pathOf(const QString& program, const QString& window) const
{
    return folder_ + u'/' + program + u'.' + window + QStringLiteral(".txt");
}

const WindowRules* RuleBook::find(const QString& program, const QString& window)
{
    const QString key = program + u'.' + window;
    auto it = read_.find(key);
    if (it != read_.end())
        return it->has_value() ? &**it : nullptr;

    const QString path = pathOf(program, window);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        read_.insert(key, std::nullopt);
        return nullptr;
    }
    WindowRules r;
    r.program = program;
    r.window = window;
    r.path = path;
    int number = 0;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        ++number;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The keyword is everything up to the first space; the rest of the line is trimmed and
        // passed on.
        const qsizetype blank = line.indexOf(u' ');
        const QString word = blank < 0 ? line : line.left(blank);
        const QString rest = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
        const auto range = [&](const QString& low, const QString& high) {
            const auto lo = bound(low), hi = bound(high);
            // The two ends may be equal. Example: "0 | inf" is accepted, while "5 | 1" ends the
            // process.
            if (!lo || !hi || *lo > *hi)
                badLine(path, number, QStringLiteral("a range needs two numbers, the lower first"));
            return NumberRange{*lo, *hi};
        };
        if (word == u"message" || word == u"done" || word == u"warning") {
            // "done quiet" clears an earlier done line, so the last done line in the file decides.
            if (word == u"done" && rest == u"quiet") {
                r.done.reset();
                continue;
            }
            const QStringList p = parts(rest, 1);
            if (p.size() != 2 || p[1].isEmpty())
                badLine(path, number, QStringLiteral("expected: %1 TITLE | TEXT").arg(word));
            // Done and warning lines are also added to messages, so these texts count as allowed
            // messages too.
            r.messages.insert({p[0], p[1]});
            if (word == u"done")
                r.done = qMakePair(p[0], p[1]);
            if (word == u"warning")
                r.warnings.insert({p[0], p[1]});
        } else if (word == u"field") {
            const QStringList p = parts(rest, 2);
            if (p.size() != 3)
                badLine(path, number, QStringLiteral("expected: field NAME | LOW | HIGH"));
            r.fields.insert(p[0], range(p[1], p[2]));
        } else if (word == u"list" || word == u"report") {
            const QStringList p = parts(rest, 2);
            QRegularExpression pattern(p.value(2));
            if (p.size() != 3 || !pattern.isValid())
                badLine(path, number, QStringLiteral("expected: %1 LOW | HIGH | PATTERN").arg(word));
            (word == u"list" ? r.listItems : r.reportLines) << WindowRules::LineRule{pattern, range(p[0], p[1])};
        } else if (word == u"input") {
            const QStringList p = rest.split(u'|');
            WindowRules::Input in;
            const QString name = p.value(0).trimmed();
            // "NAME | = | A | B" lists fixed texts to type. Because the line is split at every
            // bar, such a text cannot itself contain "|".
            if (p.size() >= 2 && p[1].trimmed() == u"=") {
                for (qsizetype k = 2; k < p.size(); ++k)
                    in.texts << p[k].trimmed();
            } else if (p.size() == 3 || p.size() == 4) {
                const NumberRange v = range(p[1].trimmed(), p[2].trimmed());
                if (std::isinf(v.low) || std::isinf(v.high))
                    badLine(path, number, QStringLiteral("an input range needs finite ends"));
                in.low = v.low;
                in.high = v.high;
                // ok starts true so that a three-part line, which has no decimals part, passes the
                // check below with the Input's own decimals.
                bool ok = true;
                if (p.size() == 4)
                    in.decimals = p[3].trimmed().toInt(&ok);
                if (!ok || in.decimals < 0 || in.decimals > 6)
                    badLine(path, number, QStringLiteral("decimals: 0 to 6"));
            } else {
                badLine(path, number, QStringLiteral("expected: input NAME | LOW | HIGH [| DECIMALS], "
                                                     "or input NAME | = | TEXT | TEXT ..."));
            }
            if (name.isEmpty())
                badLine(path, number, QStringLiteral("an input needs a control name"));
            r.inputs.insert(name, in);
        } else {
            badLine(path, number, QStringLiteral("unknown rule \"%1\"").arg(word));
        }
    }
    it = read_.insert(key, std::move(r));
    return &**it;
}

}  // namespace fuzz

/*
 * Writes transcript lines. Each line has the temporary folder replaced by $TMP, then goes to the
 * diverted function if one is set, or else to standard output as UTF-8 with a newline. Errors pass
 * through the same path before the process ends.
 */
#include "transcript.h"

#include <cstdio>
#include <cstdlib>

namespace scenario {

void Transcript::line(const QString& text)
{
    QString out = text;
    if (!tmp_.isEmpty())
        out.replace(tmp_, QStringLiteral("$TMP"));
    if (divert_) {
        divert_(out);
        return;
    }
    const QByteArray bytes = out.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

void Transcript::error(const QString& reason)
{
    line(QStringLiteral("error: ") + reason);
    // This flush is needed because _Exit skips flushing stdio buffers, so the error line would
    // otherwise be lost.
    std::fflush(stdout);
    // Leave at once: the error may arise deep inside a window's handler.
    std::_Exit(2);
}

QString Transcript::quote(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'"')
            out += QStringLiteral("\\\"");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out + u'"';
}

}  // namespace scenario

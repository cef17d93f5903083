/*
 * Decides whether a message a window showed is one it may show. The allow-list is read once in the
 * constructor and checked first. Otherwise the text is searched for as a quoted literal in the
 * sources of the window's folder plus common and rcdesign. Those sources are read on first use for
 * each program/window pair and cached in sources_.
 */
#include "messagesources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace fuzz {

namespace {

// All .cpp and .h files below the folder, joined end to end. A newline after each file keeps the
// end of one file from joining the start of the next. Files that cannot be opened are skipped.
QByteArray readTree(const QString& folder)
{
    QByteArray all;
    QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll() + '\n';
    }
    return all;
}

}  // namespace

MessageSources::MessageSources(QString root, const QString& allowList) : root_(std::move(root))
{
    QFile f(allowList);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // Surrounding whitespace is trimmed, but the tab between WINDOW and TEXT stays. Blank lines
    // and lines starting with # are skipped.
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QString l = QString::fromUtf8(line).trimmed();
        if (!l.isEmpty() && !l.startsWith(u'#'))
            allowed_.insert(l);
    }
}

QString MessageSources::folderOf(const QString& program, const QString& window) const
{
    const QString programDir = root_ + u'/' + program;
    QDirIterator it(programDir, {window + QStringLiteral(".cpp")}, QDir::Files, QDirIterator::Subdirectories);
    // The first WINDOW.cpp found decides the folder. When there is none, the program's whole
    // folder is used.
    const QString found = it.hasNext() ? QFileInfo(it.next()).path() : programDir;
    return QDir(root_).relativeFilePath(found);
}

const QByteArray& MessageSources::sourcesOf(const QString& program, const QString& window)
{
    const QString key = program + u'/' + window;
    auto it = sources_.find(key);
    if (it == sources_.end()) {
        QByteArray all = readTree(root_ + u'/' + folderOf(program, window));
        for (const char* shared : {"common", "rcdesign"})
            all += readTree(root_ + u'/' + QLatin1String(shared));
        it = sources_.insert(key, all);
    }
    return *it;
}

bool MessageSources::allows(const QString& program, const QString& window, const QString& text)
{
    if (allowed_.contains(window + u'\t' + text) || allowed_.contains(QStringLiteral("*\t") + text))
        return true;
    // The text must appear exactly between double quotes, compared as UTF-8 bytes. A message
    // assembled from pieces, or written with escape sequences in the source, will not match.
    return sourcesOf(program, window).contains('"' + text.toUtf8() + '"');
}

}  // namespace fuzz

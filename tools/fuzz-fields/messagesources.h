#pragma once
// Which message texts a window may show: exactly those written as a string
// literal in the window's own source folder (the folder holding WINDOW.cpp
// under the program's folder), in common/ or in rcdesign/, plus the lines of
// an allow-list file. A new window joins without any change here.
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

namespace fuzz {

class MessageSources {
public:
    // root: the top of the source tree; allowList: lines "WINDOW<TAB>TEXT"
    // ("*" for any window); a missing file allows nothing more.
    MessageSources(QString root, const QString& allowList);

    bool allows(const QString& program, const QString& window, const QString& text);
    // The folder the window's messages are looked up in, relative to the root.
    QString folderOf(const QString& program, const QString& window) const;

private:
    const QByteArray& sourcesOf(const QString& program, const QString& window);

    QString root_;
    QHash<QString, QByteArray> sources_;  // by program/window
    QSet<QString> allowed_;               // "WINDOW\tTEXT"
};

}  // namespace fuzz

#pragma once
#include <QHash>

#include "platform.h"

namespace platform {

// Settings kept by QSettings under the program's name: they outlive the session.
class SystemSettings : public Settings {
public:
    QStringList stringList(const QString& key) override;
    void setStringList(const QString& key, const QStringList& value) override;
};

// Settings that live as long as the object: for tests and the scenario runner,
// which must never read or change what a user has kept.
class MemorySettings : public Settings {
public:
    QStringList stringList(const QString& key) override { return values_.value(key); }
    void setStringList(const QString& key, const QStringList& value) override { values_[key] = value; }

private:
    QHash<QString, QStringList> values_;
};

}  // namespace platform

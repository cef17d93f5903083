#include "settings.h"

#include <QSettings>

namespace platform {

namespace {
// One settings file for the whole suite; keys start with the program's name.
const char* const kOrganization = "bridge-calculators";
const char* const kFile = "settings";
}  // namespace

QStringList SystemSettings::stringList(const QString& key)
{
    const QSettings settings(QString::fromLatin1(kOrganization), QString::fromLatin1(kFile));
    return settings.value(key).toStringList();
}

void SystemSettings::setStringList(const QString& key, const QStringList& value)
{
    QSettings settings(QString::fromLatin1(kOrganization), QString::fromLatin1(kFile));
    settings.setValue(key, value);
}

}  // namespace platform

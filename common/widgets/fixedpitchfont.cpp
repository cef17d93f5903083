#include "fixedpitchfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace widgets {

namespace {

QString chineseFixedPitchFamily()
{
    // The fonts Debian ships for Chinese whose Latin letters are half as wide
    // as their Chinese characters; any other fixed-pitch Chinese font next.
    for (const char* known : {"WenQuanYi Micro Hei Mono", "Noto Sans Mono CJK SC", "WenQuanYi Zen Hei Mono"})
        if (QFontDatabase::hasFamily(QString::fromLatin1(known)))
            return QString::fromLatin1(known);
    for (const QString& family : QFontDatabase::families(QFontDatabase::SimplifiedChinese))
        if (QFontDatabase::isFixedPitch(family))
            return family;
    return {};
}

}  // namespace

QFont fixedPitchChineseFont(double pointSize)
{
    static const QString family = chineseFixedPitchFamily();
    QFont font = family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pointSize);
    return font;
}

int lineColumns(const QString& line)
{
    int columns = 0;
    for (const QChar c : line)
        columns += charColumns(c);
    return columns;
}

}  // namespace widgets

#pragma once
// The font report columns line up in: fixed pitch, with Chinese glyphs, each
// Chinese character as wide as two Latin ones.
#include <QFont>
#include <QString>

namespace widgets {

// A fixed-pitch font covering Simplified Chinese at the given size; the
// system's fixed font when none is installed (Chinese may then come from a
// fallback font and not keep to the columns).
QFont fixedPitchChineseFont(double pointSize);

// The columns a line takes as reports lay it out: one for each ASCII
// character, two for any other (a character of two bytes in the Chinese code
// page, shown full width).
int lineColumns(const QString& line);
inline int charColumns(QChar c) { return c.unicode() < 0x80 ? 1 : 2; }

}  // namespace widgets

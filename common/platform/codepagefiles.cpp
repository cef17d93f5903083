#include "codepagefiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <langinfo.h>

namespace platform {

CodePageFiles::CodePageFiles(QByteArray codePage) : codePage_(std::move(codePage)) {}

QByteArray CodePageFiles::localeCodePage()
{
    const char* set = nl_langinfo(CODESET);
    return set && *set ? QByteArray(set) : QByteArray("UTF-8");
}

QByteArray CodePageFiles::reportCodePage(const QByteArray& localeSet)
{
    // GB18030 keeps every GBK and GB2312 character in its bytes and gives the
    // rest (rare hanzi, emoji, symbols pasted from elsewhere) four-byte codes,
    // so nothing is saved as "?".
    static const QList<QByteArray> gbkSets = {"GBK", "CP936", "MS936", "WINDOWS-936", "GB2312", "EUC-CN"};
    if (gbkSets.contains(localeSet.toUpper()))
        return QByteArrayLiteral("GB18030");
    // The kinds of character the reports are made of: Chinese text, full-width
    // punctuation and signs, the ideographic space, Roman numerals of the
    // steel grades, the degree, minute and second signs of angles.
    static const QString probe = QStringLiteral("截面特性横向分布系数钢筋砼计算结果，：（）＝－—→　ⅠⅡⅢ°′″α");
    QStringEncoder encoder(localeSet.constData());
    if (encoder.isValid()) {
        const QByteArray bytes = encoder.encode(probe);
        QStringDecoder decoder(localeSet.constData());
        if (!encoder.hasError() && decoder.isValid() && QString(decoder.decode(bytes)) == probe)
            return localeSet;
    }
    return QByteArrayLiteral("UTF-8");
}

QByteArray CodePageFiles::encode(const QString& text) const
{
    QStringEncoder whole(codePage_.constData());
    if (!whole.isValid())
        return {};
    QByteArray bytes = whole.encode(text);
    if (!whole.hasError())
        return bytes;
    // Some character has no place in the code page: encode one character at a
    // time so that exactly those become "?" (encoders differ in their own
    // substitute byte).
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder one(codePage_.constData());
        const QByteArray piece = one.encode(QStringView(text).mid(i, n));
        bytes += one.hasError() ? QByteArray("?") : piece;
        i += n;
    }
    return bytes;
}

std::optional<QString> CodePageFiles::decode(const QByteArray& bytes) const
{
    QStringDecoder decoder(codePage_.constData());
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError() && codePage_ == "GB18030") {
        // A report saved in GBK before its locale read GB18030: the two agree
        // on every GBK character but the euro sign, which GBK writes as the
        // single byte 80 that GB18030 does not have.
        QStringDecoder gbk("GBK");
        QString older = gbk.decode(bytes);
        if (!gbk.hasError())
            return older;
    }
    return text;
}

QStringList CodePageFiles::splitLines(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            lines << line;
            line.clear();
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

bool CodePageFiles::isRegularOrMissing(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

std::optional<QStringList> CodePageFiles::readLines(const QString& path)
{
    // A named pipe or a device would block the open or the read, or never end;
    // a huge file would be held in memory several times over.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestReadableFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than allowed tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(kLargestReadableFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kLargestReadableFile)
        return std::nullopt;
    const auto text = decode(bytes);
    if (!text)
        return std::nullopt;
    return splitLines(*text);
}

bool CodePageFiles::append(const QString& path, const QString& text)
{
    const QByteArray bytes = encode(text);
    if (bytes.isEmpty() && !text.isEmpty())
        return false;  // unknown code page
    // Only a regular file or a new one: writing to a named pipe nobody reads
    // would block for ever.
    if (!isRegularOrMissing(path))
        return false;
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const qint64 before = file.size();

    QByteArray toWrite = bytes;
    const bool simulateFull = failNextWrite_;
    failNextWrite_ = false;
    if (simulateFull)
        toWrite.truncate(bytes.size() / 2);
    const bool ok = file.write(toWrite) == toWrite.size() && file.flush() && !simulateFull;
    if (ok) {
        file.close();
        return file.error() == QFileDevice::NoError;
    }
    // A write that stops part way must not leave half a report behind.
    file.close();
    if (existed)
        QFile::resize(path, before);
    else
        QFile::remove(path);
    return false;
}

TextFiles::WholeFile CodePageFiles::readWhole(const QString& path, qint64 limit)
{
    using Status = WholeFile::Status;
    const QFileInfo info(path);
    if (!info.exists())
        return {Status::Missing, {}};
    // A pipe or a device would block the read or never end.
    if (!info.isFile())
        return {Status::NotRegular, {}};
    if (info.size() > limit)
        return {Status::TooLarge, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Status::Unreadable, {}};
    // Read one byte past the limit: a file that grew since it was looked at
    // is still refused.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return {Status::Unreadable, {}};
    if (bytes.size() > limit)
        return {Status::TooLarge, {}};
    return {Status::Read, std::move(bytes)};
}

bool CodePageFiles::replaceWhole(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool simulateFull = failNextWrite_;
    failNextWrite_ = false;
    const QByteArray toWrite = simulateFull ? bytes.left(bytes.size() / 2) : bytes;
    if (file.write(toWrite) != toWrite.size() || simulateFull) {
        file.cancelWriting();
        file.commit();  // removes the temporary file, leaves the old one
        return false;
    }
    return file.commit();
}

}  // namespace platform

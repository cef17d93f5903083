#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <functional>

#include "codepagefiles.h"
#include "qtplatform.h"
#include "reportcommands.h"

using platform::CodePageFiles;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

TEST(CodePageFiles, SplitsAtCrOrCrLfButKeepsALoneLf)
{
    EXPECT_EQ(CodePageFiles::splitLines("A\r\nB\rC\nD\r\n"), (QStringList{"A", "B", "C\nD"}));
    EXPECT_EQ(CodePageFiles::splitLines("\r\n\r\nX"), (QStringList{"", "", "X"}));
    EXPECT_EQ(CodePageFiles::splitLines(""), QStringList{});
}

TEST(CodePageFiles, AppendsInGbkWithQuestionMarksForWhatGbkCannotHold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("r.txt");
    CodePageFiles gbk("GBK");
    ASSERT_TRUE(gbk.append(path, QString::fromUtf8("中A\r\n")));
    ASSERT_TRUE(gbk.append(path, QString::fromUtf8("😀é")));
    // 中 is D6 D0 in GBK; the emoji has no GBK code; é has one (A8 A6).
    EXPECT_EQ(bytesOf(path), QByteArray("\xD6\xD0" "A\r\n?\xA8\xA6"));
    EXPECT_EQ(gbk.readLines(path), (QStringList{QString::fromUtf8("中A"), QString::fromUtf8("?é")}));
}

TEST(CodePageFiles, AFailedWriteLeavesTheFileAsItWas)
{
    // Appending a report and writing a whole file anew: a write that stops
    // half way leaves an existing file as it was, and no new file or
    // temporary file behind.
    using Write = std::function<bool(CodePageFiles&, const QString&, const QByteArray&)>;
    const Write writes[] = {
        [](CodePageFiles& f, const QString& path, const QByteArray& b) { return f.append(path, QString::fromUtf8(b)); },
        [](CodePageFiles& f, const QString& path, const QByteArray& b) { return f.replaceWhole(path, b); },
    };
    for (const Write& write : writes) {
        QTemporaryDir dir;
        const QString path = dir.filePath("r.txt");
        CodePageFiles utf8("UTF-8");
        ASSERT_TRUE(write(utf8, path, "first\r\n"));
        utf8.failNextWrite();
        EXPECT_FALSE(write(utf8, path, "a long second report that stops half way\r\n"));
        EXPECT_EQ(bytesOf(path), QByteArray("first\r\n"));

        const QString fresh = dir.filePath("new.txt");
        utf8.failNextWrite();
        EXPECT_FALSE(write(utf8, fresh, "report\r\n"));
        EXPECT_FALSE(QFile::exists(fresh));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"r.txt"});
    }
}

TEST(CodePageFiles, AWholeFileIsWrittenAnewWithExactlyItsBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.csv");
    CodePageFiles gbk("GBK");  // the bytes go as they are, whatever the code page
    const QByteArray table("\xEF\xBB\xBF\xE6\xA1\xA9\xE5\x8F\xB7,X\r\n");
    ASSERT_TRUE(gbk.replaceWhole(path, table));
    EXPECT_EQ(bytesOf(path), table);
    ASSERT_TRUE(gbk.replaceWhole(path, "K0+000.000,,2.000,1.000,0\r\n"));
    EXPECT_EQ(bytesOf(path), QByteArray("K0+000.000,,2.000,1.000,0\r\n"));
    EXPECT_FALSE(gbk.replaceWhole(dir.filePath("no such folder/t.csv"), table));
}

TEST(CodePageFiles, AMissingFileCannotBeRead)
{
    CodePageFiles gbk("GBK");
    EXPECT_FALSE(gbk.readLines("/nonexistent/dir/file.txt").has_value());
}

TEST(CodePageFiles, ALocaleThatCannotHoldChineseFallsBackToUtf8)
{
    const struct {
        const char* localeSet;
        const char* used;
    } cases[] = {
        {"GBK", "GBK"},
        {"GB18030", "GB18030"},
        {"UTF-8", "UTF-8"},
        {"ANSI_X3.4-1968", "UTF-8"},  // no locale set at all
        {"ISO-8859-1", "UTF-8"},
        {"no such code set", "UTF-8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePageFiles::reportCodePage(c.localeSet), QByteArray(c.used)) << c.localeSet;
}

// A program started with LANG, LC_ALL and LC_CTYPE unset (from a service, a
// container) runs in the POSIX locale, whose code set is ASCII.
TEST(CodePageFiles, AReportSavedWithNoLocaleSetReadsBackIdentical)
{
    const char* const variables[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    QList<QByteArray> saved;
    for (const char* v : variables) {
        saved << qgetenv(v);
        qunsetenv(v);
    }
    std::setlocale(LC_ALL, "");
    EXPECT_EQ(CodePageFiles::localeCodePage(), QByteArray("ANSI_X3.4-1968"));

    QTemporaryDir dir;
    const QString path = dir.filePath("r.txt");
    const QString report = QString::fromUtf8("     2003-5-17  9:41:07\r\n       截面抗弯惯性矩(m4)= .568337984\r\n"
                                             "       梁号            MR            MQ");
    platform::QtPlatform qt;
    ASSERT_TRUE(platform::appendReport(qt.services(), path, report));
    const auto lines = qt.services().files.readLines(path);

    for (int i = 0; i < 3; ++i)
        if (!saved[i].isNull())
            qputenv(variables[i], saved[i]);
    std::setlocale(LC_ALL, "");

    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->join(QStringLiteral("\r\n")), report);
}

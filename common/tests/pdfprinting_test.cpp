// Printing a report to a PDF file through Qt's own print dialog, as a user
// does on a machine with no printer, and reading the file's text back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "qtplatform.h"
#include "reportcommands.h"

namespace {

// Acts on the print dialog once it is up; the dialog runs its own event loop.
void onPrintDialog(const std::function<void(QPrintDialog*)>& act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(10);
}

QString pdfText(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return "pdftotext failed: " + QString::fromLocal8Bit(reader.readAllStandardError());
    return QString::fromUtf8(reader.readAllStandardOutput());
}

}  // namespace

TEST(PrintToPdf, WithoutAPrinterTheDialogOffersAPdfFileAndTheFileHoldsTheReport)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    QTemporaryDir dir;
    const QString path = dir.filePath("报告.pdf");
    platform::QtPlatform qt;

    QString offered;
    onPrintDialog([&](QPrintDialog* dialog) {
        auto* printers = dialog->findChild<QComboBox*>("printers");
        auto* file = dialog->findChild<QLineEdit*>("filename");
        ASSERT_TRUE(printers && file);
        EXPECT_EQ(printers->currentText(), "Print to File (PDF)");
        offered = file->text();
        file->setText(path);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const QString report = "2026/12/12 09:30:00\r\n\r\n       截面面积(m2)= .5\r\n       截面抗弯惯性矩(m4)= .041666667";
    ASSERT_TRUE(platform::printCopies(qt.services(), nullptr, report));

    EXPECT_EQ(QFileInfo(offered).fileName(), "common_qt_tests.pdf");
    EXPECT_TRUE(QFileInfo(QFileInfo(offered).path()).isDir()) << offered.toStdString();
    const QStringList lines = pdfText(path).split('\n');
    ASSERT_GE(lines.size(), 4) << pdfText(path).toStdString();
    EXPECT_EQ(lines[0].simplified(), "2026/12/12 09:30:00");
    EXPECT_EQ(lines[1].simplified(), "");
    EXPECT_EQ(lines[2].simplified(), "截面面积(m2)= .5");
    EXPECT_EQ(lines[3].simplified(), "截面抗弯惯性矩(m4)= .041666667");

    // The next print command offers the file chosen last; cancelling prints nothing.
    onPrintDialog([&](QPrintDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>("filename")->text(), path);
        dialog->reject();
    });
    EXPECT_FALSE(platform::printCopies(qt.services(), nullptr, "x"));
}

#include "qtplatform.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "painterjob.h"

namespace platform {

QString applicationTitle() { return QCoreApplication::applicationName(); }

QString qtFileFilter(const QString& filter)
{
    // Pairs of description and pattern; Qt wants "description (patterns)".
    // A description that ends with its own patterns in brackets already is
    // one, and is shown as it is rather than with the patterns twice.
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ');
        const QString& description = parts.at(i);
        if (description.endsWith(u'(' + patterns + u')'))
            filters << description;
        else
            filters << description + QStringLiteral(" (") + patterns + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

void keepTitleReadable(QMessageBox& box)
{
    // A box is as wide as its text; a short text would cut the title to its
    // first letters. A spacer across the box's grid keeps it wide enough for
    // the title and the title bar's buttons.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QFontMetrics metrics(box.font());
    const int width = std::max(metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height(),
                               20 * metrics.averageCharWidth());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QString longTimeWithoutZone(const QLocale& locale, const QTime& t)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(u't');
    return locale.toString(t, format.simplified());
}

QtPlatform::QtPlatform()
    : files_(CodePageFiles::reportCodePage(CodePageFiles::localeCodePage())),
      services_{*this, *this, *this, files_, *this, *this, settings_}
{
}

QtPlatform::~QtPlatform() = default;

QPrinter& QtPlatform::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

Answer QtPlatform::show(QWidget* parent, const QString& text, const QString& title, Icon icon,
                        Buttons buttons)
{
    const QMessageBox::Icon qtIcon = icon == Icon::Information ? QMessageBox::Information
                                     : icon == Icon::Warning   ? QMessageBox::Warning
                                                               : QMessageBox::NoIcon;
    const auto qtButtons = buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No
                           : buttons == Buttons::SaveDiscardCancel
                               ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
                               : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(qtIcon, title.isEmpty() ? applicationTitle() : title, text, qtButtons, parent);
    // Every question asks before destroying work (clearing a report or the
    // fields), so Enter answers No.
    if (buttons == Buttons::YesNo)
        box.setDefaultButton(QMessageBox::No);
    if (buttons == Buttons::SaveDiscardCancel) {
        // Enter keeps the work; Escape and the close box go back to it.
        box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    keepTitleReadable(box);
    const int chosen = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (buttons == Buttons::SaveDiscardCancel)
        return chosen == QMessageBox::Save      ? Answer::Yes
               : chosen == QMessageBox::Discard ? Answer::No
                                                : Answer::Cancel;
    return chosen == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<QString> QtPlatform::openFile(QWidget* parent, const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), qtFileFilter(filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::saveFile(QWidget* parent, const QString& filter)
{
    const QString path = QFileDialog::getSaveFileName(parent, QString(), QString(), qtFileFilter(filter),
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<Dialogs::SaveChoice> QtPlatform::saveFileOfType(QWidget* parent, const QString& filter)
{
    const QString filters = qtFileFilter(filter);
    QString chosen;
    const QString path = QFileDialog::getSaveFileName(parent, QString(), QString(), filters, &chosen,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    const qsizetype type = filters.split(QStringLiteral(";;")).indexOf(chosen);
    return SaveChoice{path, type < 0 ? 0 : static_cast<int>(type)};
}

std::optional<QString> QtPlatform::openFileIn(QWidget* parent, const QString& filter, const QString& folder)
{
    const QString path = QFileDialog::getOpenFileName(parent, QString(), folder, qtFileFilter(filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::saveFileAs(QWidget* parent, const QString& filter, const QString& folder,
                                              const QString& suffix)
{
    // The dialog adds the suffix before it looks for an existing file, so the
    // question about replacing a file is asked of the name that is written.
    QFileDialog dialog(parent, QString(), folder, qtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QString QtPlatform::dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

std::optional<int> QtPlatform::print(QWidget* parent)
{
    offerPdfFile(printer());
    QPrintDialog dialog(&printer(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The callers print each copy themselves, so the printer must not repeat them.
    const int copies = std::max(1, printer_->copyCount());
    printer_->setCopyCount(1);
    return copies;
}

std::optional<FontChoice> QtPlatform::font(QWidget* parent, const FontChoice& current)
{
    QFont start(current.family);
    start.setPointSizeF(current.size);
    start.setBold(current.bold);
    start.setItalic(current.italic);
    start.setUnderline(current.underline);
    start.setStrikeOut(current.strikeout);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, parent);
    if (!ok)
        return std::nullopt;
    // Qt's font dialog has no colour; the colour is asked right after it.
    // Cancelling that step keeps the font just chosen with the current colour.
    QColor color = QColorDialog::getColor(current.color, parent);
    if (!color.isValid())
        color = current.color;
    return FontChoice{chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic(),
                      chosen.underline(), chosen.strikeOut(), color};
}

std::unique_ptr<PrintJob> QtPlatform::startJob()
{
    return startPainterJob(printer());
}

QDateTime QtPlatform::now() { return QDateTime::currentDateTime(); }

QString QtPlatform::shortDate(const QDateTime& t)
{
    return QLocale::system().toString(t.date(), QLocale::ShortFormat);
}

QString QtPlatform::longTime(const QDateTime& t) { return longTimeWithoutZone(QLocale::system(), t.time()); }

QString QtPlatform::systemInformationTool()
{
    for (const char* tool : {"hardinfo", "hardinfo2", "kinfocenter", "gnome-system-monitor"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool QtPlatform::launch(const QString& path) { return QProcess::startDetached(path, {}); }

void QtPlatform::quit()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

}  // namespace platform

#include "painterjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <QStandardPaths>

#include "picturebox.h"

namespace platform {

namespace {

class PainterJob : public PrintJob {
public:
    explicit PainterJob(QPrinter& printer) : printer_(printer) {}
    ~PainterJob() override
    {
        // A job left without end() failed part way: nothing of it is sent.
        if (painter_.isActive()) {
            printer_.abort();
            painter_.end();
        }
    }

    bool open() { return painter_.begin(&printer_); }

    bool printLine(const QString& line) override
    {
        const QFontMetrics metrics = painter_.fontMetrics();
        const int height = metrics.lineSpacing();
        const int pageHeight = painter_.viewport().height();
        if (y_ + height > pageHeight && y_ > 0) {
            if (!printer_.newPage())
                return false;
            y_ = 0;
        }
        painter_.drawText(0, y_ + metrics.ascent(), line);
        y_ += height;
        return printer_.printerState() != QPrinter::Error;
    }

    bool printPicture(const drawing::Picture& picture) override
    {
        if ((y_ > 0 || pages_ > 0) && !printer_.newPage())
            return false;
        ++pages_;
        // Across the page, no taller than two thirds of its width.
        const QRect page = painter_.viewport();
        const double height = std::min<double>(page.height(), page.width() * 2.0 / 3.0);
        widgets::paintPicture(painter_, picture, QRectF(0, 0, page.width(), height));
        y_ = static_cast<int>(height);
        return printer_.printerState() != QPrinter::Error;
    }

    bool end() override { return painter_.end() && printer_.printerState() != QPrinter::Error; }

private:
    QPrinter& printer_;
    QPainter painter_;
    int y_ = 0;
    int pages_ = 0;  // pages begun by a picture
};

}  // namespace

std::unique_ptr<PrintJob> startPainterJob(QPrinter& printer)
{
    auto job = std::make_unique<PainterJob>(printer);
    if (!job->open())
        return nullptr;
    return job;
}

void offerPdfFile(QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty())
        return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    printer.setOutputFileName(QDir(folder).filePath(program + QStringLiteral(".pdf")));
}

}  // namespace platform

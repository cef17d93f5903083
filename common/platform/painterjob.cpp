#include "painterjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fixedpitchfont.h"
#include "picturebox.h"
#include "reportdocx.h"
#include "reportpages.h"

namespace platform {

namespace {

// Reports are laid out with blanks in columns; they are printed in a
// fixed-pitch font, each character in its own cells (a Chinese character in
// two), so their tables keep their columns on paper. The size is the usual
// 10.5 points unless the widest line of the job needs a smaller one to fit
// the page's width; a line too wide even at the smallest size goes on over
// the next lines.
constexpr double kUsualPoints = 10.5;
constexpr double kSmallestPoints = 5;

class PainterJob : public PrintJob {
public:
    // printer: the device when it is a printer (its state and abort), else nullptr.
    PainterJob(QPagedPaintDevice& device, QPrinter* printer) : device_(device), printer_(printer) {}
    ~PainterJob() override
    {
        // A job left without end() failed part way: nothing of it is sent.
        if (painter_.isActive()) {
            if (printer_)
                printer_->abort();
            painter_.end();
        }
    }

    bool open() { return painter_.begin(&device_); }

    // The lines are painted at the end, when the widest is known.
    bool printLine(const QString& line) override
    {
        if (documents_.empty())
            documents_.emplace_back();
        documents_.back().lines.push_back(line.toStdString());
        widest_ = std::max(widest_, widgets::lineColumns(trimmedRight(line)));
        return healthy();
    }

    bool startHandIn(const report::TitlePage& title) override
    {
        documents_.push_back({title, {}});
        return healthy();
    }

    // A picture goes across the page, on a page of its own, as it is printed.
    bool printPicture(const drawing::Picture& picture) override
    {
        if (pictures_ > 0) {
            if (!device_.newPage())
                return false;
        }
        ++pictures_;
        // No taller than two thirds of the page's width.
        const QRect page = painter_.viewport();
        const double height = std::min<double>(page.height(), page.width() * 2.0 / 3.0);
        widgets::paintPicture(painter_, picture, QRectF(0, 0, page.width(), height));
        return healthy();
    }

    bool end() override
    {
        const bool painted = paintAll();
        return painter_.end() && painted && healthy();
    }

private:
    struct Document {
        std::optional<report::TitlePage> title;  // a report handed in; none: a plain listing
        std::vector<std::string> lines;
    };

    bool healthy() const { return !printer_ || printer_->printerState() != QPrinter::Error; }

    static QString trimmedRight(const QString& line)
    {
        qsizetype n = line.size();
        while (n > 0 && line.at(n - 1) == u' ')
            --n;
        return line.left(n);
    }

    // The font at a size, and its Latin letters narrowed (or widened) to
    // exactly half the width of its Chinese characters: one column.
    void useFont(double points)
    {
        font_ = widgets::fixedPitchChineseFont(points);
        const QFontMetricsF metrics(font_, painter_.device());
        cell_ = metrics.horizontalAdvance(u'中') / 2;
        latin_ = font_;
        const double latin = metrics.horizontalAdvance(u'0');
        if (latin > 0 && std::abs(latin - cell_) > 0.01 * cell_)
            latin_.setStretch(static_cast<int>(std::lround(100 * cell_ / latin)));
        // Dashes and box lines of two columns whose glyph is as narrow as a
        // Latin letter are widened to fill their two columns, so that a rule
        // of them stays one line, as the Chinese code page's fonts draw it.
        wide_ = font_;
        if (latin > 0)
            wide_.setStretch(static_cast<int>(std::lround(200 * cell_ / latin)));
        latinAdvance_ = latin;
        const QFontMetricsF latinMetrics(latin_, painter_.device());
        // Runs of Latin letters are drawn as one text when all take the same width.
        latinRuns_ = latinMetrics.horizontalAdvance(u'i') == latinMetrics.horizontalAdvance(u'W');
        metrics_ = metrics;
        ascent_ = metrics.ascent();
        lineHeight_ = metrics.lineSpacing();
    }

    // Where the text goes, in painter coordinates: the printable area, inside
    // the handed-in page's margins when the report is handed in (a printer
    // whose own margins are wider keeps its own).
    QRectF textArea(bool handedIn) const
    {
        const QRectF printable(painter_.viewport());
        if (!handedIn)
            return QRectF(0, 0, printable.width(), printable.height());
        const QPageLayout layout = device_.pageLayout();
        const int dpi = device_.logicalDpiX();
        const QRectF full = layout.fullRectPixels(dpi);
        const QRectF paint = layout.paintRectPixels(dpi);
        const double px = dpi / 25.4;
        const report::Margins& m = report::kPageMargins;
        const QRectF wanted = full.adjusted(m.left * px, m.top * px, -m.right * px, -m.bottom * px);
        const QRectF area = wanted.intersected(paint).translated(-paint.topLeft());
        return area.isEmpty() ? QRectF(0, 0, printable.width(), printable.height()) : area;
    }

    bool paintAll()
    {
        const bool handedIn = std::any_of(documents_.begin(), documents_.end(),
                                          [](const Document& d) { return d.title.has_value(); });
        const QRectF area = textArea(handedIn);
        // Glyph widths do not scale exactly with the size: step down until it fits.
        double points = kUsualPoints;
        useFont(points);
        while (widest_ > 0 && cell_ * widest_ > area.width() && points > kSmallestPoints) {
            points = std::max(kSmallestPoints, std::min(points * 0.98, points * area.width() / (cell_ * widest_)));
            useFont(points);
        }
        const report::Grid grid{std::max(1, static_cast<int>(area.width() / cell_)),
                                std::max(1, static_cast<int>(area.height() / lineHeight_))};

        // The last page of pictures carries the number of pages they took;
        // lines after a picture start on a page of their own.
        if (pictures_ > 0) {
            const QString number = QString::fromStdString(report::plainPageFooter(pictures_));
            const int width = widgets::lineColumns(number);
            paintLine(number, area.left() + std::max(0, (grid.columns - width) / 2) * cell_,
                      area.top() + (report::bodyRows(grid, false) + 1) * lineHeight_ + ascent_);
        }
        bool first = pictures_ == 0;
        for (const Document& document : documents_) {
            const auto pages = report::layOut(document.lines, grid, document.title ? &*document.title : nullptr);
            for (const report::Page& page : pages) {
                if (!first && !device_.newPage())
                    return false;
                first = false;
                for (const report::PlacedLine& line : page.lines)
                    paintLine(QString::fromStdString(line.text), area.left() + line.column * cell_,
                              area.top() + line.row * lineHeight_ + ascent_);
                if (!healthy())
                    return false;
            }
        }
        return true;
    }

    static bool isRule(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= 0x2010 && u <= 0x2015) || (u >= 0x2500 && u <= 0x257F) || u == 0xFF5E;
    }

    // Every character in its own columns: Latin runs in the narrowed font,
    // any other character in its two columns, centred (a rule widened).
    void paintLine(const QString& line, double left, double baseline)
    {
        int column = 0;
        qsizetype i = 0;
        while (i < line.size()) {
            if (line.at(i).unicode() < 0x80) {
                qsizetype j = i + 1;
                while (latinRuns_ && j < line.size() && line.at(j).unicode() < 0x80)
                    ++j;
                const QString run = line.mid(i, j - i);
                if (!run.trimmed().isEmpty()) {
                    painter_.setFont(latin_);
                    painter_.drawText(QPointF(left + column * cell_, baseline), run);
                }
                column += static_cast<int>(run.size());
                i = j;
                continue;
            }
            // A character outside the basic plane is two UTF-16 units, drawn as one.
            const qsizetype units = line.at(i).isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
            const QString c = line.mid(i, units);
            const double advance = metrics_.horizontalAdvance(c);
            const bool widen = units == 1 && isRule(c.at(0)) && std::abs(advance - latinAdvance_) < 0.01 * cell_;
            painter_.setFont(widen ? wide_ : font_);
            const double offset = widen ? 0 : (2 * cell_ - advance) / 2;
            painter_.drawText(QPointF(left + column * cell_ + offset, baseline), c);
            column += 2;
            i += units;
        }
    }

    QPagedPaintDevice& device_;
    QPrinter* printer_;
    QPainter painter_;
    std::vector<Document> documents_;
    int widest_ = 0;
    QFontMetricsF metrics_{QFont()};
    QFont font_;
    QFont latin_;
    QFont wide_;
    double latinAdvance_ = 0;
    double cell_ = 1;
    double ascent_ = 0;
    double lineHeight_ = 1;
    bool latinRuns_ = false;
    int pictures_ = 0;  // pages taken by pictures
};

}  // namespace

std::unique_ptr<PrintJob> startPainterJob(QPrinter& printer)
{
    auto job = std::make_unique<PainterJob>(printer, &printer);
    if (!job->open())
        return nullptr;
    return job;
}

std::unique_ptr<PrintJob> startPainterJob(QPdfWriter& writer)
{
    auto job = std::make_unique<PainterJob>(writer, nullptr);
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

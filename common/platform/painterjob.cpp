#include "painterjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

#include "fixedpitchfont.h"
#include "picturebox.h"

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

    // The lines are painted at the end, when the widest is known.
    bool printLine(const QString& line) override
    {
        lines_ << line;
        widest_ = std::max(widest_, widgets::lineColumns(trimmedRight(line)));
        return printer_.printerState() != QPrinter::Error;
    }

    // A picture goes across the page, on a page of its own, as it is printed.
    bool printPicture(const drawing::Picture& picture) override
    {
        if (pictures_ > 0) {
            if (!printer_.newPage())
                return false;
            ++page_;
        }
        ++pictures_;
        // No taller than two thirds of the page's width.
        const QRect page = painter_.viewport();
        const double height = std::min<double>(page.height(), page.width() * 2.0 / 3.0);
        widgets::paintPicture(painter_, picture, QRectF(0, 0, page.width(), height));
        return printer_.printerState() != QPrinter::Error;
    }

    bool end() override
    {
        const bool painted = paintAll();
        return painter_.end() && painted && printer_.printerState() != QPrinter::Error;
    }

private:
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

    bool paintAll()
    {
        const QRect area = painter_.viewport();
        // Glyph widths do not scale exactly with the size: step down until it fits.
        double points = kUsualPoints;
        useFont(points);
        while (widest_ > 0 && cell_ * widest_ > area.width() && points > kSmallestPoints) {
            points = std::max(kSmallestPoints, std::min(points * 0.98, points * area.width() / (cell_ * widest_)));
            useFont(points);
        }
        const int columns = std::max(1, static_cast<int>(area.width() / cell_));
        // Two lines at the foot of each page: a blank one and the page number.
        const int linesPerPage = std::max(1, static_cast<int>(area.height() / lineHeight_) - 2);

        // Lines after a picture start on a page of their own.
        if (pictures_ > 0 && !lines_.isEmpty()) {
            paintPageNumber(area, linesPerPage);
            if (!printer_.newPage())
                return false;
            ++page_;
        }
        int row = 0;
        for (const QString& line : std::as_const(lines_)) {
            for (const QString& piece : pieces(line, columns)) {
                if (row == linesPerPage) {
                    paintPageNumber(area, linesPerPage);
                    if (!printer_.newPage())
                        return false;
                    ++page_;
                    row = 0;
                }
                paintLine(piece, 0, row * lineHeight_ + ascent_);
                ++row;
            }
            if (printer_.printerState() == QPrinter::Error)
                return false;
        }
        paintPageNumber(area, linesPerPage);
        return true;
    }

    // A line cut into pieces of at most the given columns (trailing blanks
    // beyond the page are dropped); an empty line is one empty piece.
    static QStringList pieces(const QString& line, int columns)
    {
        const QString text = widgets::lineColumns(line) > columns ? trimmedRight(line) : line;
        QStringList out;
        QString piece;
        int used = 0;
        for (const QChar c : text) {
            const int w = widgets::charColumns(c);
            if (used + w > columns && !piece.isEmpty()) {
                out << piece;
                piece.clear();
                used = 0;
            }
            piece += c;
            used += w;
        }
        out << piece;
        return out;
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
            const QChar c = line.at(i);
            const double advance = metrics_.horizontalAdvance(c);
            const bool widen = isRule(c) && std::abs(advance - latinAdvance_) < 0.01 * cell_;
            painter_.setFont(widen ? wide_ : font_);
            const double offset = widen ? 0 : (2 * cell_ - advance) / 2;
            painter_.drawText(QPointF(left + column * cell_ + offset, baseline), QString(c));
            column += 2;
            ++i;
        }
    }

    void paintPageNumber(const QRect& area, int linesPerPage)
    {
        const QString text = QStringLiteral("第 ") + QString::number(page_) + QStringLiteral(" 页");
        const double left = (area.width() - widgets::lineColumns(text) * cell_) / 2;
        paintLine(text, left, (linesPerPage + 1) * lineHeight_ + ascent_);
    }

    QPrinter& printer_;
    QPainter painter_;
    QStringList lines_;
    int widest_ = 0;
    int page_ = 1;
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

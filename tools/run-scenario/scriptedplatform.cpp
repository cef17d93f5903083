/*
 * Stands in for the platform's message boxes, dialogs, printer, clock and program launcher while a
 * scenario runs. Each call writes a transcript line. Answers come from two queues that the
 * scenario fills in advance, yes/no replies and dialog answers, and each is taken from the front,
 * so answers must be queued in the order the questions arrive. With runUnattended set, an empty
 * queue yields the answer that destroys nothing instead of an error. A print job goes into the
 * transcript as text or, when the print dialog named a PDF file, through the painter job onto Qt's
 * PDF output.
 */
#include "scriptedplatform.h"

#include <QFileInfo>
#include <QLocale>

#include "painterjob.h"
#include "qtplatform.h"

namespace scenario {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Writes the size, then any of bold, italic, underline and strikeout in that fixed order, the
// colour as upper-case #RRGGBB, and the family last. For example, size 14, bold only, red and
// family 宋体 give "14 bold #FF0000 宋体".
QString fontText(const platform::FontChoice& f)
{
    QString text = QString::number(f.size);
    if (f.bold)
        text += QStringLiteral(" bold");
    if (f.italic)
        text += QStringLiteral(" italic");
    if (f.underline)
        text += QStringLiteral(" underline");
    if (f.strikeout)
        text += QStringLiteral(" strikeout");
    return text + u' ' + f.color.name(QColor::HexRgb).toUpper() + u' ' + f.family;
}

// services_ is declared after files_ and settings_, so the Platform it builds refers to members
// that already exist. This object fills the five slots of the interfaces it inherits. The clock
// stays at 2000-01-01 00:00:00 until setNow is called.
ScriptedPlatform::ScriptedPlatform(Transcript& out)
    : out_(out),
      // Files as the programs use them under a zh_CN.GBK locale.
      files_(platform::CodePageFiles::reportCodePage("GBK")),
      now_(QDate(2000, 1, 1), QTime(0, 0, 0)),
      services_{*this, *this, *this, files_, *this, *this, settings_}
{
}

// Yes/no replies come first, then dialogs, each in queue order. A queued Default and a Yes, then a
// save dialog, give "answer default, answer yes, dialog save". The index into names relies on it
// following the order of DialogAnswer::Kind.
QString ScriptedPlatform::unused() const
{
    QStringList left;
    for (Reply r : yesNo_)
        left << (r == Reply::Yes      ? QStringLiteral("answer yes")
                 : r == Reply::No     ? QStringLiteral("answer no")
                 : r == Reply::Cancel ? QStringLiteral("answer cancel")
                                      : QStringLiteral("answer default"));
    for (const DialogAnswer& d : dialogs_) {
        static const char* const names[] = {"open", "save", "print", "font", "cancel"};
        left << QStringLiteral("dialog ") + QString::fromLatin1(names[d.kind]);
    }
    if (failPrint_)
        left << QStringLiteral("fail print");
    return left.join(QStringLiteral(", "));
}

Answer ScriptedPlatform::show(QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons)
{
    const QString shownTitle = title.isEmpty() ? platform::applicationTitle() : title;
    const QString iconName = icon == Icon::Information ? QStringLiteral("information")
                             : icon == Icon::Warning   ? QStringLiteral("warning")
                                                       : QStringLiteral("none");
    const bool threeWay = buttons == Buttons::SaveDiscardCancel;
    QString line = QStringLiteral("message title=") + Transcript::quote(shownTitle) + QStringLiteral(" icon=") +
                   iconName + QStringLiteral(" buttons=") +
                   (buttons == Buttons::YesNo ? QStringLiteral("yesno")
                    : threeWay                ? QStringLiteral("savediscardcancel")
                                              : QStringLiteral("ok")) +
                   QStringLiteral(" text=") + Transcript::quote(text);
    // Every box goes to the unattended callback, OK boxes included, before any answer is taken; an
    // OK box never consumes a queued reply.
    if (unattended_)
        unattended_(parent, text, shownTitle);
    if (buttons == Buttons::Ok) {
        out_.line(line);
        return Answer::Ok;
    }
    if (yesNo_.empty() && unattended_) {
        // Unattended, nothing is destroyed and nothing ends: No, or 取消.
        out_.line(line + (threeWay ? QStringLiteral(" -> cancel") : QStringLiteral(" -> no")));
        return threeWay ? Answer::Cancel : Answer::No;
    }
    if (yesNo_.empty()) {
        out_.line(line);
        out_.error(threeWay ? QStringLiteral("a 保存/不保存/取消 question arrived with no answer queued")
                            : QStringLiteral("a Yes/No question arrived with no answer queued"));
    }
    // A queued reply answers whichever question comes next, whether it has two buttons or three.
    const Reply reply = yesNo_.front();
    yesNo_.pop_front();
    // With three buttons, Yes and Default both mean save. With two, Default falls to No below,
    // since only Yes yields yes. So queueDefaultReply gives " -> save" on a save question but " ->
    // no" on a yes/no one.
    if (threeWay) {
        // The default button of 保存 / 不保存 / 取消 is 保存 (platform.h).
        const Answer answer = reply == Reply::No       ? Answer::No
                              : reply == Reply::Cancel ? Answer::Cancel
                                                       : Answer::Yes;
        out_.line(line + (answer == Answer::Yes  ? QStringLiteral(" -> save")
                          : answer == Answer::No ? QStringLiteral(" -> discard")
                                                 : QStringLiteral(" -> cancel")));
        return answer;
    }
    if (reply == Reply::Cancel) {
        out_.line(line);
        out_.error(QStringLiteral("answer cancel for a question without 取消"));
    }
    // A question's default button is No (platform.h).
    const bool yes = reply == Reply::Yes;
    out_.line(line + (yes ? QStringLiteral(" -> yes") : QStringLiteral(" -> no")));
    return yes ? Answer::Yes : Answer::No;
}

ScriptedPlatform::DialogAnswer ScriptedPlatform::nextDialog(DialogAnswer::Kind kind, const QString& what)
{
    // Unattended with nothing queued, a Cancel is made up and nothing is consumed. A queued Cancel
    // answers a dialog of any kind; any other answer must match the kind asked for.
    if (dialogs_.empty() && unattended_)
        return DialogAnswer{DialogAnswer::Cancel, {}, 1, {}, true};
    if (dialogs_.empty())
        out_.error(QStringLiteral("a dialog %1 arrived with no answer queued").arg(what));
    DialogAnswer answer = dialogs_.front();
    if (answer.kind != kind && answer.kind != DialogAnswer::Cancel)
        out_.error(QStringLiteral("a dialog %1 arrived but the next answer is for another dialog").arg(what));
    dialogs_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPlatform::fileDialog(DialogAnswer::Kind kind, const QString& what,
                                                    const QString& filter, const QString& folder)
{
    const DialogAnswer answer = nextDialog(kind, what);
    const QString head = QStringLiteral("dialog ") + what + QStringLiteral(" filter=") + Transcript::quote(filter) +
                         (folder.isEmpty() ? QString() : QStringLiteral(" folder=") + folder);
    if (answer.kind == DialogAnswer::Cancel) {
        out_.line(head + QStringLiteral(" -> cancel"));
        return std::nullopt;
    }
    out_.line(head + QStringLiteral(" -> ") + answer.path);
    return answer.path;
}

std::optional<QString> ScriptedPlatform::openFile(QWidget*, const QString& filter)
{
    return fileDialog(DialogAnswer::Open, QStringLiteral("open"), filter);
}

std::optional<QString> ScriptedPlatform::saveFile(QWidget*, const QString& filter)
{
    return fileDialog(DialogAnswer::Save, QStringLiteral("save"), filter);
}

std::optional<QString> ScriptedPlatform::openFileIn(QWidget*, const QString& filter, const QString& folder)
{
    return fileDialog(DialogAnswer::Open, QStringLiteral("open"), filter, folder);
}

// As the save dialog of the window system: the suffix is added first, then
// an existing file's replacement is asked; No abandons the save.
std::optional<QString> ScriptedPlatform::saveFileAs(QWidget* parent, const QString& filter, const QString& folder,
                                                    const QString& suffix)
{
    std::optional<QString> path = fileDialog(DialogAnswer::Save, QStringLiteral("save"), filter, folder);
    if (!path)
        return path;
    // suffix() is the text after the last dot of the file name, so "p" with suffix vardex becomes
    // "p.vardex" while "p.old" is kept. The replace question goes through show, so it consumes a
    // queued yes/no reply (or gets No when unattended), and any answer but Yes gives nullopt.
    if (QFileInfo(*path).suffix().isEmpty())
        *path += u'.' + suffix;
    if (QFileInfo::exists(*path) &&
        show(parent, QStringLiteral("%1 已存在。\n要替换它吗？").arg(QFileInfo(*path).fileName()),
             QStringLiteral("另存为"), Icon::Warning, Buttons::YesNo) != Answer::Yes)
        return std::nullopt;
    return path;
}

std::optional<int> ScriptedPlatform::print(QWidget*)
{
    const DialogAnswer answer = nextDialog(DialogAnswer::Print, QStringLiteral("print"));
    if (answer.kind == DialogAnswer::Cancel) {
        out_.line(QStringLiteral("dialog print -> cancel"));
        return std::nullopt;
    }
    // pdfPath_ is set on every answered print dialog, so a later dialog without a path sends the
    // next job back to the transcript. A cancelled dialog leaves it unchanged. A PDF choice
    // reports one copy.
    pdfPath_ = answer.path;
    if (!pdfPath_.isEmpty()) {
        out_.line(QStringLiteral("dialog print -> pdf ") + pdfPath_);
        return 1;
    }
    out_.line(QStringLiteral("dialog print -> ") + QString::number(answer.copies));
    return answer.copies;
}

std::optional<platform::FontChoice> ScriptedPlatform::font(QWidget*, const platform::FontChoice& current)
{
    DialogAnswer answer = nextDialog(DialogAnswer::Font, QStringLiteral("font"));
    if (answer.kind == DialogAnswer::Cancel) {
        out_.line(QStringLiteral("dialog font -> cancel"));
        return std::nullopt;
    }
    // keepColor defaults to true, so an answer that sets no colour returns the current one.
    if (answer.keepColor)
        answer.font.color = current.color;
    out_.line(QStringLiteral("dialog font -> ") + fontText(answer.font));
    return answer.font;
}

namespace {

class TranscriptJob : public platform::PrintJob {
public:
    // Constructing the job writes "print", marking the start of each job. Every step then reports
    // success.
    explicit TranscriptJob(Transcript& out) : out_(out) { out_.line(QStringLiteral("print")); }
    bool printLine(const QString& line) override
    {
        out_.line(QStringLiteral("printed ") + Transcript::quote(line));
        return true;
    }
    // The title page line by line, the header, and the footer as it reads on
    // a page (x and y depend on the paper).
    bool startHandIn(const report::TitlePage& title) override
    {
        const std::vector<std::string> lines = report::titlePageLines(title);
        out_.line(QStringLiteral("printed title page lines=") + QString::number(lines.size()));
        for (const std::string& line : lines)
            out_.line(QStringLiteral("| ") + QString::fromStdString(line));
        out_.line(QStringLiteral("printed header ") + Transcript::quote(QString::fromStdString(report::runningHeader(title))));
        out_.line(QStringLiteral("printed footer ") + Transcript::quote(QStringLiteral("第 x 页 共 y 页")));
        return true;
    }
    // The picture as its scene text.
    bool printPicture(const drawing::Picture& picture) override
    {
        const std::vector<std::string> lines = drawing::sceneLines(picture);
        out_.line(QStringLiteral("printed picture lines=") + QString::number(lines.size()));
        for (const std::string& line : lines)
            out_.line(QStringLiteral("| ") + QString::fromStdString(line));
        return true;
    }
    bool end() override
    {
        out_.line(QStringLiteral("print end"));
        return true;
    }

private:
    Transcript& out_;
};

// A job on Qt's PDF output: the lines go into the file, the transcript notes
// the job's end.
class PdfJob : public platform::PrintJob {
public:
    PdfJob(Transcript& out, std::unique_ptr<platform::PrintJob> job) : out_(out), job_(std::move(job)) {}
    bool printLine(const QString& line) override { return job_->printLine(line); }
    bool startHandIn(const report::TitlePage& title) override { return job_->startHandIn(title); }
    bool printPicture(const drawing::Picture& picture) override { return job_->printPicture(picture); }
    bool end() override
    {
        // Only the end of the job reaches the transcript; the lines themselves go into the PDF
        // file.
        const bool ended = job_->end();
        out_.line(ended ? QStringLiteral("print end") : QStringLiteral("print failed"));
        return ended;
    }

private:
    Transcript& out_;
    std::unique_ptr<platform::PrintJob> job_;
};

}  // namespace

std::unique_ptr<platform::PrintJob> ScriptedPlatform::startJob()
{
    // The failure covers one job only: the flag is cleared before the failure is reported, so the
    // next job runs normally.
    if (failPrint_) {
        failPrint_ = false;
        out_.line(QStringLiteral("print failed"));
        return nullptr;
    }
    if (pdfPath_.isEmpty())
        return std::make_unique<TranscriptJob>(out_);
    // The job the programs make on a real printer, here on Qt's PDF output.
    pdfPrinter_.setOutputFormat(QPrinter::PdfFormat);
    // The one QPrinter member is reused for every PDF job, with its output file set again from
    // pdfPath_. A null job from startPainterJob is reported as a failed print.
    pdfPrinter_.setOutputFileName(pdfPath_);
    auto job = platform::startPainterJob(pdfPrinter_);
    if (!job) {
        out_.line(QStringLiteral("print failed"));
        return nullptr;
    }
    out_.line(QStringLiteral("print pdf ") + pdfPath_);
    return std::make_unique<PdfJob>(out_, std::move(job));
}

QString ScriptedPlatform::shortDate(const QDateTime& t)
{
    // A fixed zh_CN locale is used whatever the machine's locale, so dates read the same in every
    // transcript.
    return QLocale(QLocale::Chinese, QLocale::China).toString(t.date(), QLocale::ShortFormat);
}

QString ScriptedPlatform::longTime(const QDateTime& t)
{
    return platform::longTimeWithoutZone(QLocale(QLocale::Chinese, QLocale::China), t.time());
}

// Nothing is started; the path is only recorded, and the launch always reports success.
bool ScriptedPlatform::launch(const QString& path)
{
    out_.line(QStringLiteral("launch ") + Transcript::quote(path));
    return true;
}

void ScriptedPlatform::quit()
{
    // "ended" is written once; further quits stay silent until restart clears the flag.
    if (!quit_)
        out_.line(QStringLiteral("ended"));
    quit_ = true;
}

}  // namespace scenario

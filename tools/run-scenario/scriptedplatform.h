#pragma once
#include <QDateTime>
#include <QPrinter>

#include <deque>
#include <functional>

#include "codepagefiles.h"
#include "platform.h"
#include "settings.h"
#include "transcript.h"

namespace scenario {

// The platform services as a scenario drives them: every message, dialog and
// print job is written to the transcript; answers to questions and dialogs
// come from a queue filled by the scenario; the clock stands still.
class ScriptedPlatform : private platform::MessageBoxes,
                         private platform::Dialogs,
                         private platform::Printer,
                         private platform::Clock,
                         private platform::Programs {
public:
    explicit ScriptedPlatform(Transcript& out);
    platform::Platform& services() { return services_; }

    struct DialogAnswer {
        enum Kind { Open, Save, Print, Font, Cancel } kind;
        QString path;  // the file chosen; for Print, a PDF file printed to instead of the transcript
        int copies = 1;
        platform::FontChoice font;
        bool keepColor = true;  // no colour given: the dialog keeps the current one
    };

    platform::CodePageFiles& files() { return files_; }
    void setNow(const QDateTime& t) { now_ = t; }
    void queueYesNo(bool yes) { yesNo_.push_back(yes ? Reply::Yes : Reply::No); }
    // The next question answered with its default button, as Enter does.
    void queueDefaultReply() { yesNo_.push_back(Reply::Default); }
    // The next question answered 取消 (a question of three buttons only).
    void queueCancel() { yesNo_.push_back(Reply::Cancel); }
    // The program's data folder (kept across starts of the program).
    void setDataFolder(const QString& folder) { dataFolder_ = folder; }
    // Forgets the answers not used (a test that answers a question that may
    // not come).
    void dropUnusedAnswers()
    {
        yesNo_.clear();
        dialogs_.clear();
    }
    // A program started again after it ended.
    void restart() { quit_ = false; }
    void queueDialog(const DialogAnswer& answer) { dialogs_.push_back(answer); }
    void failNextPrint() { failPrint_ = true; }
    // Unattended, as the fuzz harness drives a program: a question with no
    // queued answer is answered No and a dialog with none is cancelled; every
    // message box is also handed to onMessage (its parent, text and title as
    // shown).
    using MessageSeen = std::function<void(QWidget*, const QString&, const QString&)>;
    void runUnattended(MessageSeen onMessage) { unattended_ = std::move(onMessage); }
    bool quitRequested() const { return quit_; }
    // Answers and failures queued but never used, as text; empty when none.
    QString unused() const;

private:
    platform::Answer show(QWidget* parent, const QString& text, const QString& title, platform::Icon icon,
                          platform::Buttons buttons) override;
    std::optional<QString> openFile(QWidget* parent, const QString& filter) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& filter) override;
    std::optional<QString> openFileIn(QWidget* parent, const QString& filter, const QString& folder) override;
    std::optional<QString> saveFileAs(QWidget* parent, const QString& filter, const QString& folder,
                                      const QString& suffix) override;
    std::optional<int> print(QWidget* parent) override;
    std::optional<platform::FontChoice> font(QWidget* parent, const platform::FontChoice& current) override;
    std::unique_ptr<platform::PrintJob> startJob() override;
    QDateTime now() override { return now_; }
    QString shortDate(const QDateTime& t) override;
    QString longTime(const QDateTime& t) override;
    QString systemInformationTool() override { return {}; }
    bool launch(const QString& path) override;
    void quit() override;
    QString dataFolder() override { return dataFolder_; }

    DialogAnswer nextDialog(DialogAnswer::Kind kind, const QString& what);
    std::optional<QString> fileDialog(DialogAnswer::Kind kind, const QString& what, const QString& filter,
                                      const QString& folder = {});

    Transcript& out_;
    platform::CodePageFiles files_;
    platform::MemorySettings settings_;
    QDateTime now_;
    enum class Reply { Yes, No, Default, Cancel };
    std::deque<Reply> yesNo_;
    std::deque<DialogAnswer> dialogs_;
    bool failPrint_ = false;
    QString pdfPath_;  // where the next print job goes, when the print dialog chose a PDF file
    QPrinter pdfPrinter_{QPrinter::HighResolution};
    bool quit_ = false;
    QString dataFolder_;
    MessageSeen unattended_;
    platform::Platform services_;
};

// "14 bold #FF0000 宋体" and the like, as the transcript writes a font.
QString fontText(const platform::FontChoice& f);

}  // namespace scenario

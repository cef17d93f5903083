#pragma once
// A program of the suite started on the scripted platform for a test, as the
// scenario runner starts it, with its messages collected.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <functional>
#include <vector>

#include "programs.h"
#include "runner.h"
#include "scriptedplatform.h"
#include "transcript.h"

namespace testprogram {

struct Message {
    QString text, title;
};

// One program started on the scripted platform, as the scenario runner starts it.
class Program {
public:
    explicit Program(const QString& name) : platform_(transcript_)
    {
        qInstallMessageHandler(scenario::quietOffscreenNotes);
        transcript_.divert([](const QString&) {});
        platform_.runUnattended([this](QWidget*, const QString& text, const QString& title) {
            messages.push_back({text, title});
        });
        main_ = scenario::suitePrograms().at(name)(platform_.services());
        settle();
    }
    ~Program()
    {
        scenario::closeProgramWindows();
        settle();
    }

    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens every window a menu item of the main window shows.
    void openEveryWindow()
    {
        for (QAction* a : main_->findChildren<QAction*>())
            if (!a->property("window").toString().isEmpty() && a->isEnabled())
                a->trigger();
        // A program without a menu opens its other windows with buttons.
        for (QAbstractButton* b : main_->findChildren<QAbstractButton*>())
            if (!b->property("window").toString().isEmpty() && b->isEnabled())
                b->click();
        settle();
    }

    // Runs a command of the main window: a menu item or a button by name.
    void command(const char* menuItem, const char* button)
    {
        if (auto* a = main_->findChild<QAction*>(QString::fromLatin1(menuItem)))
            a->trigger();
        else if (auto* b = main_->findChild<QAbstractButton*>(QString::fromLatin1(button)))
            b->click();
        else
            ADD_FAILURE() << "no command " << menuItem << " or " << button;
        settle();
    }
    // 项目另存为 to path, as a user who agrees to replace an existing file.
    void save(const QString& path)
    {
        platform_.queueDialog({scenario::ScriptedPlatform::DialogAnswer::Save, path, 1, {}, true});
        agreeing(QStringLiteral("已存在"), [this] { command("xmlc", "cmdxmlc"); });
    }
    // 打开项目, as a user who agrees to replace unsaved work.
    void open(const QString& path)
    {
        agreeing(QStringLiteral("尚未保存"), [this, path] {
            platform_.queueDialog({scenario::ScriptedPlatform::DialogAnswer::Open, path, 1, {}, true});
            command("dkxm", "cmddkxm");
        });
    }
    void failNextWrite() { platform_.files().failNextWrite(); }

    QWidget* main() const { return main_; }
    std::vector<Message> messages;

private:
    // Runs a command answering Yes to a question that may come (one whose
    // text holds question); the question is not among the messages collected.
    void agreeing(const QString& question, const std::function<void()>& run)
    {
        const std::size_t before = messages.size();
        platform_.queueYesNo(true);
        run();
        platform_.dropUnusedAnswers();
        if (messages.size() > before && messages[before].text.contains(question))
            messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(before));
    }

    scenario::Transcript transcript_;
    scenario::ScriptedPlatform platform_;
    QWidget* main_ = nullptr;
};

}  // namespace testprogram

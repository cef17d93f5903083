// Window behaviour that scenarios cannot reach: creation of windows by other
// windows' reads, and the clock box's place when the main window is resized.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

#include "codepagefiles.h"
#include "fedfields.h"
#include "frmqljs.h"
#include "platform.h"
#include "settings.h"

namespace {

// Services that answer nothing: these tests open no dialog and show no message.
class SilentPlatform : platform::MessageBoxes, platform::Dialogs, platform::Printer, platform::Clock,
                       platform::Programs {
public:
    platform::Platform& services() { return services_; }

private:
    platform::Answer show(QWidget*, const QString&, const QString&, platform::Icon, platform::Buttons) override
    {
        ADD_FAILURE() << "unexpected message";
        return platform::Answer::No;
    }
    std::optional<QString> openFile(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFile(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<int> print(QWidget*) override { return std::nullopt; }
    std::optional<platform::FontChoice> font(QWidget*, const platform::FontChoice&) override { return std::nullopt; }
    std::unique_ptr<platform::PrintJob> startJob() override { return nullptr; }
    QDateTime now() override { return QDateTime(QDate(2003, 5, 17), QTime(9, 41, 7)); }
    QString shortDate(const QDateTime& t) override { return t.date().toString(QStringLiteral("yyyy-M-d")); }
    QString longTime(const QDateTime& t) override { return t.time().toString(QStringLiteral("H:mm:ss")); }
    QString systemInformationTool() override { return {}; }
    bool launch(const QString&) override { return false; }
    void quit() override {}

    platform::CodePageFiles files_{"UTF-8"};
    platform::MemorySettings settings_;
    platform::Platform services_{*this, *this, *this, files_, *this, *this, settings_};
};

void destroyClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST(WindowRegistry, AWindowReadByAnotherIsCreatedHiddenAndReusedUntilClosed)
{
    vardex::WindowRegistry windows;
    int made = 0;
    windows.add(QStringLiteral("frmtest"), [&made] {
        ++made;
        auto* w = new QWidget;
        new QLineEdit(w);
        return w;
    });
    EXPECT_FALSE(windows.knows(QStringLiteral("frmother")));

    QPointer<QWidget> read = windows.get(QStringLiteral("frmtest"));
    EXPECT_FALSE(read->isVisible());
    windows.show(QStringLiteral("frmtest"));
    EXPECT_EQ(windows.get(QStringLiteral("frmtest")), read.data());
    EXPECT_TRUE(read->isVisible());
    EXPECT_EQ(made, 1);

    read->hide();  // a calculator hides itself after a run and keeps its fields
    EXPECT_EQ(windows.get(QStringLiteral("frmtest")), read.data());

    read->close();  // its own exit command destroys it
    destroyClosedWindows();
    EXPECT_TRUE(read.isNull());
    EXPECT_NE(windows.get(QStringLiteral("frmtest")), nullptr);
    EXPECT_EQ(made, 2);
}

TEST(WindowRegistry, ReadsAnotherWindowsControlsByNameCreatingItHidden)
{
    vardex::WindowRegistry windows;
    windows.add(QStringLiteral("frmtest"), [] {
        auto* w = new QWidget;
        auto* ll = new QLineEdit(QStringLiteral("20"), w);
        ll->setObjectName(QStringLiteral("txtll"));
        auto* ticked = new QCheckBox(w);
        ticked->setObjectName(QStringLiteral("chkrq"));
        ticked->setChecked(true);
        return w;
    });

    EXPECT_EQ(windows.controlText(QStringLiteral("frmtest"), QStringLiteral("txtll")), QStringLiteral("20"));
    EXPECT_FALSE(windows.get(QStringLiteral("frmtest"))->isVisible());
    EXPECT_TRUE(windows.isChecked(QStringLiteral("frmtest"), QStringLiteral("chkrq")));
    // A window or control that does not exist reads as empty, never as a crash.
    EXPECT_EQ(windows.controlText(QStringLiteral("frmtest"), QStringLiteral("txtbb")), QString());
    EXPECT_EQ(windows.controlText(QStringLiteral("frmnone"), QStringLiteral("txtll")), QString());
    EXPECT_FALSE(windows.isChecked(QStringLiteral("frmnone"), QStringLiteral("chkrq")));
}

TEST(MainWindow, TheClockFollowsTheRightEdgeOnlyWhileTheWindowIsWideEnough)
{
    SilentPlatform platform;
    vardex::frmqljs main(platform.services());
    main.show();
    auto* clock = main.findChild<QLineEdit*>(QStringLiteral("Text2"));
    ASSERT_NE(clock, nullptr);

    // Left edge = outer width − clock width (3135 twips) − 200 twips; 15 twips a pixel.
    auto expectedLeft = [&] { return (main.frameGeometry().width() * 15 - 3135 - 200) / 15; };
    main.resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(clock->x(), expectedLeft());
    const int placed = clock->x();

    main.resize(300, 500);  // 4500 twips: not more than 5300, the clock stays
    QCoreApplication::processEvents();
    EXPECT_EQ(clock->x(), placed);

    main.resize(900, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(clock->x(), expectedLeft());
    EXPECT_GT(clock->x(), placed);
}

TEST(MainWindow, StartsWithTheDateAndTimeStampAndNoLineBreak)
{
    SilentPlatform platform;
    vardex::frmqljs main(platform.services());
    EXPECT_EQ(main.reportText(), QStringLiteral("     2003-5-17  9:41:07"));
    main.appendToReport(QString());
    main.appendToReport(QStringLiteral("A"));
    EXPECT_EQ(main.reportText(), QStringLiteral("     2003-5-17  9:41:07\r\n\r\nA"));
}

// A taking window with two fields: "span" fed from one source, "mc" from
// whichever of two sources published last (a distribution method, then the
// lever rule run after it).
struct FedWindow {
    vardex::Publication<QString> plate, lever;
    QWidget window;
    QLineEdit* span = new QLineEdit(&window);
    QLineEdit* mc = new QLineEdit(&window);
    vardex::FedFields* fed = new vardex::FedFields(&window);
    FedWindow()
    {
        span->setToolTip(QStringLiteral("0 < L0 ≤ 150 m"));
        fed->bind(span, {&plate}, [this]() -> std::optional<vardex::FedText> {
            if (!plate.value())
                return std::nullopt;
            return vardex::FedText{*plate.value(), QStringLiteral("取自刚接板法")};
        });
        fed->bind(mc, {&plate, &lever}, [this]() -> std::optional<vardex::FedText> {
            const auto& newer = lever.serial() > plate.serial() ? lever : plate;
            if (!newer.value())
                return std::nullopt;
            return vardex::FedText{QStringLiteral("mc ") + *newer.value(), {}};
        });
    }
};

TEST(FedFields, AHiddenWindowTakesTheLastRunWhenShownAndAVisibleOneAtOnce)
{
    FedWindow w;
    w.plate.publish(QStringLiteral("20"));
    EXPECT_EQ(w.span->text(), QString());  // nothing happens in a hidden window
    w.plate.publish(QStringLiteral("25"));
    w.window.show();
    EXPECT_EQ(w.span->text(), QStringLiteral("25"));
    EXPECT_EQ(w.span->toolTip(), QStringLiteral("0 < L0 ≤ 150 m\n取自刚接板法"));
    EXPECT_EQ(w.mc->text(), QStringLiteral("mc 25"));

    w.lever.publish(QStringLiteral("lever"));  // the source that ran last wins
    EXPECT_EQ(w.mc->text(), QStringLiteral("mc lever"));
    EXPECT_EQ(w.span->text(), QStringLiteral("25"));
    w.plate.publish(QStringLiteral("30"));
    EXPECT_EQ(w.mc->text(), QStringLiteral("mc 30"));
}

TEST(FedFields, ATypedFieldKeepsItsTextUntilClearedAndAMissingValueLeavesTheField)
{
    FedWindow w;
    w.window.show();
    w.plate.publish(QStringLiteral("20"));
    w.span->setText(QStringLiteral("19.5"));  // typed (or set by a scenario, or a project file)
    w.plate.publish(QStringLiteral("30"));
    w.window.hide();
    w.window.show();
    EXPECT_EQ(w.span->text(), QStringLiteral("19.5"));
    EXPECT_TRUE(w.fed->typed(w.span));
    EXPECT_EQ(w.mc->text(), QStringLiteral("mc 30"));
    EXPECT_FALSE(w.fed->typed(w.mc));

    w.fed->clear();  // 清空: untyped, and filled from what is published now
    EXPECT_EQ(w.span->text(), QStringLiteral("30"));
    EXPECT_FALSE(w.fed->typed(w.span));

    w.plate.forget();  // nothing published: the fields stay as they are
    EXPECT_EQ(w.span->text(), QStringLiteral("30"));
    w.fed->clear();
    EXPECT_EQ(w.span->text(), QString());
    EXPECT_EQ(w.span->toolTip(), QStringLiteral("0 < L0 ≤ 150 m"));
}

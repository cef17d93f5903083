// Every window of every program on a 1366×768 screen, the smallest screen the
// programs are used on: each fits it with the frame a desktop draws around
// it, and each window after the program's first opens clear of the first
// one's menu bar and toolbar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>

#include "testprogram.h"

namespace {

using testprogram::Program;

// A desktop's title bar and border, as desktopconventions.cpp allows for.
constexpr int kTitleBar = 38;
constexpr int kBorder = 4;

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

class WindowGeometry : public testing::TestWithParam<QString> {};

TEST_P(WindowGeometry, EveryWindowFitsTheScreenAndLeavesTheMainMenuClear)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1366, 768));
    Program program(GetParam());
    program.openEveryWindow();
    QWidget* main = program.main();
    QRect menus;
    if (auto* m = qobject_cast<QMainWindow*>(main)) {
        menus = globalRect(m->menuBar());
        for (auto* bar : m->findChildren<QToolBar*>())
            menus |= globalRect(bar);
    }
    int shown = 0;
    for (QWidget* w : scenario::programWindows()) {
        if (!w->isVisible())
            continue;
        ++shown;
        // Where the window was placed (its frame's corner), with the frame
        // of a desktop around it.
        const QRect inner = w->geometry();
        const QRect outer(w->frameGeometry().topLeft(),
                          inner.size() + QSize(2 * kBorder, kTitleBar + kBorder));
        EXPECT_TRUE(screen.contains(outer)) << w->objectName().toStdString() << " at " << inner.x() << ','
                                            << inner.y() << ' ' << inner.width() << 'x' << inner.height();
        if (w != main && !menus.isEmpty()) {
            EXPECT_FALSE(w->frameGeometry().intersects(menus))
                << w->objectName().toStdString() << " covers the main window's menu";
        }
    }
    EXPECT_GE(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, WindowGeometry,
                         testing::Values(QStringLiteral("vardex"), QStringLiteral("lismera"), QStringLiteral("dravok"),
                                         QStringLiteral("benmor"), QStringLiteral("stelvan"),
                                         QStringLiteral("ferrow")),
                         [](const auto& info) { return info.param.toStdString(); });

}  // namespace

int main(int argc, char* argv[])
{
    // The offscreen platform with one screen of 1366×768 pixels at 96 dpi.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1366, "height": 768,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

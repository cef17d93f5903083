// The Qt services as a user meets them: Qt's own texts in Chinese, message
// boxes, file filters and the font dialog's colour step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <functional>

#include "programmain.h"
#include "qtplatform.h"

namespace {

// Acts on each modal dialog as it comes up; the dialogs run their own event loops.
void onModalDialogs(const std::function<void(QWidget*)>& act, int count)
{
    // The dialog's event loop blocks the caller, so a timer polls every 10 ms for the active modal
    // widget. The timer lives on the heap and outlives this call.
    auto* poll = new QTimer;
    // The lambda's copies share seen and left through shared pointers. seen keeps a dialog that is
    // still up from being acted on twice.
    auto seen = std::make_shared<QWidget*>(nullptr);
    auto left = std::make_shared<int>(count);
    QObject::connect(poll, &QTimer::timeout, [poll, act, seen, left] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == *seen)
            return;
        *seen = dialog;
        act(dialog);
        // The timer stops only after count dialogs; if fewer come up, it keeps polling.
        if (--*left == 0) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

}  // namespace

TEST(QtTexts, MessageBoxButtonsSpeakChinese)
{
    QTranslator* translator = platform::useChineseQtTexts();
    ASSERT_NE(translator, nullptr) << "Qt's translations (qt6-translations-l10n) are not installed";
    QMessageBox ok(QMessageBox::Information, "Vardex", "谢谢使用！", QMessageBox::Ok);
    QMessageBox question(QMessageBox::NoIcon, "确认对话框", "真的要清空文件吗？", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(ok.button(QMessageBox::Ok)->text(), "确定");
    // Only the first character of the label is compared.
    EXPECT_EQ(question.button(QMessageBox::Yes)->text().left(1), "是");
    EXPECT_EQ(question.button(QMessageBox::No)->text().left(1), "否");
    // Removing and deleting the translator leaves Qt's own English texts for the code that
    // follows.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST(QtFileFilter, ShowsEachPatternOnce)
{
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"数据文件(*.txt)|*.txt|所有文件(*.*)|*.*", "数据文件(*.txt);;所有文件(*.*)"},
        {"text files(*.txt)|*.txt|all files(*.*)|*.*", "text files(*.txt);;all files(*.*)"},
        // A description without its patterns, or with others, gets them added.
        {"数据文件|*.txt", "数据文件 (*.txt)"},
        {"报告(*.txt)|*.txt;*.dat", "报告(*.txt) (*.txt *.dat)"},
    };
    // Description and pattern pairs separated by "|" become Qt filters joined by ";;"; patterns
    // separated by ";" are listed with spaces.
    for (const auto& c : cases)
        EXPECT_EQ(platform::qtFileFilter(QString::fromUtf8(c.given)), QString::fromUtf8(c.shown)) << c.given;
}

TEST(QtMessageBox, IsWideEnoughForItsTitle)
{
    QMessageBox box(QMessageBox::NoIcon, "确认对话框 — 一个相当长的标题", "x", QMessageBox::Ok);
    const int before = box.sizeHint().width();
    platform::keepTitleReadable(box);
    const int title = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
    EXPECT_GT(box.sizeHint().width(), before);
    EXPECT_GT(box.sizeHint().width(), title);
}

TEST(QtMessageBox, AQuestionDefaultsToNo)
{
    platform::QtPlatform qt;
    onModalDialogs(
        [](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            // Clicking the default button makes show() return the default's answer, which must be
            // No.
            box->defaultButton()->click();
        },
        1);
    EXPECT_EQ(qt.services().messages.show(nullptr, "真的要清空文件吗？", "确认对话框", platform::Icon::None,
                                          platform::Buttons::YesNo),
              platform::Answer::No);
}

TEST(QtFontDialog, CancellingTheColourKeepsTheChosenFontAndTheCurrentColour)
{
    platform::QtPlatform qt;
    // Two dialogs come up in order: the font dialog, accepted at size 17, then the colour dialog,
    // set to green and then cancelled.
    onModalDialogs(
        [](QWidget* w) {
            if (auto* fonts = qobject_cast<QFontDialog*>(w)) {
                QFont f = fonts->currentFont();
                f.setPointSize(17);
                fonts->setCurrentFont(f);
                fonts->accept();
            } else if (auto* colours = qobject_cast<QColorDialog*>(w)) {
                colours->setCurrentColor(Qt::green);
                colours->reject();
            }
        },
        2);
    const platform::FontChoice current{QApplication::font().family(), 9, false, false, false, false, QColor(Qt::red)};
    const auto chosen = qt.services().dialogs.font(nullptr, current);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->size, 17);
    // Green was set before the cancel, so red still being returned shows that the colour is taken
    // only on accept.
    EXPECT_EQ(chosen->color, QColor(Qt::red));
}

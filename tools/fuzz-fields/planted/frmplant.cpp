/*
 * Builds the planted calculator window and its run handler. run first rejects bad input with one
 * message, then computes a bar count. Only for the third grade with a depth above 1 does the value
 * of FUZZ_PLANTED_FAULT select one deviation: a different message, a different title, an extreme
 * result, a slow run or an endless one. Otherwise the handler writes the count and shows the
 * closing message.
 */
#include "frmplant.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

#include "forms.h"
#include "platform.h"
#include "plantedfault.h"

namespace planted {

frmplant::frmplant(platform::Platform& platform) : platform_(platform)
{
    widgets::window(this, "frmplant", QStringLiteral("配筋"));
    auto* layout = new QVBoxLayout(this);
    Combo1 = widgets::dropDownList(this, "Combo1", {QStringLiteral("C20"), QStringLiteral("C25"), QStringLiteral("C30")});
    Text1 = widgets::field(this, "Text1");
    Text2 = widgets::field(this, "Text2");
    Text3 = widgets::resultField(this, "Text3");
    QPushButton* run = widgets::button(this, "Command1", QStringLiteral("计算"));
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2),
                       static_cast<QWidget*>(Text3), static_cast<QWidget*>(run)})
        layout->addWidget(w);
    connect(run, &QPushButton::clicked, this, [this] { this->run(); });
}

void frmplant::run()
{
    const auto say = [this](const QString& text, const QString& title) {
        platform_.messages.show(this, text, title, platform::Icon::Information, platform::Buttons::Ok);
    };
    // findText gives 0, 1 or 2 for the three grades, and -1 for any typed text that is not exactly
    // one of them; the check below rejects -1.
    const int grade = Combo1->findText(Combo1->currentText(), Qt::MatchExactly);
    bool okB = false, okH = false;
    const double b = Text1->text().toDouble(&okB), h = Text2->text().toDouble(&okH);
    // The negated comparisons also reject NaN, since every comparison with NaN is false. Width and
    // depth must each lie in (0, 5].
    if (grade < 0 || !okB || !okH || !(b > 0 && b <= 5) || !(h > 0 && h <= 5)) {
        say(QStringLiteral("数据有误"), QStringLiteral("提示"));
        return;
    }
    const QString fault = plantedFault();
    const bool planted = grade == 2 && h > 1.0;
    // Example: b = 0.3, h = 1.2 and grade 2 give 0.36 × 30 = 10.8, rounded up to 11 bars.
    int bars = static_cast<int>(std::ceil(b * h * (20 + 5 * grade)));
    if (planted && fault == u"new-literal") {
        say(QStringLiteral("截面过高，请减小梁高"), QStringLiteral("提示"));
        return;
    }
    if (planted && fault == u"wrong-title") {
        say(QStringLiteral("数据有误"), QStringLiteral("完成"));
        return;
    }
    if (planted && fault == u"other-window") {
        say(QStringLiteral("请输入跨径！"), QStringLiteral("提示"));
        return;
    }
    if (planted && fault == u"int-min")
        bars = INT_MIN;
    if (planted && fault == u"slow") {
        // Six seconds, half of them waiting: three seconds of CPU time, as
        // a slow run on a loaded machine spends them.
        QElapsedTimer clock;
        clock.start();
        // Each round busy-waits 10 ms and then sleeps 10 ms, until 6000 ms of wall-clock time have
        // passed.
        while (clock.elapsed() < 6000) {
            const QDeadlineTimer busy(10);
            while (!busy.hasExpired()) {
            }
            QThread::msleep(10);
        }
    }
    if (planted && fault == u"endless") {
        // The volatile flag keeps the compiler from removing the loop. It never ends, so only an
        // outside stop such as the harness's watchdog ends the run.
        volatile bool spinning = true;
        while (spinning) {
        }
    }
    Text3->setText(QString::number(bars));
    say(QStringLiteral("计算完成"), QStringLiteral("完成"));
}

}  // namespace planted

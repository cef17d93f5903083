/*
 * Builds and runs the window of the modified eccentric-pressure method. It has a row of four load
 * kinds above two columns of deck and box-section fields. yunxin turns the ticked kinds into a
 * LoadSelection and shows its count M. It then reads the thirteen fields into
 * EccentricPressureInput and runs eccentricPressure into the shared report. Finally it publishes
 * the deck pictures and the deck data for other windows and hides itself.
 */
#include "frmpxylf.h"

#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include "eccentricpressure.h"
#include "fieldcolumns.h"
#include "forms.h"
#include "numbertext.h"
#include "platform.h"
#include "windowregistry.h"

namespace vardex {

frmpxylf::frmpxylf(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmpxylf", QStringLiteral("修正偏心压力法计算横向分布系数："));
    QMenu* file = widgets::menu(this, "wenjian", QStringLiteral("文件(&F)"));
    connect(widgets::menuItem(file, "tch", QStringLiteral("退出")), &QAction::triggered, this, &QWidget::close);
    QMenu* project = widgets::menu(this, "gongch", QStringLiteral("工程(&P)"));
    connect(widgets::menuItem(project, "yunxin", QStringLiteral("运行")), &QAction::triggered, this,
            [this] { yunxin(); });
    QMenu* help = widgets::menu(this, "bz", QStringLiteral("帮助(&H)"));
    // Help opens the window registered under the name frmpxyl.
    connect(widgets::menuItem(help, "bangzh", QStringLiteral("帮助")), &QAction::triggered, this,
            [this] { workspace_.windows.show(QStringLiteral("frmpxyl")); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    QGroupBox* frame = widgets::frame(central, "Frame1", QStringLiteral("计算数据："));
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);

    auto* loads = new QHBoxLayout;
    chkrq = widgets::checkBox(frame, "chkrq", QStringLiteral("人群荷载"));
    chkqc = widgets::checkBox(frame, "chkqc", QStringLiteral("汽车荷载"));
    chkgc = widgets::checkBox(frame, "chkgc", QStringLiteral("挂车荷载"));
    chkld = widgets::checkBox(frame, "chkld", QStringLiteral("履带车荷载"));
    for (QCheckBox* box : {chkrq, chkqc, chkgc, chkld})
        loads->addWidget(box);
    // The load kinds share grid row 0 across four columns, above the two columns of label and
    // field pairs.
    grid->addLayout(loads, 0, 0, 1, 4);

    // Below the row of load kinds.
    widgets::FieldColumns fields(frame, grid, 100, 1);
    txtrr = fields.add(0, "txtrr", u"人行道宽度(m)RR＝");
    txtbb = fields.add(0, "txtbb", u"行车道宽度(m)BB＝");
    txtaa = fields.add(0, "txtaa", u"梁间距(m)AA＝");
    txtll = fields.add(0, "txtll", u"计算跨径(m)LL＝");
    txtn = fields.add(0, "txtn", u"梁片数(片)N＝");
    txtc0 = fields.add(0, "txtc0", u"车道数C0＝");
    txtm = fields.add(0, "txtm", u"荷载个数M＝", u"该数据不用输入");
    // yunxin writes the number of selected loads here, and the field is never read back.
    txtm->setReadOnly(true);
    txtbs = fields.add(1, "txtbs", u"上翼缘顶板宽度(m)BS＝");
    txths = fields.add(1, "txths", u"上翼缘平均厚度(m)HS＝");
    // These tooltips give the values to enter when the section is a T beam rather than a box.
    txtb1 = fields.add(1, "txtb1", u"两个最外侧腹板之和(m)B1＝", u"对T梁为腹板的宽度");
    txtb2 = fields.add(1, "txtb2", u"室与室之间腹板之和(m)B2＝", u"对T梁为0");
    txthf = fields.add(1, "txthf", u"腹板高度(m)HF＝", u"对T梁为T梁的高度减上翼缘的平均厚度");
    txtbx = fields.add(1, "txtbx", u"下翼缘平均宽度(m)BX＝", u"对T梁为0");
    txthx = fields.add(1, "txthx", u"下翼缘底板厚度(m)HX＝", u"对T梁为0");
}

void frmpxylf::yunxin()
{
    widgets::runGuarded(
        workspace_.platform, this, QStringLiteral("发生错误，请重新输入数据！"), QStringLiteral("出错啦"), [this] {
            // The selection and its count M depend only on the four boxes.
            const distribution::LoadSelection loads = distribution::selectLoads(
                chkrq->isChecked(), chkqc->isChecked(), chkgc->isChecked(), chkld->isChecked());
            // M is shown before any field is read, so it stays on screen even if the run then
            // fails.
            widgets::setFieldText(txtm, common::numberText(loads.M));
            // Brace initialisation is positional; the values go in as RR, BB, AA, LL, N, C0, BS,
            // HS, B1, B2, HF, BX, HX.
            const distribution::EccentricPressureInput input{
                widgets::fieldValue(txtrr), widgets::fieldValue(txtbb), widgets::fieldValue(txtaa),
                widgets::fieldValue(txtll), widgets::fieldValue(txtn),  widgets::fieldValue(txtc0),
                widgets::fieldValue(txtbs), widgets::fieldValue(txths), widgets::fieldValue(txtb1),
                widgets::fieldValue(txtb2), widgets::fieldValue(txthf), widgets::fieldValue(txtbx),
                widgets::fieldValue(txthx)};
            distribution::EccentricPressureResult result =
                distribution::eccentricPressure(input, loads, workspace_.report);
            // midSpan pairs the new pictures with the span text as typed.
            workspace_.pictures.publish(std::make_shared<distribution::DeckPictures>(std::move(result.picture)));
            workspace_.published.midSpan.publish({workspace_.pictures.pictures(), txtll->text()});
            // The deck data is published as typed, trimmed text. Here BB is the carriageway
            // itself, and C0 takes the last place, where frmgjj puts its computed lane count.
            workspace_.published.deck.publish({QStringLiteral("偏心受压法"), txtrr->text().trimmed(),
                                               txtbb->text().trimmed(), txtaa->text().trimmed(),
                                               txtn->text().trimmed(), txtc0->text().trimmed()});
            workspace_.platform.messages.show(this, QStringLiteral("本程序已经完成计算，谢谢您的使用！"),
                                              QStringLiteral("完成啦"), platform::Icon::Information,
                                              platform::Buttons::Ok);
            // Reached only when the run succeeded, so on an error the window stays open with its
            // data.
            hide();
        });
}

}  // namespace vardex

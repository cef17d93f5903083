/*
 * Collects the inputs of the orthotropic plate method, runs it from the 运行 menu item and hands its
 * outcome to the rest of the workspace. The constructor builds the menus, the nine numeric fields
 * and the detail check box. yunx reads the fields and calls distribution::orthotropicPlateMethod.
 * It then publishes the deck pictures, the mid-span publication and the deck publication in that
 * order, shows a completion message and hides the window.
 */
#include "frmbnbf.h"

#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include "fieldcolumns.h"
#include "forms.h"
#include "numbertext.h"
#include "plateloadplacement.h"
#include "platemethod.h"
#include "platform.h"
#include "windowregistry.h"

namespace vardex {

frmbnbf::frmbnbf(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmbnbf", QStringLiteral("比拟板法计算梁桥"));
    QMenu* file = widgets::menu(this, "wenj", QStringLiteral("文件(&F)"));
    connect(widgets::menuItem(file, "tchu", QStringLiteral("退出")), &QAction::triggered, this, &QWidget::close);
    QMenu* project = widgets::menu(this, "gongch", QStringLiteral("工程(&P)"));
    connect(widgets::menuItem(project, "yunx", QStringLiteral("运行")), &QAction::triggered, this,
            [this] { yunx(); });
    QMenu* help = widgets::menu(this, "help", QStringLiteral("帮助(&H)"));
    connect(widgets::menuItem(help, "shuom", QStringLiteral("说明")), &QAction::triggered, this,
            [this] { workspace_.windows.show(QStringLiteral("frmbnbfh")); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    QGroupBox* frame = widgets::frame(central, "Frame1", QStringLiteral("原始数据："));
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    widgets::FieldColumns fields(frame, grid, 110);
    txtdx = fields.add(0, "txtdx", u"插值点间距(m)DX=", u"本值一般不用更改！");
    txtn = fields.add(0, "txtn", u"主梁的块数N=");
    txtl = fields.add(0, "txtl", u"主梁计算跨径(m)L=");
    txtxb = fields.add(0, "txtxb", u"行车道宽度(m)XB=");
    txtrb = fields.add(0, "txtrb", u"人行道宽度(m)RB=");
    txtlb = fields.add(0, "txtlb", u"单根主梁宽度(m)LB=");
    txtjx = fields.add(0, "txtjx", u"比拟板纵向截面抗弯惯矩(m4)JX=");
    txtjy = fields.add(0, "txtjy", u"比拟板横向截面抗弯惯矩(m4)JY=");
    txtjtxy = fields.add(0, "txtjtxy", u"比拟板纵向与横向截面抗扭惯矩之和(m3)JTX+JTY=");
    Check1 = widgets::checkBox(frame, "Check1", QStringLiteral("是否需要详细数据"));
    Check1->setToolTip(QStringLiteral("本复选框一般不用选。"));
    // The check box goes on the row after the last field of column 0 and spans both grid columns.
    grid->addWidget(Check1, fields.nextRow(0), 0, 1, 2, Qt::AlignLeft);

    // The spacing of the load points is preset on every creation of the window.
    txtdx->setText(QStringLiteral("0.05"));
}

void frmbnbf::yunx()
{
    // Every step of the run is inside the lambda given to runGuarded with the error text and
    // title. A throw from reading a field or from the calculation skips everything after it, so
    // nothing is published and the window is not hidden.
    widgets::runGuarded(
        workspace_.platform, this, QStringLiteral("发生错误，请重新输入数据！"), QStringLiteral("出错啦"), [this] {
            distribution::PlateMethodInput in{};
            // N, DX, L, LB and the three stiffnesses make up the plate; the carriageway and
            // sidewalk widths XB and RB sit beside it on the input.
            in.plate.N = widgets::fieldValue(txtn);
            in.plate.DX = widgets::fieldValue(txtdx);
            in.plate.L = widgets::fieldValue(txtl);
            in.plate.LB = widgets::fieldValue(txtlb);
            in.XB = widgets::fieldValue(txtxb);
            in.RB = widgets::fieldValue(txtrb);
            in.plate.JX = widgets::fieldValue(txtjx);
            in.plate.JY = widgets::fieldValue(txtjy);
            in.plate.JTXY = widgets::fieldValue(txtjtxy);
            // The check box state is passed as the detail flag. The returned pictures go into a
            // shared DeckPictures that the pictures publication holds after this call returns.
            workspace_.pictures.publish(std::make_shared<distribution::DeckPictures>(
                distribution::orthotropicPlateMethod(in, Check1->isChecked(), workspace_.report)));
            // This must follow the publish above, because it reads workspace_.pictures.pictures()
            // to pair the new pictures with the span text exactly as typed, untrimmed.
            workspace_.published.midSpan.publish({workspace_.pictures.pictures(), txtl->text()});
            // The beams are as wide as they are apart; the lanes the plate was loaded with.
            const QString lanes = widgets::qs(common::leadingZero(common::numberText(distribution::laneCount(in.XB))));
            // The texts are trimmed because the lever-rule window treats an empty member as
            // absent. A field holding only blanks is therefore not offered to it as a value.
            workspace_.published.deck.publish({QStringLiteral("比拟板法"), txtrb->text().trimmed(),
                                               txtxb->text().trimmed(), txtlb->text().trimmed(),
                                               txtn->text().trimmed(), lanes});
            workspace_.platform.messages.show(this, QStringLiteral("本程序已计算完成，谢谢！"), QStringLiteral("完成啦"),
                                              platform::Icon::Information, platform::Buttons::Ok);
            // This is reached only when every step above succeeded; after a failure the window
            // stays up with its inputs.
            hide();
        });
}

}  // namespace vardex

#include "frmxgwj.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include "currentcodeeffects.h"
#include "forms.h"
#include "inputcheck.h"
#include "labelledfields.h"
#include "platform.h"
#include "windowregistry.h"

namespace vardex {

namespace {

const QString kHighwayI = QStringLiteral("公路-Ⅰ级");
const QString kVehicle20 = QStringLiteral("汽车-20级");

const QString kLaneFactors = QStringLiteral(
    "车道横向折减系数ξ：1车道 1.2，2车道 1.0，3车道 0.78，4车道 0.67，"
    "5车道 0.60，6车道 0.55，7车道 0.52，8车道 0.50");

double input(const QLineEdit* f) { return loads::inputNumber(widgets::fieldText(f)); }

}  // namespace

frmxgwj::frmxgwj(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmxgwj", QStringLiteral("作用效应计算（JTG D60-2015）"));
    QMenu* wenj = widgets::menu(this, "wenj", QStringLiteral("文件(&F)"));
    connect(widgets::menuItem(wenj, "tchu", QStringLiteral("退出")), &QAction::triggered, this, &QWidget::close);
    QMenu* gongc = widgets::menu(this, "gongc", QStringLiteral("工程(&P)"));
    connect(widgets::menuItem(gongc, "yunx", QStringLiteral("运行")), &QAction::triggered, this, [this] { yunx(); });
    QMenu* qingk = widgets::menu(this, "qingk", QStringLiteral("清空(&C)"));
    connect(widgets::menuItem(qingk, "qk", QStringLiteral("清空")), &QAction::triggered, this, [this] { qk(); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QGridLayout(central);

    QGroupBox* Frame1 = widgets::frame(central, "Frame1", QStringLiteral("设计数据"));
    txtl0 = addField(Frame1, "txtl0", QStringLiteral("计算跨径L0(m)＝"), false);
    cbodj = widgets::fixedList(Frame1, "cbodj", {kHighwayI, QStringLiteral("公路-Ⅱ级")});
    addRow(Frame1, QStringLiteral("汽车荷载等级＝"), cbodj);
    txtxi = addField(Frame1, "txtxi", QStringLiteral("车道折减系数ξ＝"), false, kLaneFactors);
    txtmc = addField(Frame1, "txtmc", QStringLiteral("跨中分布系数mc＝"), false);
    txtm0 = addField(Frame1, "txtm0", QStringLiteral("支点分布系数m0＝"), false);
    txta = addField(Frame1, "txta", QStringLiteral("过渡段长度a(m)＝"), false,
                    QStringLiteral("分布系数由支点m0变化到跨中mc的区段长度，不大于L0/2"));
    txtgk = addField(Frame1, "txtgk", QStringLiteral("恒载集度g(KN/m)＝"), false);
    cbojg = widgets::fixedList(Frame1, "cbojg",
                               {QStringLiteral("汽车-10级"), QStringLiteral("汽车-15级"), kVehicle20,
                                QStringLiteral("汽车-超20级")});
    addRow(Frame1, QStringLiteral("对照荷载(1989)＝"), cbojg);
    columns->addWidget(Frame1, 0, 0);

    QGroupBox* Frame2 = widgets::frame(central, "Frame2", QStringLiteral("冲击系数"));
    optjp = widgets::optionButton(Frame2, "optjp", QStringLiteral("按基频计算"));
    optzj = widgets::optionButton(Frame2, "optzj", QStringLiteral("直接输入"));
    addRow(Frame2, QString(), optjp);
    addRow(Frame2, QString(), optzj);
    txte = addField(Frame2, "txte", QStringLiteral("弹性模量E(MPa)＝"), false);
    txtic = addField(Frame2, "txtic", QStringLiteral("跨中惯性矩Ic(m4)＝"), false);
    txtgw = addField(Frame2, "txtgw", QStringLiteral("结构重力G(KN/m)＝"), false,
                     QStringLiteral("同一片梁的每延米重力"));
    txtff = addField(Frame2, "txtff", QStringLiteral("基频f(Hz)＝"), true);
    txtmu = addField(Frame2, "txtmu", QStringLiteral("冲击系数μ＝"), false,
                     QStringLiteral("冲击系数μ本身，不是1+μ"));
    columns->addWidget(Frame2, 1, 0);

    QGroupBox* Frame3 = widgets::frame(central, "Frame3", QStringLiteral("人群荷载"));
    txtmr = addField(Frame3, "txtmr", QStringLiteral("跨中分布系数mr＝"), false);
    txtmr0 = addField(Frame3, "txtmr0", QStringLiteral("支点分布系数mr0＝"), false);
    txtrb = addField(Frame3, "txtrb", QStringLiteral("人行道宽度b(m)＝"), false,
                     QStringLiteral("无人行道时为0"));
    columns->addWidget(Frame3, 2, 0);

    QGroupBox* Frame4 = widgets::frame(central, "Frame4", QStringLiteral("车道荷载"));
    txtpk = addField(Frame4, "txtpk", QStringLiteral("集中荷载Pk(KN)＝"), true);
    txtpv = addField(Frame4, "txtpv", QStringLiteral("剪力用1.2Pk(KN)＝"), true);
    txtqk = addField(Frame4, "txtqk", QStringLiteral("均布荷载qk(KN/m)＝"), true);
    columns->addWidget(Frame4, 0, 1);

    QGroupBox* Frame5 = widgets::frame(central, "Frame5", QStringLiteral("汽车荷载效应（不计冲击）"));
    txtqm2 = addField(Frame5, "txtqm2", QStringLiteral("跨中弯矩(KN.m)＝"), true);
    txtqm4 = addField(Frame5, "txtqm4", QStringLiteral("1/4弯矩(KN.m)＝"), true);
    txtqv0 = addField(Frame5, "txtqv0", QStringLiteral("支点剪力(KN)＝"), true);
    txtqv2 = addField(Frame5, "txtqv2", QStringLiteral("跨中剪力(KN)＝"), true);
    columns->addWidget(Frame5, 1, 1);

    QGroupBox* Frame6 = widgets::frame(central, "Frame6", QStringLiteral("人群荷载效应"));
    txtrm2 = addField(Frame6, "txtrm2", QStringLiteral("跨中弯矩(KN.m)＝"), true);
    txtrm4 = addField(Frame6, "txtrm4", QStringLiteral("1/4弯矩(KN.m)＝"), true);
    txtrv0 = addField(Frame6, "txtrv0", QStringLiteral("支点剪力(KN)＝"), true);
    txtrv2 = addField(Frame6, "txtrv2", QStringLiteral("跨中剪力(KN)＝"), true);
    columns->addWidget(Frame6, 2, 1);

    QGroupBox* Frame7 = widgets::frame(central, "Frame7", QStringLiteral("恒载效应"));
    txtgm2 = addField(Frame7, "txtgm2", QStringLiteral("跨中弯矩(KN.m)＝"), true);
    txtgm4 = addField(Frame7, "txtgm4", QStringLiteral("1/4弯矩(KN.m)＝"), true);
    txtgv0 = addField(Frame7, "txtgv0", QStringLiteral("支点剪力(KN)＝"), true);
    columns->addWidget(Frame7, 0, 2);

    QGroupBox* Frame8 = widgets::frame(central, "Frame8", QStringLiteral("1989年规范汽车荷载效应（计冲击）"));
    txtjm2 = addField(Frame8, "txtjm2", QStringLiteral("跨中弯矩(KN.m)＝"), true);
    txtjm4 = addField(Frame8, "txtjm4", QStringLiteral("1/4弯矩(KN.m)＝"), true);
    txtjv0 = addField(Frame8, "txtjv0", QStringLiteral("支点剪力(KN)＝"), true);
    columns->addWidget(Frame8, 1, 2);

    widgets::onSelected(optjp, this, [this] { impactByFrequency(true); });
    widgets::onSelected(optzj, this, [this] { impactByFrequency(false); });

    // The starting state, then what the distribution windows found.
    optjp->setChecked(true);
    widgets::choose(cbojg, kVehicle20);
    txtxi->setText(QStringLiteral("1"));
    WindowRegistry& windows = workspace_.windows;
    const QString plate = QStringLiteral("frmgjj");
    txtmc->setText(windows.controlText(plate, QStringLiteral("Text2")));
    txtl0->setText(windows.controlText(plate, QStringLiteral("txtll")));
}

void frmxgwj::impactByFrequency(bool byFrequency)
{
    // A computed μ is never typed over, and a typed μ is never shown as computed.
    txtmu->setReadOnly(byFrequency);
    if (byFrequency)
        txtmu->clear();
    else
        txtff->clear();
}

void frmxgwj::yunx()
{
    widgets::runGuarded(
        workspace_.platform, this, QStringLiteral("发生错误，请重新输入数据！"), QStringLiteral("出错啦"), [this] {
            // Every input is read and checked before anything changes.
            loads::GirderInput in{};
            in.L0 = input(txtl0);
            const std::optional<loads::LaneLoadClass> load = loads::laneLoadClass(widgets::listText(cbodj));
            const std::optional<loads::LoadClass> oldLoad = loads::designLoad(widgets::listText(cbojg));
            if (!load || !oldLoad)
                loads::refuseInput();
            in.load = *load;
            in.oldLoad = *oldLoad;
            in.xi = input(txtxi);
            in.mc = input(txtmc);
            in.m0 = input(txtm0);
            in.a = input(txta);
            in.byFrequency = optjp->isChecked();
            if (in.byFrequency) {
                in.E = input(txte);
                in.Ic = input(txtic);
                in.G = input(txtgw);
            } else {
                in.mu = input(txtmu);
            }
            in.mr = input(txtmr);
            in.mr0 = input(txtmr0);
            in.b = input(txtrb);
            in.g = input(txtgk);
            const loads::GirderResult r = loads::girderEffects(in);

            setNumber(txtpk, r.lane.Pk);
            setNumber(txtpv, r.lane.PkShear);
            setNumber(txtqk, r.lane.qk);
            if (r.f) {
                setNumber(txtff, *r.f);
                setNumber(txtmu, r.mu);
            }
            const std::pair<QLineEdit*, double> results[] = {
                {txtqm2, r.vehicle.M2}, {txtqm4, r.vehicle.M4}, {txtqv0, r.vehicle.V0}, {txtqv2, r.vehicle.V2},
                {txtrm2, r.crowd.M2},   {txtrm4, r.crowd.M4},   {txtrv0, r.crowd.V0},   {txtrv2, r.crowd.V2},
                {txtgm2, r.dead.M2},    {txtgm4, r.dead.M4},    {txtgv0, r.dead.V0}};
            for (const auto& [field, value] : results)
                setNumber(field, value);
            // A 1989 table that ends before L0 leaves its field empty.
            QLineEdit* old[] = {txtjm2, txtjm4, txtjv0};
            for (std::size_t i = 0; i < 3; ++i) {
                if (r.old[i])
                    setNumber(old[i], *r.old[i]);
                else
                    old[i]->clear();
            }
            loads::writeGirderReport(workspace_.report, in, r, widgets::listText(cbodj), widgets::listText(cbojg));

            workspace_.platform.messages.show(this, QStringLiteral("本程序已计算完成，谢谢！"),
                                              QStringLiteral("完成啦"), platform::Icon::Information,
                                              platform::Buttons::Ok);
            hide();
        });
}

void frmxgwj::qk()
{
    for (QLineEdit* f : findChildren<QLineEdit*>())
        f->clear();
    cbodj->setCurrentIndex(0);
    widgets::choose(cbojg, kVehicle20);
    optjp->setChecked(true);
}

}  // namespace vardex

/*
 * Computes the lane load, the impact coefficient and the vehicle, crowd and dead-load effects of a
 * simply supported girder to JTG D60-2015, with the 1989 vehicle effects of the same girder beside
 * them. The constructor builds the inputs and four result frames through effectFrame, and seeds
 * the span and coefficients from frmgjj and frmggyl. The two impact options switch txtmu between a
 * typed input and a computed result. yunx collects every input into one GirderInput and lets
 * girderEffects compute all results at once. It then shows and reports them, and publish hands the
 * shown texts to the workspace publication that frmxgzh reads.
 */
#include "frmxgwj.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "currentcodeeffects.h"
#include "forms.h"
#include "inputcheck.h"
#include "labelledfields.h"
#include "loadwindowcommands.h"
#include "windowregistry.h"

namespace vardex {

namespace {

const QString kHighwayI = QStringLiteral("公路-Ⅰ级");
const QString kVehicle20 = QStringLiteral("汽车-20级");

// Tooltip of txtxi, listing the lane reduction factor for each number of lanes.
const QString kLaneFactors = QStringLiteral(
    "车道横向折减系数ξ：1车道 1.2，2车道 1.0，3车道 0.78，4车道 0.67，"
    "5车道 0.60，6车道 0.55，7车道 0.52，8车道 0.50");


// A frame of result fields PREFIXm2 (moment at L/2), PREFIXm4 (at L/4),
// PREFIXv0 (shear at the support) and, the fourth, PREFIXv2 (at L/2).
template <std::size_t N>
QGroupBox* effectFrame(QWidget* parent, const char* name, const QString& caption, const char* prefix,
                       std::array<QLineEdit*, N>& fields)
{
    // Holds four effects, so N may be at most 4; N = 3 drops the shear at L/2.
    static const std::pair<const char*, const char16_t*> kEffects[] = {
        {"m2", u"跨中弯矩(KN.m)＝"}, {"m4", u"1/4弯矩(KN.m)＝"}, {"v0", u"支点剪力(KN)＝"}, {"v2", u"跨中剪力(KN)＝"}};
    QGroupBox* frame = widgets::frame(parent, name, caption);
    for (std::size_t i = 0; i < N; ++i) {
        // Example: prefix txtq and the first entry give the object name txtqm2.
        const QByteArray field = QByteArray(prefix) + kEffects[i].first;
        fields[i] = addField(frame, field.constData(), QString::fromUtf16(kEffects[i].second), true);
    }
    return frame;
}

}  // namespace

frmxgwj::frmxgwj(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmxgwj", QStringLiteral("作用效应计算（JTG D60-2015）"));
    addCommandMenus(this, [this] { yunx(); }, "qingk", QStringLiteral("清空"), [this] { qk(); });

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
    // txtff is read-only. It is written only when a run returns a frequency, and it is cleared
    // when the typed impact option is chosen.
    txtff = addField(Frame2, "txtff", QStringLiteral("基频f(Hz)＝"), true);
    // Created editable; impactByFrequency makes it read-only while the frequency option is chosen.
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

    columns->addWidget(effectFrame(central, "Frame5", QStringLiteral("汽车荷载效应（不计冲击）"), "txtq", vehicle_), 1, 1);
    columns->addWidget(effectFrame(central, "Frame6", QStringLiteral("人群荷载效应"), "txtr", crowd_), 2, 1);
    columns->addWidget(effectFrame(central, "Frame7", QStringLiteral("恒载效应"), "txtg", dead_), 0, 2);
    columns->addWidget(
        effectFrame(central, "Frame8", QStringLiteral("1989年规范汽车荷载效应（计冲击）"), "txtj", old_), 1, 2);

    // Each option's selection calls impactByFrequency, so txtmu and txtff follow the chosen
    // method.
    widgets::onSelected(optjp, this, [this] { impactByFrequency(true); });
    widgets::onSelected(optzj, this, [this] { impactByFrequency(false); });

    // The starting state, then what the distribution windows found.
    optjp->setChecked(true);
    widgets::choose(cbojg, kVehicle20);
    // ξ starts at 1 rather than being seeded from another window.
    txtxi->setText(QStringLiteral("1"));
    WindowRegistry& windows = workspace_.windows;
    const QString plate = QStringLiteral("frmgjj");
    txtmc->setText(windows.controlText(plate, QStringLiteral("Text2")));
    txtl0->setText(windows.controlText(plate, QStringLiteral("txtll")));
    // The support coefficient by the lever rule: the largest vehicle coefficient.
    txtm0->setText(windows.controlText(QStringLiteral("frmggyl"), QStringLiteral("Text2")));
}

void frmxgwj::impactByFrequency(bool byFrequency)
{
    // A computed μ is never typed over, and a typed μ is never shown as computed.
    txtmu->setReadOnly(byFrequency);
    // Switching to a computed μ clears the old typed value; switching to a typed μ clears the
    // frequency, which no longer belongs to it.
    if (byFrequency)
        txtmu->clear();
    else
        txtff->clear();
}

void frmxgwj::yunx()
{
    runAndHide(workspace_, this, [this] {
        // Every input is read and checked before anything changes.
        loads::GirderInput in{};
        in.L0 = exactInput(txtl0);
        const std::optional<loads::LaneLoadClass> load = loads::laneLoadClass(widgets::listText(cbodj));
        const std::optional<loads::LoadClass> oldLoad = loads::designLoad(widgets::listText(cbojg));
        // refuseInput throws, so a list text that neither function names stops the run before any
        // field is written.
        if (!load || !oldLoad)
            loads::refuseInput();
        in.load = *load;
        in.oldLoad = *oldLoad;
        in.xi = exactInput(txtxi);
        in.mc = exactInput(txtmc);
        in.m0 = exactInput(txtm0);
        in.a = exactInput(txta);
        in.byFrequency = optjp->isChecked();
        // Only the inputs of the chosen method are read: E, Ic and G are not checked when μ is
        // typed, and txtmu is not read when μ is computed.
        if (in.byFrequency) {
            in.E = exactInput(txte);
            in.Ic = exactInput(txtic);
            in.G = exactInput(txtgw);
        } else {
            in.mu = exactInput(txtmu);
        }
        in.mr = exactInput(txtmr);
        in.mr0 = exactInput(txtmr0);
        in.b = exactInput(txtrb);
        in.g = exactInput(txtgk);
        const loads::GirderResult r = loads::girderEffects(in);

        setNumber(txtpk, r.lane.Pk);
        setNumber(txtpv, r.lane.PkShear);
        setNumber(txtqk, r.lane.qk);
        // The frequency and μ are shown only when the result carries a frequency; otherwise txtmu
        // keeps the typed value.
        if (r.f) {
            setNumber(txtff, *r.f);
            setNumber(txtmu, r.mu);
        }
        // Writes the values in order into the array's fields. Each list here matches its array's
        // length: three values for dead_ and four for the others.
        const auto show = [](auto& fields, std::initializer_list<double> values) {
            auto field = fields.begin();
            for (double value : values)
                setNumber(*field++, value);
        };
        show(vehicle_, {r.vehicle.M2, r.vehicle.M4, r.vehicle.V0, r.vehicle.V2});
        show(crowd_, {r.crowd.M2, r.crowd.M4, r.crowd.V0, r.crowd.V2});
        show(dead_, {r.dead.M2, r.dead.M4, r.dead.V0});
        // A 1989 table that ends before L0 leaves its field empty.
        for (std::size_t i = 0; i < old_.size(); ++i) {
            if (r.old[i])
                setNumber(old_[i], *r.old[i]);
            else
                old_[i]->clear();
        }
        loads::writeGirderReport(workspace_.report, in, r, widgets::listText(cbodj), widgets::listText(cbojg));
        // Runs last, because publish copies the texts just shown rather than the numbers in r.
        publish();
    });
}

void frmxgwj::publish()
{
    // Texts are published exactly as shown, so the combination window receives the same formatting
    // as these fields.
    GirderEffectsRun run;
    run.edition = QStringLiteral("JTG D60-2015");
    run.mu = txtmu->text();
    for (std::size_t i = 0; i < 4; ++i) {
        run.vehicle[i] = vehicle_[i]->text();
        run.crowd[i] = crowd_[i]->text();
        // dead_ has three fields, so the fourth dead-load entry, the shear at L/2, is published as
        // the text 0.
        run.dead[i] = i < dead_.size() ? dead_[i]->text() : QStringLiteral("0");
    }
    workspace_.published.girderEffects.publish(std::move(run));
}

void frmxgwj::qk()
{
    // Clears every line edit in the window, inputs and results alike, including the seeded span,
    // the coefficients and ξ.
    for (QLineEdit* f : findChildren<QLineEdit*>())
        f->clear();
    cbodj->setCurrentIndex(0);
    widgets::choose(cbojg, kVehicle20);
    optjp->setChecked(true);
}

}  // namespace vardex

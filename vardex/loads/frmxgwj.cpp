#include "frmxgwj.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "currentcodeeffects.h"
#include "deckpicture.h"
#include "forms.h"
#include "labelledfields.h"
#include "loadwindowcommands.h"
#include "numbertext.h"
#include "projectfile.h"

namespace vardex {

namespace {

const QString kHighwayI = QStringLiteral("公路-Ⅰ级");
const QString kVehicle20 = QStringLiteral("汽车-20级");

using loads::GirderField;

// The edition a window's list shows; the list offers only the two names.
loads::Edition chosenEdition(const QComboBox* list)
{
    return loads::edition(widgets::listText(list)).value_or(loads::Edition::D60_2015);
}

// "取值范围 0 < L0 ≤ 150": the range line of a field's tooltip.
QString rangeTip(GirderField field, loads::Edition e)
{
    return QStringLiteral("取值范围 ") + widgets::qs(loads::girderRange(field, e, 0).range);
}

// A frame of result fields PREFIXm2 (moment at L/2), PREFIXm4 (at L/4),
// PREFIXv0 (shear at the support) and, the fourth, PREFIXv2 (at L/2).
template <std::size_t N>
QGroupBox* effectFrame(QWidget* parent, const char* name, const QString& caption, const char* prefix,
                       std::array<QLineEdit*, N>& fields)
{
    static const std::pair<const char*, const char16_t*> kEffects[] = {
        {"m2", u"跨中弯矩(KN.m)＝"}, {"m4", u"1/4弯矩(KN.m)＝"}, {"v0", u"支点剪力(KN)＝"}, {"v2", u"跨中剪力(KN)＝"}};
    QGroupBox* frame = widgets::frame(parent, name, caption);
    for (std::size_t i = 0; i < N; ++i) {
        const QByteArray field = QByteArray(prefix) + kEffects[i].first;
        fields[i] = addField(frame, field.constData(), QString::fromUtf16(kEffects[i].second), true);
    }
    return frame;
}

// The run a beam's values come from, when it holds the coefficients of a
// distribution method.
const distribution::DeckPictures* deckOf(const Publication<DistributionRun>& run)
{
    if (!run.value())
        return nullptr;
    return dynamic_cast<const distribution::DeckPictures*>(run.value()->pictures.get());
}

// The coefficient of one load family for the beam numbered beam, with where
// it came from ("取自修正偏心压力法 3号梁").
std::optional<FedText> beamCoefficient(const distribution::DeckPictures* deck, long beam,
                                       distribution::LoadFamily family)
{
    if (!deck)
        return std::nullopt;
    for (const distribution::BeamLoading& b : deck->beams) {
        if (b.beam != beam)
            continue;
        const auto it = b.placements.find(family);
        if (it == b.placements.end())
            return std::nullopt;
        return FedText{widgets::qs(common::numberTextWithZero(it->second.coefficient)),
                       QStringLiteral("取自") + widgets::qs(deck->method) + QString::number(beam) +
                           QStringLiteral("号梁")};
    }
    return std::nullopt;
}

}  // namespace

frmxgwj::frmxgwj(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmxgwj", QStringLiteral("作用效应计算（JTG D60-2015）"));
    addCommandMenus(this, [this] { yunx(); }, "qingk", QStringLiteral("清空"), [this] { qk(); });
    addHelpMenu(workspace_, this, QStringLiteral("frmxgwjh"));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QGridLayout(central);
    const loads::Edition start = loads::Edition::D60_2015;

    QGroupBox* Frame1 = widgets::frame(central, "Frame1", QStringLiteral("设计数据"));
    cbogf = widgets::fixedList(Frame1, "cbogf",
                               {widgets::qs(loads::editionRules(loads::Edition::D60_2015).name),
                                widgets::qs(loads::editionRules(loads::Edition::D60_2004).name)});
    addRow(Frame1, QStringLiteral("规范版本＝"), cbogf);
    project::firstEntryWhenMissing(cbogf);
    cbolh = widgets::fixedList(Frame1, "cbolh", {});
    cbolh->setToolTip(QStringLiteral("最近一次横向分布计算的梁号：取该梁的跨中分布系数及跨径，\n"
                                     "其后的杠杆原理法计算给出该梁的支点分布系数"));
    // The beams come from the last run, which a project does not hold.
    project::notStoredControl(cbolh);
    addRow(Frame1, QStringLiteral("梁号＝"), cbolh);
    txtl0 = addField(Frame1, "txtl0", QStringLiteral("计算跨径L0(m)＝"), false, rangeTip(GirderField::L0, start));
    cbodj = widgets::fixedList(Frame1, "cbodj", {kHighwayI, QStringLiteral("公路-Ⅱ级")});
    addRow(Frame1, QStringLiteral("汽车荷载等级＝"), cbodj);
    txtxi = addField(Frame1, "txtxi", QStringLiteral("车道折减系数ξ＝"), false);
    txtmc = addField(Frame1, "txtmc", QStringLiteral("跨中分布系数mc＝"), false, rangeTip(GirderField::mc, start));
    txtm0 = addField(Frame1, "txtm0", QStringLiteral("支点分布系数m0＝"), false, rangeTip(GirderField::m0, start));
    txta = addField(Frame1, "txta", QStringLiteral("过渡段长度a(m)＝"), false,
                    QStringLiteral("分布系数由支点m0变化到跨中mc的区段长度\n") + rangeTip(GirderField::a, start));
    txtgk = addField(Frame1, "txtgk", QStringLiteral("恒载集度g(KN/m)＝"), false, rangeTip(GirderField::g, start));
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
    txte = addField(Frame2, "txte", QStringLiteral("弹性模量E(MPa)＝"), false, rangeTip(GirderField::E, start));
    txtic = addField(Frame2, "txtic", QStringLiteral("跨中惯性矩Ic(m4)＝"), false, rangeTip(GirderField::Ic, start));
    txtgw = addField(Frame2, "txtgw", QStringLiteral("结构重力G(KN/m)＝"), false,
                     QStringLiteral("同一片梁的每延米重力\n") + rangeTip(GirderField::G, start));
    txtff = addField(Frame2, "txtff", QStringLiteral("基频f(Hz)＝"), true);
    txtmu = addField(Frame2, "txtmu", QStringLiteral("冲击系数μ＝"), false,
                     QStringLiteral("冲击系数μ本身，不是1+μ\n") + rangeTip(GirderField::mu, start));
    columns->addWidget(Frame2, 1, 0);

    QGroupBox* Frame3 = widgets::frame(central, "Frame3", QStringLiteral("人群荷载"));
    txtmr = addField(Frame3, "txtmr", QStringLiteral("跨中分布系数mr＝"), false, rangeTip(GirderField::mr, start));
    txtmr0 = addField(Frame3, "txtmr0", QStringLiteral("支点分布系数mr0＝"), false,
                      QStringLiteral("内梁的人群支点影响线竖标可为负\n") + rangeTip(GirderField::mr0, start));
    txtrb = addField(Frame3, "txtrb", QStringLiteral("人行道宽度b(m)＝"), false,
                     QStringLiteral("无人行道时为0\n") + rangeTip(GirderField::b, start));
    columns->addWidget(Frame3, 2, 0);

    QGroupBox* Frame4 = widgets::frame(central, "Frame4", QStringLiteral("车道荷载"));
    txtpk = addField(Frame4, "txtpk", QStringLiteral("集中荷载Pk(KN)＝"), true);
    txtpv = addField(Frame4, "txtpv", QStringLiteral("剪力用1.2Pk(KN)＝"), true);
    txtqk = addField(Frame4, "txtqk", QStringLiteral("均布荷载qk(KN/m)＝"), true);
    columns->addWidget(Frame4, 0, 1);

    columns->addWidget(effectFrame(central, "Frame5", QStringLiteral("汽车荷载效应（不计冲击）"), "txtq", vehicle_), 1, 1);
    columns->addWidget(effectFrame(central, "Frame9", QStringLiteral("汽车荷载效应（计入冲击）"), "txtc", withImpact_),
                       1, 2);
    columns->addWidget(effectFrame(central, "Frame6", QStringLiteral("人群荷载效应"), "txtr", crowd_), 2, 1);
    columns->addWidget(effectFrame(central, "Frame7", QStringLiteral("恒载效应"), "txtg", dead_), 0, 2);
    columns->addWidget(
        effectFrame(central, "Frame8", QStringLiteral("1989年规范汽车荷载效应（计冲击）"), "txtj", old_), 2, 2);

    widgets::onSelected(optjp, this, [this] { impactByFrequency(true); });
    widgets::onSelected(optzj, this, [this] { impactByFrequency(false); });
    connect(cbogf, &QComboBox::currentIndexChanged, this, [this] { editionChosen(); });

    // The starting state; what the distribution runs found comes in when the
    // window is shown.
    optjp->setChecked(true);
    widgets::choose(cbojg, kVehicle20);
    txtxi->setText(QStringLiteral("1"));
    editionChosen();

    fed_ = new FedFields(this);
    const Publication<DistributionRun>& midSpan = workspace_.published.midSpan;
    const Publication<DistributionRun>& support = workspace_.published.support;
    // The beam list first: the other fields read the chosen beam.
    connect(&midSpan, &Published::changed, this, [this] { listBeams(); });
    listBeams();
    connect(cbolh, &QComboBox::currentIndexChanged, this, [this] { fed_->refeed(); });
    const auto beam = [this] { return cbolh->currentText().toLong(); };
    fed_->bind(txtl0, {&midSpan}, [&midSpan]() -> std::optional<FedText> {
        const distribution::DeckPictures* deck = deckOf(midSpan);
        if (!deck || midSpan.value()->span.trimmed().isEmpty())
            return std::nullopt;
        return FedText{midSpan.value()->span.trimmed(), QStringLiteral("取自") + widgets::qs(deck->method)};
    });
    const auto mid = [&midSpan, beam](distribution::LoadFamily family) {
        return [&midSpan, beam, family] { return beamCoefficient(deckOf(midSpan), beam(), family); };
    };
    fed_->bind(txtmc, {&midSpan}, mid(distribution::LoadFamily::Vehicle));
    fed_->bind(txtmr, {&midSpan}, mid(distribution::LoadFamily::Crowd));
    // Support coefficients only from a lever-rule run made after the
    // distribution run the beam comes from.
    const auto atSupport = [&midSpan, &support, beam](distribution::LoadFamily family) {
        return [&midSpan, &support, beam, family]() -> std::optional<FedText> {
            if (!deckOf(midSpan) || support.serial() < midSpan.serial())
                return std::nullopt;
            return beamCoefficient(deckOf(support), beam(), family);
        };
    };
    fed_->bind(txtm0, {&midSpan, &support}, atSupport(distribution::LoadFamily::Vehicle));
    fed_->bind(txtmr0, {&midSpan, &support}, atSupport(distribution::LoadFamily::Crowd));
}

void frmxgwj::listBeams()
{
    const QString chosen = cbolh->currentText();
    QStringList beams;
    if (const distribution::DeckPictures* deck = deckOf(workspace_.published.midSpan))
        for (const distribution::BeamLoading& b : deck->beams)
            beams << QString::number(b.beam);
    const QSignalBlocker quiet(cbolh);
    cbolh->clear();
    cbolh->addItems(beams);
    // A new run keeps the chosen number while it exists, else starts at beam 1.
    cbolh->setCurrentIndex(std::max(0, static_cast<int>(beams.indexOf(chosen))));
}

void frmxgwj::editionChosen()
{
    const loads::Edition e = chosenEdition(cbogf);
    setWindowTitle(QStringLiteral("作用效应计算（") + widgets::qs(loads::editionRules(e).name) + QStringLiteral("）"));
    txtxi->setToolTip(widgets::qs(loads::editionRules(e).laneFactors) + QStringLiteral("\n") +
                      rangeTip(GirderField::xi, e));
}

void frmxgwj::impactByFrequency(bool byFrequency)
{
    // A computed μ is never typed over, and a typed μ is never shown as
    // computed; E, Ic and G count only for the computed one.
    txtmu->setReadOnly(byFrequency);
    for (QLineEdit* f : {txte, txtic, txtgw})
        f->setEnabled(byFrequency);
    if (byFrequency)
        txtmu->clear();
    else
        txtff->clear();
}

void frmxgwj::emptyResults()
{
    for (QLineEdit* f : {txtpk, txtpv, txtqk, txtff})
        f->clear();
    if (optjp->isChecked())
        txtmu->clear();
    for (auto* fields : {&vehicle_, &withImpact_, &crowd_})
        for (QLineEdit* f : *fields)
            f->clear();
    for (auto* fields : {&dead_, &old_})
        for (QLineEdit* f : *fields)
            f->clear();
}

void frmxgwj::yunx()
{
    // The fields in the order of GirderField, for the focus on a refused one.
    const std::array<QLineEdit*, 13> fields{txtl0, txtxi, txtmc, txtm0, txta, txte, txtic,
                                            txtgw, txtmu, txtmr, txtmr0, txtrb, txtgk};
    const auto fieldAt = [fields](int i) -> QWidget* {
        return i >= 0 && i < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(i)] : nullptr;
    };
    runOrRefuse(
        workspace_, this,
        [this, &fields] {
            // Every input is read and checked, in order, before anything changes.
            loads::GirderInput in{};
            in.edition = chosenEdition(cbogf);
            const auto read = [&](GirderField field, double L0 = 0) {
                return loads::girderInput(field, inputText(fields[static_cast<std::size_t>(field)]), in.edition, L0);
            };
            const std::optional<loads::LaneLoadClass> load = loads::laneLoadClass(widgets::listText(cbodj));
            const std::optional<loads::LoadClass> oldLoad = loads::designLoad(widgets::listText(cbojg));
            if (!load || !oldLoad)
                loads::refuseInput();
            in.load = *load;
            in.oldLoad = *oldLoad;
            in.L0 = read(GirderField::L0);
            in.xi = read(GirderField::xi);
            in.mc = read(GirderField::mc);
            in.m0 = read(GirderField::m0);
            in.a = read(GirderField::a, in.L0);
            in.byFrequency = optjp->isChecked();
            if (in.byFrequency) {
                in.E = read(GirderField::E);
                in.Ic = read(GirderField::Ic);
                in.G = read(GirderField::G);
            } else {
                in.mu = read(GirderField::mu);
            }
            in.mr = read(GirderField::mr);
            in.mr0 = read(GirderField::mr0);
            in.b = read(GirderField::b);
            in.g = read(GirderField::g);
            const loads::GirderResult r = loads::girderEffects(in);

            setNumberWithZero(txtpk, r.lane.Pk);
            setNumberWithZero(txtpv, r.lane.PkShear);
            setNumberWithZero(txtqk, r.lane.qk);
            if (r.f) {
                setNumberWithZero(txtff, *r.f);
                setNumberWithZero(txtmu, r.mu);
            }
            const auto show = [](auto& fields, std::initializer_list<double> values) {
                auto field = fields.begin();
                for (double value : values)
                    setNumberWithZero(*field++, value);
            };
            show(vehicle_, {r.vehicle.M2, r.vehicle.M4, r.vehicle.V0, r.vehicle.V2});
            show(withImpact_, {r.vehicleWithImpact.M2, r.vehicleWithImpact.M4, r.vehicleWithImpact.V0,
                               r.vehicleWithImpact.V2});
            show(crowd_, {r.crowd.M2, r.crowd.M4, r.crowd.V0, r.crowd.V2});
            show(dead_, {r.dead.M2, r.dead.M4, r.dead.V0});
            // A 1989 table that ends before L0 leaves its field empty.
            for (std::size_t i = 0; i < old_.size(); ++i) {
                if (r.old[i])
                    setNumberWithZero(old_[i], *r.old[i]);
                else
                    old_[i]->clear();
            }
            loads::writeGirderReport(workspace_.report, in, r, widgets::listText(cbodj), widgets::listText(cbojg));
            publish();
        },
        fieldAt, [this] { emptyResults(); });
}

void frmxgwj::publish()
{
    GirderEffectsRun run;
    run.edition = cbogf->currentText();
    run.mu = txtmu->text();
    for (std::size_t i = 0; i < 4; ++i) {
        run.vehicle[i] = vehicle_[i]->text();
        run.crowd[i] = crowd_[i]->text();
        // A uniform dead load gives no shear at mid-span.
        run.dead[i] = i < dead_.size() ? dead_[i]->text() : QStringLiteral(" 0");
    }
    workspace_.published.girderEffects.publish(std::move(run));
}

void frmxgwj::qk()
{
    for (QLineEdit* f : findChildren<QLineEdit*>())
        if (f->parentWidget() && !qobject_cast<QComboBox*>(f->parentWidget()))
            f->clear();
    cbogf->setCurrentIndex(0);
    cbodj->setCurrentIndex(0);
    widgets::choose(cbojg, kVehicle20);
    optjp->setChecked(true);
    txtxi->setText(QStringLiteral("1"));
    fed_->clear();
}

}  // namespace vardex

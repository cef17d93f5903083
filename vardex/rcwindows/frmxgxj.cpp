/*
 * Designs the stirrups and bent-up bars of a girder or slab for shear to JTG 3362-2018, with a
 * 1985 comparison in the report. The constructor builds the frames for design data, materials and
 * stirrups, results and bent rows. It then links each current grade list to its 1985 list and
 * calls qk for the defaults. yunx reads every input into a ShearComparisonForm inside runAndHide
 * and calls compareShear. It then either reports that only detailing is needed or fills the
 * spacing, ratio, row count and row list, and writes the report in both cases.
 */
#include "frmxgxj.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "comparisongrades.h"
#include "currentcodefigures.h"
#include "typednumber.h"
#include "fieldnumber.h"
#include "forms.h"
#include "labelledfields.h"
#include "loadwindowcommands.h"
#include "materialgrades.h"
#include "platform.h"
#include "shearcomparison.h"

namespace vardex {

frmxgxj::frmxgxj(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmxgxj", QStringLiteral("斜截面抗剪承载力（JTG 3362-2018）"));
    addCommandMenus(this, [this] { yunx(); }, "qingk", QStringLiteral("清空"), [this] { qk(); });
    addHelpMenu(workspace_, this, QStringLiteral("frmxgxjh"));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QGridLayout(central);

    QGroupBox* Frame1 = widgets::frame(central, "Frame1", QStringLiteral("设计数据"));
    Option1 = widgets::optionButton(Frame1, "Option1", QStringLiteral("T形或空心板"));
    Option2 = widgets::optionButton(Frame1, "Option2", QStringLiteral("实心板"));
    addRow(Frame1, QString(), Option1);
    addRow(Frame1, QString(), Option2);
    txtl = addField(Frame1, "txtl", QStringLiteral("计算跨径L(m)＝"), false);
    txtv0 = addField(Frame1, "txtv0", QStringLiteral("支点γ0V0(kN)＝"), false,
                     QStringLiteral("支点剪力设计值，含结构重要性系数γ0"));
    txtvm = addField(Frame1, "txtvm", QStringLiteral("跨中γ0Vl/2(kN)＝"), false,
                     QStringLiteral("跨中剪力设计值，含结构重要性系数γ0"));
    txtb = addField(Frame1, "txtb", QStringLiteral("腹板或板宽b(mm)＝"), false);
    txth = addField(Frame1, "txth", QStringLiteral("截面高度h(mm)＝"), false);
    txtp = addField(Frame1, "txtp", QStringLiteral("配筋率P(%)＝"), false,
                    QStringLiteral("纵向受拉钢筋配筋率P＝100ρ，大于2.5时取2.5"));
    txta1 = addField(Frame1, "txta1", QStringLiteral("跨中a1(mm)＝"), false,
                     QStringLiteral("跨中主筋合力点至受拉边缘的距离"));
    txta2 = addField(Frame1, "txta2", QStringLiteral("支点a2(mm)＝"), false,
                     QStringLiteral("支点主筋合力点至受拉边缘的距离"));
    txtasy = addField(Frame1, "txtasy", QStringLiteral("a′s(mm)＝"), false,
                      QStringLiteral("受压钢筋合力点至受压边缘的距离"));
    columns->addWidget(Frame1, 0, 0, 2, 1);

    QGroupBox* Frame2 = widgets::frame(central, "Frame2", QStringLiteral("材料与箍筋"));
    const QStringList steels = widgets::qsList(rcdesign::jtg3362::kSteelGrades);
    // The 1985 lists use the older grade names of rcdesign, the same set the frmswgj window
    // offers.
    const QStringList steels85 = widgets::qsList(rcdesign::kSteelGrades);
    cbohnt = widgets::fixedList(Frame2, "cbohnt", widgets::qsList(rcdesign::jtg3362::kConcreteClasses));
    addRow(Frame2, QStringLiteral("混凝土＝"), cbohnt);
    cbogjw = widgets::fixedList(Frame2, "cbogjw", steels);
    addRow(Frame2, QStringLiteral("弯起钢筋＝"), cbogjw);
    cbogjk = widgets::fixedList(Frame2, "cbogjk", steels);
    addRow(Frame2, QStringLiteral("箍筋＝"), cbogjk);
    // Leg counts and diameters are fixed text lists; yunx keeps the chosen texts in the form and
    // parses them with fieldNumber for the calculation.
    cbozs = widgets::fixedList(Frame2, "cbozs", {"2", "3", "4", "5", "6", "7", "8"});
    addRow(Frame2, QStringLiteral("箍筋肢数＝"), cbozs);
    cbozj = widgets::fixedList(Frame2, "cbozj", {"8", "10", "12", "14", "16"});
    addRow(Frame2, QStringLiteral("箍筋直径(mm)＝"), cbozj);
    cbohnt85 = widgets::fixedList(Frame2, "cbohnt85", widgets::qsList(rcdesign::kConcreteGrades));
    addRow(Frame2, QStringLiteral("1985年规范混凝土＝"), cbohnt85);
    cbogjw85 = widgets::fixedList(Frame2, "cbogjw85", steels85);
    addRow(Frame2, QStringLiteral("1985年规范弯起钢筋＝"), cbogjw85);
    cbogjk85 = widgets::fixedList(Frame2, "cbogjk85", steels85);
    addRow(Frame2, QStringLiteral("1985年规范箍筋＝"), cbogjk85);
    columns->addWidget(Frame2, 0, 1);

    QGroupBox* Frame3 = widgets::frame(central, "Frame3", QStringLiteral("计算结果"));
    txtsv = addField(Frame3, "txtsv", QStringLiteral("箍筋间距Sv(mm)＝"), true);
    txtrsv = addField(Frame3, "txtrsv", QStringLiteral("配箍率ρsv(%)＝"), true);
    txtnw = addField(Frame3, "txtnw", QStringLiteral("弯起钢筋排数＝"), true);
    columns->addWidget(Frame3, 1, 1);

    QGroupBox* Frame4 = widgets::frame(central, "Frame4", QStringLiteral("弯起钢筋各排面积Asb(mm2)及可选根数"));
    // List1 shows one line for each row of bent-up bars.
    List1 = new QListWidget(Frame4);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(560);
    (new QGridLayout(Frame4))->addWidget(List1, 0, 0);
    columns->addWidget(Frame4, 2, 0, 1, 2);

    // A pick of a current grade sets the 1985 list beside it to its default.
    const std::pair<QComboBox*, QComboBox*> steelPairs[] = {{cbogjw, cbogjw85}, {cbogjk, cbogjk85}};
    for (const auto& [current, old] : steelPairs)
        connect(current, &QComboBox::activated, this, [current, old] {
            widgets::choose(old, widgets::qs(rcwindows::steel1985For(widgets::listText(current))));
        });
    // concrete1985For maps the picked current class to the 1985 grade that cbohnt85 then shows.
    connect(cbohnt, &QComboBox::activated, this, [this] {
        widgets::choose(cbohnt85, widgets::qs(rcwindows::concrete1985For(widgets::listText(cbohnt))));
    });

    // The defaults come last, once every list and List1 exist, since qk touches them all.
    qk();
}

void frmxgxj::yunx()
{
    // List1 is among the results, so runAndHide handles the bent-row list together with the result
    // fields.
    const QList<QWidget*> results{txtsv, txtrsv, txtnw, List1};
    runAndHide(workspace_, this, results, [&] {
        rcwindows::ShearComparisonForm form;
        rcdesign::jtg3362::ShearForm& f = form.current;
        f.solidSlab = Option2->isChecked();
        f.concrete = widgets::listText(cbohnt);
        f.bentSteel = widgets::listText(cbogjw);
        f.stirrupSteel = widgets::listText(cbogjk);
        form.legs = widgets::listText(cbozs);
        form.diameter = widgets::listText(cbozj);
        // legs and d are parsed from the chosen texts, so "10" gives 10.
        f.legs = common::fieldNumber(form.legs);
        f.d = common::fieldNumber(form.diameter);
        f.L = typedNumber(txtl);
        f.V0 = typedNumber(txtv0);
        f.Vm = typedNumber(txtvm);
        f.b = typedNumber(txtb);
        f.h = typedNumber(txth);
        f.P = typedNumber(txtp);
        f.a1 = typedNumber(txta1);
        f.a2 = typedNumber(txta2);
        f.asPrime = typedNumber(txtasy);
        form.concrete1985 = widgets::listText(cbohnt85);
        form.bentSteel1985 = widgets::listText(cbogjw85);
        form.stirrupSteel1985 = widgets::listText(cbogjk85);

        // Every result first; then the fields and the list; then the report.
        const rcwindows::ShearComparison r = rcwindows::compareShear(form);
        QStringList rows;
        // Rows are numbered from 1 and r.design.row is read at indexes 1 to rows; with rows at 0
        // the list gets nothing, and all texts are built before anything is cleared.
        for (long i = 1; i <= r.design.rows; ++i)
            rows << widgets::qs(rcwindows::bentRowText(i, r.design.row[i]));
        // Clearing first means a detailing-only run leaves no figures from an earlier run on
        // screen.
        clearResults(results);
        // When only detailing is needed, a message with an empty title takes the place of the
        // results: the fields and list stay empty, but the report is still written below.
        if (r.design.detailingOnly) {
            workspace_.platform.messages.show(this, widgets::qs(rcdesign::jtg3362::kShearDetailingOnly), QString(),
                                              platform::Icon::Information, platform::Buttons::Ok);
        } else {
            widgets::setFieldText(txtsv, rcwindows::figure(r.design.Sv, 2));
            widgets::setFieldText(txtrsv, rcwindows::figure(r.design.rhoSv, 4));
            widgets::setFieldText(txtnw, rcwindows::figure(static_cast<double>(r.design.rows), 0));
            List1->addItems(rows);
        }
        rcwindows::writeShearReport(workspace_.report, form, r);
    });
}

void frmxgxj::qk()
{
    // findChildren clears every line edit, inputs and results alike.
    for (QLineEdit* f : findChildren<QLineEdit*>())
        f->clear();
    List1->clear();
    Option1->setChecked(true);
    // The defaults are C30 concrete, HRB400 bent bars, HPB300 stirrups and 2 legs of 10 mm; the
    // 1985 lists are set directly here.
    widgets::choose(cbohnt, QStringLiteral("C30"));
    widgets::choose(cbogjw, QStringLiteral("HRB400"));
    widgets::choose(cbogjk, QStringLiteral("HPB300"));
    widgets::choose(cbozs, QStringLiteral("2"));
    widgets::choose(cbozj, QStringLiteral("10"));
    widgets::choose(cbohnt85, QStringLiteral("30号"));
    widgets::choose(cbogjw85, QStringLiteral("Ⅲ级"));
    widgets::choose(cbogjk85, QStringLiteral("Ⅰ级"));
}

}  // namespace vardex

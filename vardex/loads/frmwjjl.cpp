/*
 * Computes the moments and shears a vehicle load causes in one span, first for one lane and then
 * for several lanes at one chosen position. The twelve numbered fields live in the array Text,
 * reached through text(n) with n from 1 to 12. Text1 is the span, Text2–4 and Text5–7 are the
 * one-lane effects of the design and check loads, and Text8 is the impact coefficient. Text9–10
 * are the distribution coefficients and Text11–12 the several-lane results. The constructor seeds
 * the span, coefficients and impact coefficient from frmgjj. yunx fills the one-lane fields, then
 * reads them back for the several-lane step, writing both stages to the workspace report.
 */
#include "frmwjjl.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

#include "forms.h"
#include "labelledfields.h"
#include "loadwindowcommands.h"
#include "loadtables.h"
#include "numbertext.h"
#include "platform.h"
#include "vehicleloads.h"
#include "windowregistry.h"

namespace vardex {

namespace {

// The starting choices of the two lists, set again by qk.
const QString kDesign20 = QStringLiteral("汽车-20级");
const QString kTrailer100 = QStringLiteral("挂车-100");

// Sets a list to one of its entries, whatever text was typed into it.
void choose(QComboBox* list, const QString& entry) { list->setCurrentIndex(list->findText(entry)); }

}  // namespace

frmwjjl::frmwjjl(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmwjjl", QStringLiteral("弯矩及剪力计算"));
    addCommandMenus(this, [this] { yunx(); }, "qingk", QStringLiteral("清空内容"), [this] { qk(); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QGridLayout(central);

    // Fields TextN in a frame; read-only ones show results.
    auto addFields = [this](QGroupBox* frame, std::initializer_list<std::pair<int, const char16_t*>> fields,
                            bool results) {
        for (const auto& [number, label] : fields) {
            // The object name follows the number, so number 3 becomes Text3 and is stored at index
            // 2.
            const QByteArray name = "Text" + QByteArray::number(number);
            Text[static_cast<std::size_t>(number - 1)] =
                addField(frame, name.constData(), QString::fromUtf16(label), results);
        }
        return frame;
    };
    auto fieldFrame = [&](QWidget* parent, const char* name, const QString& caption,
                          std::initializer_list<std::pair<int, const char16_t*>> fields, bool results) {
        return addFields(widgets::frame(parent, name, caption), fields, results);
    };

    QGroupBox* Frame5 = widgets::frame(central, "Frame5", QStringLiteral("单车道时"));
    auto* oneLane = new QGridLayout(Frame5);
    QGroupBox* Frame1 = widgets::frame(Frame5, "Frame1", QStringLiteral("数据输入："));
    cbosj = widgets::dropDownList(Frame1, "cbosj",
                                  {QStringLiteral("汽车-10级"), QStringLiteral("汽车-15级"), kDesign20,
                                   QStringLiteral("汽车-超20级")});
    cboys = widgets::dropDownList(Frame1, "cboys",
                                  {QStringLiteral("履带-50"), QStringLiteral("挂车-80"), kTrailer100,
                                   QStringLiteral("挂车-120")});
    addRow(Frame1, QStringLiteral("计算荷载＝"), cbosj);
    addRow(Frame1, QStringLiteral("验算荷载＝"), cboys);
    // Text1, the span, is the only input in this frame; the result frames beside it are read-only.
    addFields(Frame1, {{1, u"计算跨径(m)＝"}}, false);
    oneLane->addWidget(Frame1, 0, 0);
    oneLane->addWidget(fieldFrame(Frame5, "Frame2", QStringLiteral("计算荷载："),
                                  {{2, u"跨中弯矩(KN.m)＝"}, {3, u"1/4弯矩(KN.m)＝"}, {4, u"支点剪力(KN)＝"}}, true),
                       0, 1);
    oneLane->addWidget(fieldFrame(Frame5, "Frame3", QStringLiteral("验算荷载："),
                                  {{5, u"跨中弯矩(KN.m)＝"}, {6, u"1/4弯矩(KN.m)＝"}, {7, u"支点剪力(KN)＝"}}, true),
                       1, 1);
    oneLane->addWidget(fieldFrame(Frame5, "Frame4", QStringLiteral("其他："), {{8, u"冲击系数＝"}}, true), 1, 0);
    oneLane->addWidget(widgets::label(Frame5, "Label11", QStringLiteral("为单车道时的结果，未进行折减。")), 2, 0, 1, 2);
    columns->addWidget(Frame5, 0, 0, 1, 2);

    QGroupBox* Frame8 = widgets::frame(central, "Frame8", QStringLiteral("计算位置"));
    auto* positions = new QVBoxLayout(Frame8);
    Option1 = widgets::optionButton(Frame8, "Option1", QStringLiteral("跨中弯矩"));
    Option2 = widgets::optionButton(Frame8, "Option2", QStringLiteral("1/4弯矩"));
    Option3 = widgets::optionButton(Frame8, "Option3", QStringLiteral("支点剪力"));
    for (QRadioButton* option : {Option1, Option2, Option3})
        positions->addWidget(option);
    columns->addWidget(Frame8, 1, 0);

    QGroupBox* Frame6 = widgets::frame(central, "Frame6", QStringLiteral("多车道时"));
    auto* lanes = new QGridLayout(Frame6);
    lanes->addWidget(fieldFrame(Frame6, "Frame7", QStringLiteral("横向分布系数"),
                                {{9, u"计算荷载mq＝"}, {10, u"验算荷载mg＝"}}, false),
                     0, 0);
    lanes->addWidget(fieldFrame(Frame6, "Frame9", QStringLiteral("计算结果"),
                                {{11, u"计算荷载(KN.m)＝"}, {12, u"验算荷载(KN.m)＝"}}, true),
                     0, 1);
    columns->addWidget(Frame6, 1, 1);

    // The starting state, then what the jointed plate window found.
    choose(cbosj, kDesign20);
    choose(cboys, kTrailer100);
    Option1->setChecked(true);
    WindowRegistry& windows = workspace_.windows;
    const QString plate = QStringLiteral("frmgjj");
    text(9)->setText(windows.controlText(plate, QStringLiteral("Text2")));
    text(10)->setText(windows.controlText(plate, QStringLiteral("Text3")));
    // Text8 is a result field, so yunx replaces this seeded value with one computed from the span
    // alone.
    text(8)->setText(windows.controlText(plate, QStringLiteral("Text4")));
    text(1)->setText(windows.controlText(plate, QStringLiteral("txtll")));
}

// Shows the value as numberText formats it; every computed field of the window goes through here.
void frmwjjl::setText(int number, double value) { widgets::setFieldText(text(number), common::numberText(value)); }

void frmwjjl::yunx()
{
    runAndHide(workspace_, this, [this] {
        const double L = widgets::fieldValue(text(1));
        // The span is checked by requireSpan before any field of this window is written.
        loads::requireSpan(L);
        // Passed to oneLaneEffects, which decides when to call it; it only shows a message and
        // does not stop the run.
        const auto spanExceeded = [this] {
            workspace_.platform.messages.show(this, QStringLiteral("计算跨径已经超出本程序范围!"), QString(),
                                              platform::Icon::Information, platform::Buttons::Ok);
        };
        // A load the lists do not name leaves its fields as they are.
        auto oneLane = [&](std::optional<loads::LoadClass> load, int first) {
            if (!load)
                return;
            const loads::OneLaneEffects e = loads::oneLaneEffects(*load, L, spanExceeded);
            // Each value passes through fourDecimals before it is shown, and the several-lane step
            // below reads these shown values back.
            setText(first, loads::fourDecimals(e.midSpanMoment));
            setText(first + 1, loads::fourDecimals(e.quarterSpanMoment));
            setText(first + 2, loads::fourDecimals(e.supportShear));
        };
        // Design-load results go to Text2–4 and check-load results to Text5–7.
        oneLane(loads::designLoad(widgets::listText(cbosj)), 2);
        oneLane(loads::checkLoad(widgets::listText(cboys)), 5);
        setText(8, loads::fourDecimals(loads::impactCoefficient(L)));

        // Reads three consecutive fields as text for the report; for example, first 5 gives Text5,
        // Text6 and Text7.
        auto texts = [this](int first) -> std::array<std::string, 3> {
            return {widgets::fieldText(text(first)), widgets::fieldText(text(first + 1)),
                    widgets::fieldText(text(first + 2))};
        };
        loads::writeOneLaneReport(workspace_.report,
                                  {widgets::listText(cbosj), widgets::listText(cboys),
                                   widgets::fieldText(text(1)), texts(2), texts(5), widgets::fieldText(text(8))});

        // Position 0, 1, 2: mid-span moment, quarter-span moment, support shear.
        const int position = Option3->isChecked() ? 2 : Option2->isChecked() ? 1 : 0;
        // Example: with Option2 checked, position is 1, so the design value comes from Text3 and
        // the check value from Text6. Values are read back from the fields, so a load the lists do
        // not name contributes whatever its fields held before.
        const loads::SeveralLanes lanes = loads::severalLanes(
            widgets::fieldValue(text(2 + position)), widgets::fieldValue(text(5 + position)),
            widgets::fieldValue(text(9)), widgets::fieldValue(text(10)), widgets::fieldValue(text(8)));
        // These two results are formatted by setText but are not passed through fourDecimals.
        setText(11, lanes.design);
        setText(12, lanes.check);
        loads::writeSeveralLaneReport(workspace_.report,
                                      {widgets::fieldText(text(9)), widgets::fieldText(text(10)),
                                       widgets::fieldText(text(11)), widgets::fieldText(text(12))});
    });
}

void frmwjjl::qk()
{
    choose(cbosj, kDesign20);
    choose(cboys, kTrailer100);
    // Only Text1 to Text8 are cleared. The distribution coefficients Text9–10, the several-lane
    // results Text11–12 and the chosen position are kept.
    for (int n = 1; n <= 8; ++n)
        text(n)->clear();
}

}  // namespace vardex

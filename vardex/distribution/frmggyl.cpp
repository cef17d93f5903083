/*
 * Input and result window of the lever rule. The constructor builds menus for exit, run, clear and
 * help, two load check boxes, five deck fields with their allowed ranges, and a results frame with
 * two maxima and a fixed-pitch list of beams. The deck fields are bound to the deck publication of
 * the last eccentric-pressure or plate run. yunx reads the fields, runs distribution::leverRule,
 * fills the results and publishes the pictures before the support publication. qk and a project
 * restore both empty the results through clearResults.
 */
#include "frmggyl.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include <limits>
#include <memory>
#include <optional>

#include "checkedrun.h"
#include "coefficienttext.h"
#include "fieldcolumns.h"
#include "forms.h"
#include "leverpicture.h"
#include "leverrule.h"
#include "numbertext.h"
#include "platform.h"
#include "projectfile.h"
#include "runfailure.h"
#include "windowregistry.h"

namespace vardex {

frmggyl::frmggyl(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmggyl", QStringLiteral("杠杆原理法"));
    QMenu* file = widgets::menu(this, "wenj", QStringLiteral("文件(&F)"));
    connect(widgets::menuItem(file, "tchu", QStringLiteral("退出")), &QAction::triggered, this, &QWidget::close);
    QMenu* project = widgets::menu(this, "gongch", QStringLiteral("工程(&P)"));
    connect(widgets::menuItem(project, "yunx", QStringLiteral("运行")), &QAction::triggered, this,
            [this] { yunx(); });
    QMenu* clear = widgets::menu(this, "qingk", QStringLiteral("清空(&C)"));
    connect(widgets::menuItem(clear, "qk", QStringLiteral("清空")), &QAction::triggered, this, [this] { qk(); });
    QMenu* help = widgets::menu(this, "bz", QStringLiteral("帮助(&H)"));
    connect(widgets::menuItem(help, "bangzh", QStringLiteral("帮助")), &QAction::triggered, this,
            [this] { workspace_.windows.show(QStringLiteral("frmggylh")); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);

    QGroupBox* data = widgets::frame(central, "Frame1", QStringLiteral("计算数据："));
    outer->addWidget(data);
    auto* dataGrid = new QGridLayout(data);
    auto* loads = new QHBoxLayout;
    chkrq = widgets::checkBox(data, "chkrq", QStringLiteral("人群荷载"));
    chkqc = widgets::checkBox(data, "chkqc", QStringLiteral("汽车荷载"));
    // Both loads start selected; qk puts them back to this state.
    for (QCheckBox* box : {chkrq, chkqc}) {
        box->setChecked(true);
        loads->addWidget(box);
    }
    loads->addStretch();
    dataGrid->addLayout(loads, 0, 0, 1, 2);
    widgets::FieldColumns fields(data, dataGrid, 100, 1);
    // The ranges, edges included, as the checks of the calculation hold them.
    txtrr = fields.add(0, "txtrr", u"人行道宽度(m)RR＝", u"0≤RR≤5m，没有人行道时输入0");
    txtbb = fields.add(0, "txtbb", u"行车道宽度(m)BB＝", u"2.8m≤BB≤40m");
    txtaa = fields.add(0, "txtaa", u"梁间距(m)AA＝",
                       u"0＜AA≤10m；各梁轴线在桥面以内：(N－1)·AA/2≤BB/2+RR；"
                       u"边梁外悬臂BB/2+RR－(N－1)·AA/2不大于2·AA");
    txtn = fields.add(0, "txtn", u"梁片数(片)N＝", u"2～50之间的整数");
    txtc0 = fields.add(0, "txtc0", u"车道数C0＝", u"1～4之间的整数");

    QGroupBox* results = widgets::frame(central, "Frame2", QStringLiteral("计算结果："));
    outer->addWidget(results);
    auto* resultGrid = new QGridLayout(results);
    widgets::FieldColumns maxima(results, resultGrid, 100);
    Text1 = widgets::resultField(results, "Text1");
    maxima.place(0, Text1, u"人群荷载最大值m0r＝");
    Text2 = widgets::resultField(results, "Text2");
    maxima.place(0, Text2, u"汽车荷载最大值m0q＝");
    // The list rows are columns of blanks and digits, so the list and its
    // heading take the report's fixed-pitch font.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QLabel* heading = widgets::label(results, "Label1", QStringLiteral(" 梁号  y(m)            m0r            m0q"));
    heading->setFont(fixed);
    // The heading takes the first free row of column 0 and the list the row under it, each
    // spanning both grid columns.
    resultGrid->addWidget(heading, maxima.nextRow(0), 0, 1, 2);
    List1 = new QListWidget(results);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(fixed);
    List1->setFixedHeight(140);
    // The list is at least as wide as 52 zeros in that font, so a row of that many characters
    // shows whole.
    List1->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(52, u'0')));
    resultGrid->addWidget(List1, maxima.nextRow(0) + 1, 0, 1, 2);

    // The deck of the last eccentric-pressure or plate run, taken each time
    // the window is shown; a field typed into keeps its text until 清空.
    fed_ = new FedFields(this);
    const Publication<DeckRun>& deck = workspace_.published.deck;
    // take turns a DeckRun member into a callable that FedFields asks on each showing. It gives no
    // value when no run is published or when that member's text is empty; otherwise it gives the
    // text with a hint naming the method. A deck from the plate window, for instance, fills txtrr
    // with its sidewalk text and the hint 取自比拟板法.
    const auto take = [&deck](QString DeckRun::*value) {
        return [&deck, value]() -> std::optional<FedText> {
            if (!deck.value() || ((*deck.value()).*value).isEmpty())
                return std::nullopt;
            return FedText{(*deck.value()).*value, QStringLiteral("取自") + deck.value()->method};
        };
    };
    // All five fields follow the same publication; from a plate run, C0 is the lane count that
    // window derived from its carriageway width.
    fed_->bind(txtrr, {&deck}, take(&DeckRun::RR));
    fed_->bind(txtbb, {&deck}, take(&DeckRun::BB));
    fed_->bind(txtaa, {&deck}, take(&DeckRun::AA));
    fed_->bind(txtn, {&deck}, take(&DeckRun::N));
    fed_->bind(txtc0, {&deck}, take(&DeckRun::C0));
    // A project opened forgets the list of beams with the maxima.
    project::onRestore(this, [this] { clearResults(); });
}

void frmggyl::qk()
{
    // Clearing undoes both a run and the user's edits: both loads are selected again, the results
    // are emptied, and the fed fields are cleared so that typed texts no longer hold them.
    for (QCheckBox* box : {chkrq, chkqc})
        box->setChecked(true);
    clearResults();
    fed_->clear();
}

void frmggyl::clearResults()
{
    Text1->clear();
    Text2->clear();
    List1->clear();
}

void frmggyl::yunx()
{
    // Besides the error text and title, runChecked gets a second callable that empties the
    // results. An earlier run's maxima are then not left beside inputs that failed.
    widgets::runChecked(
        workspace_.platform, this, QStringLiteral("发生错误，请重新输入数据！"), QStringLiteral("出错啦"), [this] {
            // A field too large to read as a number (1e999) reaches the checks
            // as not a number, and its range check refuses it by name.
            const auto value = [](const QLineEdit* f) {
                try {
                    return widgets::fieldValue(f);
                } catch (const common::RunFailure&) {
                    return std::numeric_limits<double>::quiet_NaN();
                }
            };
            // The check boxes tell leverRule which loads to compute; N and C0 go in as doubles,
            // and whether they are whole is left to the calculation's range checks.
            const distribution::LeverRuleInput input{value(txtrr), value(txtbb), value(txtaa), value(txtn),
                                                     value(txtc0), chkrq->isChecked(), chkqc->isChecked()};
            const distribution::LeverRuleResult result = distribution::leverRule(input, workspace_.report);
            // The maxima use the report's coefficient text, with leadingZero applied for the
            // field.
            widgets::setFieldText(Text1, common::leadingZero(distribution::valueText(result.m0rMax)));
            widgets::setFieldText(Text2, common::leadingZero(distribution::valueText(result.m0qMax)));
            // The list is rebuilt with one row per beam of the result; leverListRow formats each
            // row to line up under the fixed-pitch heading.
            List1->clear();
            for (const distribution::LeverBeam& beam : result.beams)
                List1->addItem(widgets::qs(distribution::leverListRow(beam)));
            // These are published before the support publication, which reads the pictures just
            // set.
            workspace_.pictures.publish(
                std::make_shared<distribution::DeckPictures>(distribution::leverPictures(input, result)));
            workspace_.published.support.publish({workspace_.pictures.pictures(), {}});
            workspace_.platform.messages.show(this, QStringLiteral("本程序已经完成计算，谢谢您的使用！"),
                                              QStringLiteral("完成啦"), platform::Icon::Information,
                                              platform::Buttons::Ok);
            // This is reached only after the results are filled and published; a failure leaves
            // the window up with its results emptied.
            hide();
        },
        [this] { clearResults(); });
}

}  // namespace vardex

/*
 * Builds and runs the window of the rigid or hinged plate method. Three option pairs choose the
 * joint type, the section (mid-span or support) and whether rubber bearings count. Their selection
 * handlers show, hide and empty the field groups that each state uses, so every field must exist
 * before any option is selected. yunxin reads the options, loads and fields into jointed::Input
 * and runs jointed::jointedPlate into the shared report. It then shows the four maxima, publishes
 * the deck pictures and deck data for other windows, and hides the window on success.
 */
#include "frmgjj.h"

#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>

#include "forms.h"
#include "jointedplate.h"
#include "numbertext.h"
#include "platform.h"
#include "runfailure.h"
#include "windowregistry.h"

namespace vardex {

namespace {

namespace jointed = distribution::jointed;

// Shows or hides each field; the size policy set in the constructor keeps a hidden field's grid
// cell.
void setShown(std::initializer_list<QLineEdit*> fields, bool shown)
{
    for (QLineEdit* f : fields)
        f->setVisible(shown);
}

// Clears each field, so a value typed for a state that was left is not read by a later run.
void empty(std::initializer_list<QLineEdit*> fields)
{
    for (QLineEdit* f : fields)
        f->clear();
}

// Leaves both buttons of an exclusive pair unselected.
void unselect(std::initializer_list<QRadioButton*> buttons)
{
    // Qt will not uncheck the checked button of an exclusive group, so exclusivity is switched off
    // around the uncheck and restored after it.
    for (QRadioButton* b : buttons) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// A pair of option buttons in a frame; each handler runs when its button
// becomes selected, by a click or by the program.
QGroupBox* optionPair(QWidget* parent, const char* name, const char16_t* caption, QRadioButton*& first,
                      const char* firstName, const char16_t* firstCaption, QRadioButton*& second,
                      const char* secondName, const char16_t* secondCaption)
{
    // The two buttons are handed back through the reference parameters, which is how the
    // constructor fills its option members.
    QGroupBox* frame = widgets::frame(parent, name, QString::fromUtf16(caption));
    auto* layout = new QVBoxLayout(frame);
    first = widgets::optionButton(frame, firstName, QString::fromUtf16(firstCaption));
    second = widgets::optionButton(frame, secondName, QString::fromUtf16(secondCaption));
    layout->addWidget(first);
    layout->addWidget(second);
    return frame;
}

}  // namespace

frmgjj::frmgjj(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmgjj", QStringLiteral("刚（铰）接板（梁）法"));
    QMenu* wenjian = widgets::menu(this, "wenjian", QStringLiteral("文件(&F)"));
    connect(widgets::menuItem(wenjian, "tchu", QStringLiteral("退出(&E)")), &QAction::triggered, this,
            &QWidget::close);
    QMenu* gongch = widgets::menu(this, "gongch", QStringLiteral("工程(&P)"));
    connect(widgets::menuItem(gongch, "yunxin", QStringLiteral("运行(&R)")), &QAction::triggered, this,
            [this] { yunxin(); });
    QMenu* bangz = widgets::menu(this, "bangz", QStringLiteral("帮助(&H)"));
    connect(widgets::menuItem(bangz, "help", QStringLiteral("帮助(&H)")), &QAction::triggered, this,
            [this] { workspace_.windows.show(QStringLiteral("frmgjjbz")); });

    // The central grid has four rows: the options, the loads, the data and the results.
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QGridLayout(central);

    // Row 0 holds the joint, section and bearing pairs in one column each; the rows below span all
    // three columns.
    outer->addWidget(optionPair(central, "Frame1", u"梁板间连接类型：", optjj, "optjj", u"梁板间铰接", optgj, "optgj",
                                u"梁板间刚接"),
                     0, 0);
    outer->addWidget(optionPair(central, "Frame2", u"横向分布系数位置：", optkz, "optkz",
                                u"求跨中截面的横向分布系数", optzd, "optzd", u"求支点截面的横向分布系数"),
                     0, 1);
    outer->addWidget(
        optionPair(central, "Frame3", u"橡胶支座", optkl, "optkl", u"考虑", optbkl, "optbkl", u"不考虑"), 0, 2);
    // These are connected only after all three pairs exist, because optgjClick reads optzd and
    // optkzClick reads optjj. Since onSelected also fires on a selection made by the program,
    // load() runs optjjClick and optkzClick when it sets the defaults.
    widgets::onSelected(optgj, this, [this] { optgjClick(); });
    widgets::onSelected(optjj, this, [this] { optjjClick(); });
    widgets::onSelected(optkz, this, [this] { optkzClick(); });
    widgets::onSelected(optzd, this, [this] { optzdClick(); });

    // The loads: the crowd, then the design vehicles and the checking loads
    // in a frame each.
    QGroupBox* Frame4 = widgets::frame(central, "Frame4", QStringLiteral("选择荷载类型："));
    auto* loadRow = new QHBoxLayout(Frame4);
    // code is the load's index into loadBoxes, so each box lands at its code whatever its place on
    // screen; yunxin later walks loadBoxes by code.
    struct LoadBox {
        int code;
        const char* name;
        const char16_t* caption;
    };
    // Makes an uncaptioned frame of stacked check boxes and stores each box at its load code.
    auto loadFrame = [&](QWidget* parent, const char* name, std::initializer_list<LoadBox> boxes) {
        QGroupBox* frame = widgets::frame(parent, name, QString());
        frame->setToolTip(QStringLiteral("请选择一种车型"));
        auto* column = new QVBoxLayout(frame);
        for (const LoadBox& b : boxes) {
            loadBoxes[static_cast<std::size_t>(b.code)] =
                widgets::checkBox(frame, b.name, QString::fromUtf16(b.caption));
            column->addWidget(loadBoxes[static_cast<std::size_t>(b.code)]);
        }
        return frame;
    };
    // The crowd box stands alone at the top left of Frame4, ahead of the two frames of vehicles.
    loadBoxes[jointed::crowd] = widgets::checkBox(Frame4, "chkrq", QStringLiteral("人群荷载"));
    loadRow->addWidget(loadBoxes[jointed::crowd], 0, Qt::AlignTop);
    loadRow->addWidget(loadFrame(Frame4, "Frame5",
                                 {{jointed::vehicle10, "chkq10", u"汽车-10"},
                                  {jointed::vehicle15, "chkq15", u"汽车-15"},
                                  {jointed::vehicle20, "chkq20", u"汽车-20"},
                                  {jointed::vehicleSuper20, "chkq25", u"汽车-超20"}}));
    loadRow->addWidget(loadFrame(Frame4, "Frame6",
                                 {{jointed::crawler50, "chkld50", u"履带车－50"},
                                  {jointed::trailer80, "chkg80", u"挂车-80"},
                                  {jointed::trailer100, "chkg100", u"挂车-100"},
                                  {jointed::trailer120, "chkg120", u"挂车-120"}}));
    outer->addWidget(Frame4, 1, 0, 1, 3);

    QGroupBox* Frame7 = widgets::frame(central, "Frame7", QStringLiteral("原始数据："));
    auto* grid = new QGridLayout(Frame7);
    // The next free grid row of each of the two data columns; column c puts its labels at grid
    // column 2c and its fields at 2c+1.
    int row[2] = {0, 0};
    auto add = [&](int column, const char* name, const char16_t* caption, const char16_t* tooltip = u"",
                   const char16_t* labelTooltip = u"") {
        // The label's name is lbl followed by the field name without its first three characters,
        // e.g. txtbb gives lblbb.
        const QByteArray labelName = QByteArray("lbl") + QByteArray(name).mid(3);
        QLabel* l = widgets::label(Frame7, labelName.constData(), QString::fromUtf16(caption));
        l->setToolTip(QString::fromUtf16(labelTooltip));
        grid->addWidget(l, row[column], 2 * column, Qt::AlignRight);
        QLineEdit* f = widgets::field(Frame7, name, QString::fromUtf16(tooltip));
        f->setFixedWidth(100);
        // A hidden field keeps its place, so its label stays where it was.
        QSizePolicy policy = f->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        f->setSizePolicy(policy);
        grid->addWidget(f, row[column]++, 2 * column + 1);
        return f;
    };
    // Column 0 holds the deck and member data. Column 1 holds the bearing and end cross beam data
    // used at the support, then the middle cross beam data used for rigid joints at mid-span.
    txtbb = add(0, "txtbb", u"行车道与两侧人行道之和BB(m)＝", u"", u"桥面宽度");
    txtrb = add(0, "txtrb", u"一侧人行道宽度RB(m)＝");
    txtc = add(0, "txtc", u"单根梁的上翼缘宽度B1(m)＝", u"对空心板为板宽度", u"C");
    txtll = add(0, "txtll", u"主梁计算跨径LL(m)＝");
    txtn = add(0, "txtn", u"桥孔横断面主梁根数N(根)＝");
    txtd1 = add(0, "txtd1", u"翼缘悬臂长度D1(m)＝", u"对空心板为0");
    txth1 = add(0, "txth1", u"翼缘板厚度H1(m)＝", u"对空心板为0", u"变厚度时，取梁肋D1/3处");
    txtii = add(0, "txtii", u"单根主梁的纵向抗弯惯矩II(m4)＝");
    txtit = add(0, "txtit", u"单根主梁的横向抗扭惯矩IT(m4)＝");
    txtchs = add(0, "txtchs", u"车道数＝", u"不必输入");
    // yunxin writes the lane count computed from BB and RB here; the field is never read back.
    txtchs->setReadOnly(true);
    txtex = add(1, "txtex", u"橡胶支座的抗压模量EX(mpa)＝");
    txta0 = add(1, "txta0", u"单片橡胶支座的长度A0(m)＝");
    txtb0 = add(1, "txtb0", u"单片橡胶支座的宽度B0(m)＝");
    txth0 = add(1, "txth0", u"单片橡胶支座的厚度H0(m)＝");
    txti0 = add(1, "txti0", u"端横梁的抗弯惯矩I0(m4)＝");
    txtee = add(1, "txtee", u"端横梁的抗弯模量EE(mpa)＝");
    txtzj = add(1, "txtzj", u"中横梁的中矩(m)ZJ＝");
    txtzh = add(1, "txtzh", u"中横梁的上翼缘厚度(m)ZH＝");
    txtzg = add(1, "txtzg", u"中横梁的肋高(m)ZG＝");
    txtzy = add(1, "txtzy", u"中横梁的肋宽(m)ZY＝");
    outer->addWidget(Frame7, 2, 0, 1, 3);

    // The four maxima from jointedPlate's results: mr, mq, mg and mu.
    QGroupBox* Frame8 = widgets::frame(central, "Frame8", QStringLiteral("最大横向分布系数："));
    auto* results = new QHBoxLayout(Frame8);
    auto result = [&](const char* name, const char* labelName, const char16_t* caption) {
        results->addWidget(widgets::label(Frame8, labelName, QString::fromUtf16(caption)));
        QLineEdit* f = widgets::resultField(Frame8, name);
        f->setFixedWidth(110);
        results->addWidget(f);
        return f;
    };
    Text1 = result("Text1", "Label1", u"人群荷载");
    Text2 = result("Text2", "Label2", u"计算荷载");
    Text3 = result("Text3", "Label3", u"验算荷载");
    Text4 = result("Text4", "Label4", u"冲击系数");
    outer->addWidget(Frame8, 3, 0, 1, 3);

    // Runs last, because selecting the default options fires handlers that touch the data fields
    // built above.
    load();
}

// Window loading: the hinged, mid-span state with the usual loads, and the
// member's stiffnesses and flange from the section properties window.
void frmgjj::load()
{
    empty({Text1, Text2, Text3, Text4});
    // Selecting these runs optjjClick and optkzClick. The middle cross beam fields are hidden and
    // emptied, the mid-span fields are shown, the bearing fields are hidden and emptied, and both
    // bearing options are cleared.
    optjj->setChecked(true);
    optkz->setChecked(true);
    // The crowd, 汽车-20 and 挂车-100 are ticked by default; the other boxes are left as they are.
    for (int code : {jointed::crowd, jointed::vehicle20, jointed::trailer100})
        loadBoxes[static_cast<std::size_t>(code)]->setChecked(true);
    empty({Text1, Text2, Text3, Text4});

    // The member data comes by control name from the frmjmtx window through the registry; Text17
    // and Text18 give II and IT.
    WindowRegistry& windows = workspace_.windows;
    const QString section = QStringLiteral("frmjmtx");
    auto read = [&](const char* control) { return windows.controlText(section, QString::fromLatin1(control)); };
    txtii->setText(read("Text17"));
    txtit->setText(read("Text18"));
    txtchs->setText(QStringLiteral("不必输入"));
    if (windows.isChecked(section, QStringLiteral("Option1"))) {
        // A rectangular beam (no flange) is as wide as its web.
        if (read("Text1") != QStringLiteral("0")) {
            txtc->setText(read("Text1"));
            txth1->setText(read("Text2"));
        } else {
            txtc->setText(read("Text3"));
            txth1->setText(QStringLiteral("0"));
            txtd1->setText(QStringLiteral("0"));
        }
    }
    // With Option2 the width comes from Text10 and the flange is zero. With neither option
    // checked, C, D1 and H1 keep what they held.
    if (windows.isChecked(section, QStringLiteral("Option2"))) {
        txtc->setText(read("Text10"));
        txtd1->setText(QStringLiteral("0"));
        txth1->setText(QStringLiteral("0"));
    }
}

void frmgjj::optgjClick()
{
    // Only at mid-span; at the support the middle cross beam fields stay hidden.
    if (!optzd->isChecked())
        setShown({txtzj, txtzh, txtzg, txtzy}, true);
}

void frmgjj::optjjClick()
{
    // Hinged joints use no middle cross beam data, so its fields are hidden and emptied.
    setShown({txtzj, txtzh, txtzg, txtzy}, false);
    empty({txtzj, txtzh, txtzg, txtzy});
}

void frmgjj::optkzClick()
{
    // Back at mid-span, the span, flange thickness and stiffness fields return, and the middle
    // cross beam fields return only for rigid joints.
    setShown({txtll, txth1, txtii, txtit}, true);
    if (!optjj->isChecked())
        setShown({txtzj, txtzh, txtzg, txtzy}, true);
    setShown({txtex, txta0, txtb0, txth0, txti0, txtee}, false);
    empty({txtex, txta0, txtb0, txth0, txti0, txtee});
    // The bearing pair is left unselected, so at mid-span yunxin's Y follows the joint choice
    // alone.
    unselect({optkl, optbkl});
}

void frmgjj::optzdClick()
{
    // At the support the bearing fields replace the others. txtll is emptied but stays visible.
    setShown({txtex, txta0, txtb0, txth0, txti0, txtee}, true);
    setShown({txth1, txtii, txtit, txtzj, txtzh, txtzg, txtzy}, false);
    empty({txtll, txth1, txtii, txtit, txtzj, txtzh, txtzg, txtzy});
    // Bearings default to not considered, so Y is 0 unless optkl is chosen.
    optbkl->setChecked(true);
}

void frmgjj::yunxin()
{
    // runGuarded runs the body and shows the error message if the body fails; the window then
    // stays open, because hide() is the body's last step.
    widgets::runGuarded(
        workspace_.platform, this, QStringLiteral("发生错误，请重新输入数据！"), QStringLiteral("出错啦"), [this] {
            jointed::Input in;
            // The later reading wins: at the support the bearing choice
            // decides whether joint moments are solved.
            if (optgj->isChecked())
                in.Y = 1;
            if (optjj->isChecked())
                in.Y = 0;
            // Example: at mid-span with rigid joints the bearing pair is unselected, so Y stays 1;
            // at the support with hinged joints and bearings considered, Y goes to 0 and then to
            // 1.
            if (optkl->isChecked())
                in.Y = 1;
            if (optbkl->isChecked())
                in.Y = 0;
            // midSpan and rigid come straight from the buttons, independently of Y.
            in.midSpan = optkz->isChecked();
            in.rigid = optgj->isChecked();
            using widgets::fieldValue;
            // Hidden fields are read as well; the state handlers have already emptied the ones the
            // current state does not use.
            in.BB = fieldValue(txtbb);
            in.RB = fieldValue(txtrb);
            in.C = fieldValue(txtc);
            in.LL = fieldValue(txtll);
            in.N = fieldValue(txtn);
            in.D1 = fieldValue(txtd1);
            in.H1 = fieldValue(txth1);
            in.II = fieldValue(txtii);
            in.IT = fieldValue(txtit);
            in.ZJ = fieldValue(txtzj);
            in.ZH = fieldValue(txtzh);
            in.ZG = fieldValue(txtzg);
            in.ZY = fieldValue(txtzy);
            // Called before the bearing values are read, so checkInputs sees those still at the
            // Input defaults. They are read only at the support.
            jointed::checkInputs(in);
            if (optzd->isChecked()) {
                in.EX = fieldValue(txtex);
                in.A0 = fieldValue(txta0);
                in.B0 = fieldValue(txtb0);
                in.H0 = fieldValue(txth0);
                in.I0 = fieldValue(txti0);
                in.EE = fieldValue(txtee);
            }
            // Ticked load codes go into in.loads in ascending code order, which sets the column
            // order of the report.
            for (int code = 0; code < static_cast<int>(loadBoxes.size()); ++code)
                if (loadBoxes[static_cast<std::size_t>(code)]->isChecked())
                    in.loads.push_back(code);

            common::ReportSink& report = workspace_.report;
            jointed::writeHeading(report);
            // The lane count from deck width and sidewalk width; it is shown in txtchs and passed
            // on to the vehicle placement.
            const double NN = jointed::laneCount(in.BB, in.RB);
            widgets::setFieldText(txtchs, common::numberText(NN));
            // jointedPlate writes its tables to the report and returns the maxima and the deck
            // pictures.
            jointed::Results r = jointed::jointedPlate(in, NN, report);
            widgets::setFieldText(Text1, common::numberText(r.mr));
            widgets::setFieldText(Text2, common::numberText(r.mq));
            widgets::setFieldText(Text3, common::numberText(r.mg));
            widgets::setFieldText(Text4, common::numberText(r.mu));
            // The report repeats the maxima as the text now in the fields, so both show the same
            // digits.
            jointed::writeMaxima(report, widgets::fieldText(Text1), widgets::fieldText(Text2),
                                 widgets::fieldText(Text3), widgets::fieldText(Text4));
            // frmtx listens to this store through onChange. midSpan pairs the pictures with the
            // span text, which is empty after a support run because optzdClick empties txtll.
            workspace_.pictures.publish(std::make_shared<distribution::DeckPictures>(std::move(r.picture)));
            workspace_.published.midSpan.publish({workspace_.pictures.pictures(), txtll->text()});
            // BB here is the whole deck: the carriageway lies between the sidewalks.
            const auto text = [](double x) { return widgets::qs(common::leadingZero(common::numberText(x))); };
            // The deck data holds the method name, RB, the carriageway width BB − 2·RB, C, N and
            // the lane count; e.g. BB 12 and RB 1.5 give 9.
            workspace_.published.deck.publish({QStringLiteral("刚铰接板法"), txtrb->text().trimmed(),
                                               text(common::checked(in.BB - 2 * in.RB)), txtc->text().trimmed(),
                                               txtn->text().trimmed(), text(NN)});
            workspace_.platform.messages.show(this, QStringLiteral("已经完成计算，谢谢您的使用！"),
                                              QStringLiteral("完成啦"), platform::Icon::Information,
                                              platform::Buttons::Ok);
            // Reached only when every step above succeeded.
            hide();
        });
}

}  // namespace vardex

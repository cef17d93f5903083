#include "form1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "coordinateframe.h"
#include "curveplan.h"
#include "desktopconventions.h"
#include "forms.h"
#include "frmlx.h"
#include "frmzdm.h"
#include "picturebox.h"
#include "projectfile.h"
#include "platform.h"
#include "handinreport.h"
#include "reportcommands.h"
#include "reportarea.h"
#include "stakes.h"

namespace lismera {

namespace {

QString helpText()
{
    return QString(66, u' ') + QStringLiteral("交点桩号JD、曲线半径R、Lismera长度LS及加桩桩号JZ单位为米；") +
           QString(5, u' ') + QStringLiteral("偏角角度α单位为 度分秒（如56°35′37″输入采用56.3537即可）");
}

}  // namespace

Form1::Form1(platform::Platform& platform) : QWidget(nullptr, Qt::Window), platform_(platform)
{
    widgets::window(this, "Form1", QStringLiteral("Lismera计算"));

    QGroupBox* inputs = widgets::frame(this, "Frame1", QStringLiteral("原始数据："));
    auto* inputGrid = new QGridLayout(inputs);
    auto row = [](QGroupBox* frame, QGridLayout* grid, int r, const char* name, const char* labelName,
                  const QString& caption, const QString& tip) {
        grid->addWidget(widgets::label(frame, labelName, caption), r, 0, Qt::AlignRight);
        QLineEdit* f = widgets::field(frame, name, tip);
        grid->addWidget(f, r, 1);
        return f;
    };
    const QString metres = QStringLiteral("单位为米");
    Text1 = row(inputs, inputGrid, 0, "Text1", "Label1", QStringLiteral("交点桩号JD＝"), metres);
    Text2 = row(inputs, inputGrid, 1, "Text2", "Label2", QStringLiteral("偏角角度α＝"), QStringLiteral("单位为 度分秒"));
    Text3 = row(inputs, inputGrid, 2, "Text3", "Label3", QStringLiteral("曲线半径R ＝"), metres);
    Text4 = row(inputs, inputGrid, 3, "Text4", "Label4", QStringLiteral("LismeraLS＝"), metres);

    QGroupBox* stake = widgets::frame(this, "Frame2", QStringLiteral("加桩桩号"));
    auto* stakeGrid = new QGridLayout(stake);
    Text5 = row(stake, stakeGrid, 0, "Text5", "Label5", QStringLiteral("加桩桩号JZ＝"), metres);

    auto* buttons = new QGridLayout;
    widgets::commandButtons(this, buttons,
                            {{"Command1", u"曲线要素", [this] { curveElements(); }},
                             {"Command2", u"加桩计算", [this] { singleStake(); }},
                             {"Command3", u"保  存", [this] { save(); }},
                             {"Command4", u"打  印", [this] { print(); }},
                             {"Command5", u"清  空", [this] { clear(); }},
                             {"Command6", u"退  出", [this] { projects_.quit(); }}});
    // Below the six commands (rows 0 to 2): the project, the report to hand in, the route.
    const platform::ProjectButtons project = platform::addProjectButtons(this, projects_);
    buttons->addWidget(project.save, 3, 0);
    buttons->addWidget(project.saveAs, 3, 1);
    buttons->addWidget(project.open, 4, 0);
    buttons->addWidget(project.recover, 4, 1);
    QPushButton* information = widgets::button(this, "cmdxmxx", QStringLiteral("项目信息"));
    connect(information, &QPushButton::clicked, this, [this] { info_.open(); });
    QPushButton* exporting = widgets::button(this, "cmddcbg", QStringLiteral("导出报告"));
    connect(exporting, &QPushButton::clicked, this, [this] { exportReport(); });
    buttons->addWidget(information, 5, 0);
    buttons->addWidget(exporting, 5, 1);
    projectHost_.keepInfo(&info_);
    // The whole route, many JDs, in a window of its own.
    QPushButton* cmdlx = widgets::button(this, "cmdlx", QStringLiteral("路线…"));
    cmdlx->setProperty("window", QStringLiteral("frmlx"));
    connect(cmdlx, &QPushButton::clicked, this, [this] { openRoute(); });
    buttons->addWidget(cmdlx, 6, 0, 1, 2);
    // F5 computes the stake while the focus is in its frame, the curve otherwise.
    widgets::runOnF5(findChild<QPushButton*>(QStringLiteral("Command1")));
    widgets::runOnF5(findChild<QPushButton*>(QStringLiteral("Command2")), stake);

    Text6 = new widgets::ReportArea(this);
    Text6->setObjectName(QStringLiteral("Text6"));
    // Tab moves on to the coordinate fields below instead of typing a tab.
    Text6->setTabChangesFocus(true);
    Picture1 = new widgets::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumHeight(200);

    coordinates_ = new CoordinateFrame(
        this, platform_, *Text6,
        {.curveInputs = [this] { return curveInputs(); },
         .keepElements = [this](const CurveElements& e) { elements_ = e; },
         .showPlan = [this](drawing::Picture plan) { Picture1->setPicture(std::move(plan)); },
         .run = [this](const std::function<void()>& command) { runCommand(command); }});

    auto* left = new QVBoxLayout;
    left->addWidget(inputs);
    left->addWidget(stake);
    left->addLayout(buttons);
    left->addWidget(coordinates_);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(Text6, 3);
    right->addWidget(Picture1, 2);
    layout->addLayout(right, 1);
    resize(1000, 760);

    // Inputs restored from a project file: the stake and export commands must
    // not use the curve or the table of an earlier run.
    project::onRestore(this, [this] {
        elements_ = {};
        coordinates_->forgetTable();
    });
    load();
}

frmlx* Form1::routeWindow(bool make)
{
    if (!route_ && make)
        route_ = new frmlx(this, platform_);
    return route_;
}

std::unique_ptr<QWidget> Form1::probeRouteWindow() { return std::make_unique<frmlx>(nullptr, platform_); }

std::unique_ptr<QWidget> Form1::probeProfileWindow()
{
    return std::make_unique<frmzdm>(nullptr, platform_, frmzdm::RouteStakes());
}

void Form1::openRoute()
{
    frmlx* w = routeWindow(true);
    w->show();
    w->raise();
    w->activateWindow();
}

void Form1::load()
{
    for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5})
        f->clear();
    coordinates_->clear();
    Text6->setReportText(helpText());
    // The help text is one long line: wrapped, it reads without scrolling.
    Text6->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Picture1->setPicture({});
}

void Form1::curveElements()
{
    runCommand([this] {
        const CurveInputs in = curveInputs();
        // The elements are kept even when the curve does not fit: the
        // single-stake command works with whatever the last run computed.
        elements_ = lismera::curveElements(in);
        checkCurveFits(elements_);
        const std::optional<SurveyedCurve> placed = coordinates_->placedCurve(in, elements_);
        drawing::Picture plan = placed ? surveyPlan(*placed) : curvePlan(elements_);
        Text6->setReportText(QString());
        writeCurveReport(*Text6, in, widgets::fieldText(Text3), elements_);
        Picture1->setPicture(std::move(plan));
    });
}

CurveInputs Form1::curveInputs() const
{
    return {widgets::fieldValue(Text1), widgets::fieldValue(Text2), widgets::fieldValue(Text3),
            widgets::fieldValue(Text4)};
}

void Form1::singleStake()
{
    runCommand([this] {
        writeSingleStake(*Text6, elements_, widgets::fieldValue(Text5));
        Text5->clear();
        Text5->setFocus();
    });
}

void Form1::runCommand(const std::function<void()>& command)
{
    // Reports keep their columns: no wrapping once the box holds more than the help.
    Text6->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Lismera has no failure message of its own; a result too large to be
    // written (an overflow) gets the suite's usual one, with the program's title.
    widgets::runGuarded(platform_, this, QStringLiteral("发生错误，请重新输入数据！"), QString(), command);
    Text6->showNewestLine();
}

void Form1::save()
{
    if (platform::reportFile(platform_, this, reportFile_))
        platform::appendReportOrForget(platform_, reportFile_, Text6->reportText());
}

platform::HandIn Form1::handIn() const
{
    return {platform::titlePage(QStringLiteral("缓和曲线计算书"), info_.info(), "lismera", {"Form1"}),
            Text6->reportText()};
}

void Form1::print() { platform::printHandIn(platform_, this, handIn()); }

void Form1::exportReport() { platform::exportReport(platform_, this, handIn()); }

void Form1::clear()
{
    // The remembered report file stays: the next save appends to it again.
    if (platform::confirmClear(platform_, this))
        load();
}

}  // namespace lismera

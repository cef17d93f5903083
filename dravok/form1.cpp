/*
 * Builds the main window: menu commands call the private methods, and the input fields, an
 * editable load list and the result fields sit beside a drawing of the wall. A run clears run_,
 * reads every field into WallInputs and lets checkWall fill run_ under runGuarded, then shows Kc,
 * Ko and the verdict. The save, print and export commands all write run_ through reportText,
 * passing the list's current text. Saving appends the report to a file chosen at the first save;
 * printing and exporting add a title page built from the project information. Restoring a project
 * file clears run_.
 */
#include "form1.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include "fieldcolumns.h"
#include "forms.h"
#include "projectfile.h"
#include "frmshm.h"
#include "numbertext.h"
#include "platform.h"
#include "handinreport.h"
#include "reportcommands.h"
#include "wallpicture.h"
#include "wallreport.h"

namespace dravok {

namespace {

// Entry i stands for load class i + 1, so the first entry is class 1 and the four loaded ones are
// classes 2 to 5, the range loadFigures accepts; reordering these texts changes which load figures
// a choice selects.
const char16_t* const kLoadTexts[] = {u"墙顶无荷载", u"汽10,履带50", u"汽15,挂80", u"汽20,挂100", u"汽超20,挂120"};

}  // namespace

Form1::Form1(platform::Platform& platform) : platform_(platform)
{
    widgets::window(this, "Form1", QStringLiteral("Dravok"));
    QMenu* file = widgets::menu(this, "wenjian", QStringLiteral("文件"));
    connect(widgets::menuItem(file, "baoc", QStringLiteral("保存")), &QAction::triggered, this, [this] { baoc(); });
    connect(widgets::menuItem(file, "daying", QStringLiteral("打印")), &QAction::triggered, this,
            [this] { daying(); });
    connect(widgets::menuItem(file, "dcbg", QStringLiteral("导出报告…")), &QAction::triggered, this,
            [this] { dcbg(); });
    connect(widgets::menuItem(file, "xmxx", QStringLiteral("项目信息…")), &QAction::triggered, this,
            [this] { info_.open(); });
    platform::addProjectItems(file, projects_);
    widgets::separator(file, "mn1");
    connect(widgets::menuItem(file, "tchu", QStringLiteral("退出")), &QAction::triggered, this,
            [this] { projects_.quit(); });
    QMenu* project = widgets::menu(this, "gongch", QStringLiteral("工程"));
    connect(widgets::menuItem(project, "yunxing", QStringLiteral("运行")), &QAction::triggered, this,
            [this] { yunxing(); });
    widgets::separator(project, "mn2");
    connect(widgets::menuItem(project, "shuoming", QStringLiteral("说明")), &QAction::triggered, this,
            [this] { shuoming(); });

    auto* central = new QWidget(this);
    setCentralWidget(central);

    QGroupBox* inputs = widgets::frame(central, "Frame1", QStringLiteral("原始数据："));
    inputs->setToolTip(QStringLiteral("高度、宽度单位为：米；容重单位为：kN/m3；角度单位为：度；承载力单位为：KPa。"));
    auto* grid = new QGridLayout(inputs);
    // The first argument of each add picks the column, so the first ten fields fill column 0 and
    // the rest fill column 1, with the load list placed last.
    widgets::FieldColumns fields(inputs, grid, 90);
    txth = fields.add(0, "txth", u"墙面高度(m)H＝");
    txtn = fields.add(0, "txtn", u"墙背坡度(±)N=");
    txtm = fields.add(0, "txtm", u"墙面坡度M＝");
    txtb1 = fields.add(0, "txtb1", u"墙顶宽度B1＝");
    txtt1 = fields.add(0, "txtt1", u"墙趾宽度T1＝");
    txtt2 = fields.add(0, "txtt2", u"墙趾宽度T2＝");
    txthd = fields.add(0, "txthd", u"墙趾高度hd＝");
    txtn1 = fields.add(0, "txtn1", u"墙底坡度N1=", u"基底水平时，数值为999999999");
    txtr1 = fields.add(0, "txtr1", u"砌体容重R1＝");
    txta1 = fields.add(0, "txta1", u"填土高度A1＝");
    txtm0 = fields.add(1, "txtm0", u"路堤边坡M0＝");
    txtbb = fields.add(1, "txtbb", u"路基宽度BB＝");
    txtd1 = fields.add(1, "txtd1", u"路肩宽度D1＝");
    txtr = fields.add(1, "txtr", u"填料容重R＝");
    txtfa = fields.add(1, "txtfa", u"内摩擦角Φ＝");
    txtdt = fields.add(1, "txtdt", u"外摩擦角δ＝");
    txtl1 = fields.add(1, "txtl1", u"挡墙长度L1＝");
    txtff = fields.add(1, "txtff", u"摩擦系数FF＝");
    txts0 = fields.add(1, "txts0", u"承载力σo＝");
    // NoInsert keeps typed text out of the list, so it only ever holds the five class texts that
    // chooseLoad compares against.
    cbohz = new QComboBox(inputs);
    cbohz->setObjectName(QStringLiteral("cbohz"));
    cbohz->setEditable(true);
    cbohz->setInsertPolicy(QComboBox::NoInsert);
    cbohz->setMinimumWidth(120);
    fields.place(1, cbohz, u"设计荷载＝");
    // Choosing an entry sets its text; so does typing it in full, which
    // counts as choosing it, so that the report never names one class and
    // holds the results of another.
    connect(cbohz, &QComboBox::editTextChanged, this, [this](const QString& text) { chooseLoad(text); });

    QGroupBox* results = widgets::frame(central, "Frame2", QStringLiteral("计算结果："));
    auto* resultRow = new QHBoxLayout(results);
    // Each result is a label followed by its field in one row, centred and 70 wide so that a
    // three-decimal value fits.
    auto result = [&](const char* name, const char* labelName, const char16_t* caption) {
        resultRow->addWidget(widgets::label(results, labelName, QString::fromUtf16(caption)));
        QLineEdit* f = widgets::resultField(results, name);
        f->setAlignment(Qt::AlignCenter);
        f->setFixedWidth(70);
        resultRow->addWidget(f);
        return f;
    };
    txtkc = result("txtkc", "lblkc", u"Kc＝");
    txtk0 = result("txtk0", "lblk0", u"Ko＝");
    txtjl = result("txtjl", "lbljl", u"结论");

    auto* left = new QVBoxLayout;
    // The stretch factors let the drawing take the spare height of the left column, and let that
    // column take the spare width, so the input frame keeps its own size.
    left->addWidget(new WallPicture(central), 1);
    left->addWidget(results);
    auto* layout = new QHBoxLayout(central);
    layout->addLayout(left, 1);
    layout->addWidget(inputs);

    // load
    for (const char16_t* text : kLoadTexts)
        cbohz->addItem(QString::fromUtf16(text));
    // The list ends with no entry selected and an empty edit text; an empty text matches no class,
    // so chooseLoad leaves loadClass_ unchanged.
    cbohz->setCurrentIndex(-1);
    cbohz->setEditText(QString());
    // Inputs restored from a project file: the report commands must not
    // write an earlier run.
    project::onRestore(this, [this] { run_ = {}; });
    projectHost_.keepInfo(&info_);
}

// frmshm is made with no parent, so nothing else deletes it; the QPointer is null if it was never
// created, and deleting null does nothing.
Form1::~Form1() { delete explanation_.data(); }

// Text that matches no entry, such as a partly typed one or an empty one, leaves loadClass_ at the
// last full match.
void Form1::chooseLoad(const QString& text)
{
    for (int i = 0; i < static_cast<int>(std::size(kLoadTexts)); ++i)
        if (text == QString::fromUtf16(kLoadTexts[i]))
            loadClass_ = i + 1;
}

// The load class is taken from loadClass_, not from the text the list shows now.
WallInputs Form1::readInputs() const
{
    using widgets::fieldValue;
    WallInputs in;
    in.H = fieldValue(txth);
    in.N = fieldValue(txtn);
    in.M = fieldValue(txtm);
    in.B1 = fieldValue(txtb1);
    in.T1 = fieldValue(txtt1);
    in.T2 = fieldValue(txtt2);
    in.hd = fieldValue(txthd);
    in.N1 = fieldValue(txtn1);
    in.R1 = fieldValue(txtr1);
    in.A1 = fieldValue(txta1);
    in.M0 = fieldValue(txtm0);
    in.BB = fieldValue(txtbb);
    in.D1 = fieldValue(txtd1);
    in.R = fieldValue(txtr);
    in.phi = fieldValue(txtfa);
    in.delta = fieldValue(txtdt);
    in.L1 = fieldValue(txtl1);
    in.FF = fieldValue(txtff);
    in.sigma0 = fieldValue(txts0);
    in.loadClass = loadClass_;
    return in;
}

// Because checkWall writes into run_ as it goes, a failed run leaves run_ holding only the values
// computed before the failure, and showResults still runs, so those fields show and the rest are
// blank.
void Form1::yunxing()
{
    // A failed run keeps only what it computed itself: the fields and the
    // report show nothing of an earlier run beside the new inputs.
    run_ = {};
    widgets::runGuarded(platform_, this, QStringLiteral("请检查输入的数据"), QStringLiteral("问题提示"),
                        [this] { checkWall(readInputs(), run_); });
    showResults();
}

void Form1::showResults()
{
    // A value that was not computed gives an empty field; otherwise the mask gives three decimals,
    // e.g. 2.6891774 shows as 2.689.
    const auto show = [](QLineEdit* f, const std::optional<double>& x) {
        widgets::setFieldText(f, x ? common::formatMask(*x, "###0.000") : std::string());
    };
    show(txtkc, run_.Kc);
    show(txtk0, run_.Ko);
    // The verdict is the text checkWall stored, "OK" or "NO" in the tests, or empty when the run
    // failed before reaching it.
    widgets::setFieldText(txtjl, run_.verdict.value_or(std::string()));
}

std::optional<QString> Form1::reportText(ReportWriter write) const
{
    common::ReportLines report;
    try {
        write(report, run_, cbohz->currentText().toStdString());
    } catch (const common::RunFailure&) {
        // Every kept value is finite, but should one not be writable as a
        // number, the command ends silently, as for a file it cannot write.
        return std::nullopt;
    }
    QStringList lines;
    for (const std::string& line : report.lines)
        lines << widgets::qs(line);
    return lines.join(QStringLiteral("\r\n"));
}

void Form1::baoc()
{
    // Nothing is written when no file is set and none is chosen.
    if (!platform::reportFile(platform_, this, reportFile_))
        return;
    // Every save appends the current report to the same file, so the file gathers one report per
    // save.
    if (const auto report = reportText(writeReport))
        platform::appendReportOrForget(platform_, reportFile_, *report);
}

std::optional<platform::HandIn> Form1::handIn() const
{
    // The printed writer puts its own title above the same body and indents each body line by two
    // blanks.
    const auto report = reportText(writePrintedReport);
    if (!report)
        return std::nullopt;
    return platform::HandIn{platform::titlePage(QStringLiteral("挡土墙验算计算书"), info_.info(), "dravok", {"Form1"}),
                            *report};
}

void Form1::daying()
{
    if (const auto report = handIn())
        platform::printHandIn(platform_, this, *report);
}

void Form1::dcbg()
{
    if (const auto report = handIn())
        platform::exportReport(platform_, this, *report);
}

void Form1::shuoming()
{
    // The window is made on first use and later shown again; its button only hides it, so the same
    // instance and its text are reused.
    if (!explanation_)
        explanation_ = new frmshm;
    explanation_->show();
    explanation_->raise();
}

}  // namespace dravok

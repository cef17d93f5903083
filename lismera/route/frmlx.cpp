/*
 * A Qt window for computing a road's plan route: a table of intersection points, stake options, a
 * reverse lookup from coordinates to chainage, a report area and a plan picture. compute reads
 * every input, calls the route:: functions and, only when all succeed, shows the report and plan
 * and keeps the Route and CoordinateTable in route_ and table_. reverse, exportTables and the
 * profile window work from those kept results, and clear drops them. Each command runs through
 * runCommand, which hands it to widgets::runGuarded with a warning caption and then moves the
 * report to its newest line.
 */
#include "frmlx.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "coordinatereport.h"
#include "surveycoordinates.h"
#include "desktopconventions.h"
#include "fieldnumber.h"
#include "forms.h"
#include "platform.h"
#include "projectfile.h"
#include "picturebox.h"
#include "reportarea.h"
#include "frmzdm.h"
#include "reportcommands.h"
#include "routeexport.h"
#include "routeplan.h"
#include "routereport.h"
#include "runfailure.h"

namespace lismera {

using widgets::fieldText;

namespace {

// The order of these columns is the order cells() hands each row to route::readRoutePoints.
const QStringList kColumns = {QStringLiteral("点名"), QStringLiteral("X"),   QStringLiteral("Y"),
                              QStringLiteral("R"),    QStringLiteral("Ls1"), QStringLiteral("Ls2")};

// The start chainage a route may have, m.
constexpr double kMostChainage = 1e6;

[[noreturn]] void reject(const char* message) { throw common::InputRejected(message, ""); }

// Refuses text that is not a number as well as an infinite or NaN value.
double requiredNumber(const std::string& text, const char* message)
{
    const auto value = common::exactNumber(text);
    if (!value || !std::isfinite(*value))
        reject(message);
    return *value;
}

}  // namespace

frmlx::frmlx(QWidget* parent, platform::Platform& platform) : QWidget(parent, Qt::Window), platform_(platform)
{
    widgets::window(this, "frmlx", QStringLiteral("路线计算"));

    QGroupBox* points = widgets::frame(this, "Frame1", QStringLiteral("交点表（首行为起点BP，末行为终点EP）："));
    auto* pointsLayout = new QVBoxLayout(points);
    // The table starts with three empty rows.
    grdjd = new QTableWidget(3, static_cast<int>(kColumns.size()), points);
    grdjd->setObjectName(QStringLiteral("grdjd"));
    grdjd->setHorizontalHeaderLabels(kColumns);
    grdjd->setToolTip(QStringLiteral("X为北、Y为东，单位为米；交点填半径R及前后缓和曲线长Ls1、Ls2（均为0即单圆曲线）；"
                                     "可从电子表格复制若干行后按Ctrl+V粘贴"));
    grdjd->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Room for survey coordinates to the millimetre in X and Y.
    grdjd->setMinimumWidth(600);
    pointsLayout->addWidget(grdjd);
    auto* rowButtons = new QHBoxLayout;
    // Each row button calls a member function through a pointer taken from this table.
    const struct {
        const char* name;
        const char16_t* caption;
        void (frmlx::*command)();
    } rowCommands[] = {
        {"cmdtj", u"添加行", &frmlx::addRow},
        {"cmdcr", u"插入行", &frmlx::insertRow},
        {"cmdsc", u"删除行", &frmlx::deleteRow},
    };
    for (const auto& c : rowCommands) {
        QPushButton* b = widgets::button(points, c.name, QString::fromUtf16(c.caption));
        // The pointer is copied into the lambda because c refers into a local array that is gone
        // once the constructor returns.
        const auto command = c.command;
        connect(b, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
        rowButtons->addWidget(b);
    }
    rowButtons->addStretch();
    pointsLayout->addLayout(rowButtons);
    // A widget shortcut, so Ctrl+V pastes rows only while the table has the focus.
    auto* pasteKey = new QShortcut(QKeySequence::Paste, grdjd, nullptr, nullptr, Qt::WidgetShortcut);
    connect(pasteKey, &QShortcut::activated, this, [this] { paste(); });

    QGroupBox* options = widgets::frame(this, "Frame2", QStringLiteral("桩号："));
    auto* grid = new QGridLayout(options);
    // Puts a right-aligned label in column 0 and a new field in column 1 of grid row r, and
    // returns the field.
    auto row = [options, grid](int r, const char* name, const char* labelName, const QString& caption,
                               const QString& tip) {
        grid->addWidget(widgets::label(options, labelName, caption), r, 0, Qt::AlignRight);
        QLineEdit* f = widgets::field(options, name, tip);
        grid->addWidget(f, r, 1);
        return f;
    };
    txtqd = row(0, "txtqd", "Label1", QStringLiteral("起点桩号＝"), QStringLiteral("起点BP的桩号，单位为米"));
    grid->addWidget(widgets::label(options, "Label2", QStringLiteral("桩距＝")), 1, 0, Qt::AlignRight);
    cbojj = widgets::fixedList(options, "cbojj", {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50")});
    cbojj->setToolTip(QStringLiteral("整桩间距，单位为米"));
    grid->addWidget(cbojj, 1, 1);
    txtjz = row(2, "txtjz", "Label3", QStringLiteral("加桩＝"), QStringLiteral("加桩桩号，单位为米，以空格或逗号分隔"));
    txtpj = row(3, "txtpj", "Label4", QStringLiteral("边桩偏距d＝"),
                QStringLiteral("单位为米，右侧为正、左侧为负，0或空着不设边桩"));

    QGroupBox* reverseFrame = widgets::frame(this, "Frame3", QStringLiteral("坐标反算："));
    auto* rgrid = new QGridLayout(reverseFrame);
    const auto rrow = [reverseFrame, rgrid](int r, int c, const char* labelName, const QString& caption,
                                            QLineEdit* f) {
        rgrid->addWidget(widgets::label(reverseFrame, labelName, caption), r, c, Qt::AlignRight);
        rgrid->addWidget(f, r, c + 1);
        return f;
    };
    const QString metres = QStringLiteral("单位为米");
    txtfx = rrow(0, 0, "Label5", QStringLiteral("测点X＝"), widgets::field(reverseFrame, "txtfx", metres));
    txtfy = rrow(0, 2, "Label6", QStringLiteral("Y＝"), widgets::field(reverseFrame, "txtfy", metres));
    txtfk = rrow(1, 0, "Label7", QStringLiteral("桩号＝"), widgets::resultField(reverseFrame, "txtfk"));
    txtfp = rrow(1, 2, "Label8", QStringLiteral("偏距＝"), widgets::resultField(reverseFrame, "txtfp"));
    txtfk->setToolTip(QStringLiteral("垂足的桩号，单位为米"));
    txtfp->setToolTip(QStringLiteral("测点至中线的距离，单位为米，右侧为正"));

    auto* buttons = new QGridLayout;
    widgets::commandButtons(this, buttons,
                            {{"cmdjs", u"计  算", [this] { compute(); }},
                             {"cmdfs", u"坐标反算", [this] { reverse(); }},
                             {"cmddc", u"导  出", [this] { exportTables(); }},
                             {"cmddy", u"打  印", [this] { print(); }},
                             {"cmdbc", u"保  存", [this] { save(); }},
                             {"cmdqk", u"清  空", [this] { clear(); }},
                             {"cmdzdm", u"纵断面…", [this] { openProfile(); }},
                             {"cmdtc", u"退  出", [this] { close(); }}});
    findChild<QPushButton*>(QStringLiteral("cmdzdm"))->setProperty("window", QStringLiteral("frmzdm"));
    widgets::runOnF5(findChild<QPushButton*>(QStringLiteral("cmdjs")));

    txtbg = new widgets::ReportArea(this);
    txtbg->setObjectName(QStringLiteral("txtbg"));
    txtbg->setReadOnly(true);

    auto* left = new QVBoxLayout;
    left->addWidget(points, 1);
    left->addWidget(options);
    left->addWidget(reverseFrame);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    Picture1 = new widgets::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumHeight(220);
    auto* right = new QVBoxLayout;
    right->addWidget(txtbg, 3);
    right->addWidget(Picture1, 2);
    layout->addLayout(right, 1);
    resize(1200, 800);

    // Defaults: a 20 m interval, start chainage 0 and no side stakes.
    widgets::choose(cbojj, QStringLiteral("20"));
    txtqd->setText(QStringLiteral("0"));
    txtpj->setText(QStringLiteral("0"));
    // Inputs restored from a project file: the tables of an earlier run are not theirs.
    project::onRestore(this, [this] { clear(); });
}

// The profile window is made without a parent, so it is deleted here along with this window.
frmlx::~frmlx() { delete profile_.data(); }

// The window is made on first need only; the lambda is read each time it is called, and gives
// pointers into route_ and table_ only while both hold a computed result, otherwise an empty
// RouteResults.
frmzdm* frmlx::profileWindow(bool make)
{
    if (!profile_ && make)
        profile_ = new frmzdm(nullptr, platform_, [this] {
            return route_ && table_ ? frmzdm::RouteResults{&*route_, &*table_} : frmzdm::RouteResults();
        });
    return profile_;
}

std::unique_ptr<QWidget> frmlx::probeProfileWindow()
{
    // A window given empty RouteStakes, not tied to this window's results.
    return std::make_unique<frmzdm>(nullptr, platform_, frmzdm::RouteStakes());
}

void frmlx::openProfile()
{
    frmzdm* w = profileWindow(true);
    w->show();
    w->raise();
    w->activateWindow();
}

frmlx* frmlx::find()
{
    // The first top-level window of this class, or nullptr when none is open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* route = dynamic_cast<frmlx*>(w))
            return route;
    return nullptr;
}

std::vector<std::vector<std::string>> frmlx::cells() const
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < grdjd->rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < grdjd->columnCount(); ++c) {
            const QTableWidgetItem* item = grdjd->item(r, c);
            // A cell never edited has no item and reads as empty, so every row has all six
            // columns.
            row.push_back(item ? item->text().toStdString() : std::string());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void frmlx::runCommand(const std::function<void()>& command)
{
    widgets::runGuarded(platform_, this, QStringLiteral("发生错误，请重新输入数据！"), QString(), platform::Icon::Warning,
                        command);
    txtbg->showNewestLine();
}

void frmlx::compute()
{
    runCommand([this] {
        txtfk->clear();
        txtfp->clear();
        const char* const startRange = "起点桩号应为-1000000至1000000米之间的一个数！";
        const double KBP = requiredNumber(fieldText(txtqd), startRange);
        // The start chainage must be a finite number within ±kMostChainage.
        if (std::fabs(KBP) > kMostChainage)
            reject(startRange);
        const std::string offset = fieldText(txtpj);
        // A blank offset field means no side stakes, d = 0.
        const bool noOffset = offset.find_first_not_of(" \t") == std::string::npos;
        const double d = noOffset ? 0 : requiredNumber(offset, kSideStakeOffsetRange);
        if (std::fabs(d) > kMostSideStakeOffset)
            reject(kSideStakeOffsetRange);
        // The interval comes from the combo box's fixed list of 10, 20 or 50.
        const double interval = cbojj->currentText().toDouble();
        const std::vector<double> extra = route::readExtraStakes(fieldText(txtjz));
        route::Route r = route::computeRoute(route::readRoutePoints(cells()), KBP);
        CoordinateTable table = route::routeStakes(r, interval, extra, d);
        // Every line is worked out before the box is touched.
        std::vector<std::string> lines = route::routeTableLines(r);
        const std::vector<std::string> stakes = route::stakeTableLines(table, interval);
        lines.insert(lines.end(), stakes.begin(), stakes.end());
        QStringList text;
        text.reserve(static_cast<qsizetype>(lines.size()));
        for (const std::string& line : lines)
            text << QString::fromStdString(line);
        drawing::Picture plan = route::routePlan(r);
        txtbg->setReportText(text.join(QStringLiteral("\r\n")));
        Picture1->setPicture(std::move(plan));
        // Results are kept only after every step above has succeeded, so a refused input leaves
        // the earlier route, table and report as they were.
        route_ = std::move(r);
        table_ = std::move(table);
    });
}

void frmlx::reverse()
{
    runCommand([this] {
        txtfk->clear();
        txtfp->clear();
        // Reverse lookup works on the route of the last successful compute.
        if (!route_)
            reject("请先计算路线，再反算！");
        const MeasuredPoint p{requiredNumber(fieldText(txtfx), "请在测点坐标X栏中输入一个数！"),
                              requiredNumber(fieldText(txtfy), "请在测点坐标Y栏中输入一个数！")};
        const auto foot = route::routeFoot(*route_, p);
        // An empty foot means the perpendicular from the point does not land between BP and EP.
        if (!foot)
            reject("该点的垂足不在路线起点BP与终点EP之间，无法反算！");
        const std::string line = reverseReportLine(p, *foot);
        widgets::setFieldText(txtfk, metresText(foot->K));
        widgets::setFieldText(txtfp, metresText(foot->offset));
        // The result line is added to the report, not put in its place.
        txtbg->appendLine(line);
    });
}

void frmlx::exportTables()
{
    runCommand([this] {
        if (!route_ || !table_)
            reject("请先计算路线，再导出！");
        const auto path = platform_.dialogs.saveFile(
            this, QStringLiteral("CSV 文件 (*.csv)|*.csv|CASS 坐标 (*.dat)|*.dat|Excel 工作簿 (*.xlsx)|*.xlsx"));
        // A cancelled dialog ends the command without a message.
        if (!path)
            return;
        const route::RouteExportKind kind = route::routeExportKind(path->toStdString());
        if (kind == route::RouteExportKind::Unknown)
            reject("请选择CSV文件（*.csv）、CASS坐标文件（*.dat）或Excel工作簿（*.xlsx）！");
        // The export is given the platform clock's current time in seconds since the epoch.
        const std::string bytes =
            route::routeExportFile(kind, *route_, *table_, platform_.clock.now().toSecsSinceEpoch());
        // A failed write is reported as an input error, whose message says an existing file of
        // that name is left as it was.
        if (!platform_.files.replaceWhole(*path, QByteArray::fromStdString(bytes)))
            reject("导出失败：文件未能写入，已有的同名文件保持原样！");
    });
}

void frmlx::print()
{
    // The plan follows the report once there is a route to draw.
    if (Picture1->picture().layers.empty())
        platform::printCopies(platform_, this, txtbg->reportText());
    else
        platform::printReportAndPicture(platform_, this, txtbg->reportText(), Picture1->picture());
}

void frmlx::save()
{
    // reportFile_ is passed to platform::reportFile each time, and the report text is appended to
    // it only when that call returns true.
    if (platform::reportFile(platform_, this, reportFile_))
        platform::appendReportOrForget(platform_, reportFile_, txtbg->reportText());
}

void frmlx::forgetResults()
{
    // Dropping both results makes reverse and export refuse, and the empty picture makes print
    // send the report alone.
    route_.reset();
    table_.reset();
    Picture1->setPicture({});
}

void frmlx::clear()
{
    txtbg->setReportText(QString());
    txtfk->clear();
    txtfp->clear();
    forgetResults();
}

void frmlx::addRow() { grdjd->setRowCount(grdjd->rowCount() + 1); }

// With no current row (−1) the new row goes in at the top.
void frmlx::insertRow() { grdjd->insertRow(std::max(0, grdjd->currentRow())); }

void frmlx::deleteRow()
{
    if (grdjd->currentRow() >= 0)
        grdjd->removeRow(grdjd->currentRow());
}

// Rows copied from a spreadsheet: lines of tab-separated cells, put in from
// the current cell on, rows added as needed; cells past the last column are
// dropped.
void frmlx::paste()
{
    QString text = QApplication::clipboard()->text();
    // Windows line ends become \n, and one trailing newline is dropped so the last copied row does
    // not add an empty row.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.isEmpty())
        return;
    const int top = std::max(0, grdjd->currentRow());
    const int leftColumn = std::max(0, grdjd->currentColumn());
    const QStringList lines = text.split(u'\n');
    // A paste that would need more than project::kMaxTableRows rows is dropped whole, with no
    // message.
    if (top + lines.size() > project::kMaxTableRows)
        return;
    // The table only grows: from current row 2, three lines need rows 2 to 4, so at least five
    // rows.
    if (grdjd->rowCount() < top + lines.size())
        grdjd->setRowCount(static_cast<int>(top + lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList cells = lines[r].split(u'\t');
        for (int c = 0; c < cells.size() && leftColumn + c < grdjd->columnCount(); ++c)
            grdjd->setItem(top + r, leftColumn + c, new QTableWidgetItem(cells[c].trimmed()));
    }
}

}  // namespace lismera

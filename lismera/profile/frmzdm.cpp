/*
 * Runs the vertical profile window. The grade point table, stake interval and extra stakes become
 * a Profile, and an elevation is worked out at each stake. The curve table, elevation table and
 * drawing then fill the report box and picture. Stakes come from the route's coordinate table when
 * routeStakes_ yields both a route and a table, and otherwise from the chosen interval. The last
 * good run is kept in profile_ and elevations_ for export; clear and a project restore drop both,
 * so export refuses until calculate runs again.
 */
#include "frmzdm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "coordinateexport.h"
#include "forms.h"
#include "picturebox.h"
#include "platform.h"
#include "profiledrawing.h"
#include "projectfile.h"
#include "reportarea.h"
#include "reportcommands.h"
#include "runfailure.h"

namespace lismera {

using namespace profile;

namespace {

// The row count after clear; the cellChanged handler adds rows beyond it as they fill.
constexpr int kStartRows = 12;

QString cellText(const QTableWidget* table, int row, int column)
{
    // An untouched cell has no item, so it reads as empty text.
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

frmzdm::frmzdm(QWidget* parent, platform::Platform& platform, RouteStakes routeStakes)
    : QWidget(parent, Qt::Window), platform_(platform), routeStakes_(std::move(routeStakes))
{
    widgets::window(this, "frmzdm", QStringLiteral("纵断面计算"));

    grdbp = new QTableWidget(kStartRows, 3, this);
    grdbp->setObjectName(QStringLiteral("grdbp"));
    grdbp->setHorizontalHeaderLabels(
        {QStringLiteral("桩号 (m)"), QStringLiteral("高程 (m)"), QStringLiteral("竖曲线半径R (m)")});
    grdbp->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdbp->setToolTip(QStringLiteral("变坡点：第一行为起点、最后一行为终点（不设竖曲线）；桩号0～9999999.999 m，"
                                     "高程-1000～9000 m，R 0～1000000 m（0或空着为不设竖曲线）"));
    // A row is added as soon as the last one is used, so the table never runs out.
    connect(grdbp, &QTableWidget::cellChanged, this, [this](int row, int) {
        // Only the chainage column of the last row counts: a height or R typed there alone adds no
        // row. With 12 rows, a chainage typed in row 11 makes a 13th.
        if (row == grdbp->rowCount() - 1 && !cellText(grdbp, row, 0).isEmpty())
            grdbp->insertRow(grdbp->rowCount());
    });

    auto* inputs = new QGridLayout;
    inputs->addWidget(widgets::label(this, "Label1", QStringLiteral("桩距（m）＝")), 0, 0, Qt::AlignRight);
    cbojj = widgets::fixedList(this, "cbojj", {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50")});
    inputs->addWidget(cbojj, 0, 1);
    inputs->addWidget(widgets::label(this, "Label2", QStringLiteral("加桩桩号＝")), 1, 0, Qt::AlignRight);
    txtjz = widgets::field(this, "txtjz",
                           QStringLiteral("单位为米，以空格或逗号分开，须在纵断面范围内（如 5010, 5085.5）"));
    inputs->addWidget(txtjz, 1, 1);

    auto* commands = new QHBoxLayout;
    QPushButton* cmdjs = widgets::button(this, "cmdjs", QStringLiteral("计  算"));
    QPushButton* cmddc = widgets::button(this, "cmddc", QStringLiteral("导  出"));
    QPushButton* cmddy = widgets::button(this, "cmddy", QStringLiteral("打  印"));
    QPushButton* cmdtc = widgets::button(this, "cmdtc", QStringLiteral("退  出"));
    for (QPushButton* b : {cmdjs, cmddc, cmddy, cmdtc})
        commands->addWidget(b);
    // Calculate and export go through run, so a refusal shows as a warning instead of leaving the
    // slot; print and exit are connected directly.
    connect(cmdjs, &QPushButton::clicked, this, [this] { run([this] { calculate(); }); });
    connect(cmddc, &QPushButton::clicked, this, [this] { run([this] { exportTable(); }); });
    connect(cmddy, &QPushButton::clicked, this, [this] { print(); });
    // Exit only hides the window; its inputs and results stay for the next time it is shown.
    connect(cmdtc, &QPushButton::clicked, this, &QWidget::hide);

    txtbg = new widgets::ReportArea(this);
    txtbg->setObjectName(QStringLiteral("txtbg"));
    txtbg->setLineWrapMode(QPlainTextEdit::NoWrap);
    Picture1 = new widgets::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumHeight(180);

    auto* left = new QVBoxLayout;
    left->addWidget(grdbp, 1);
    left->addLayout(inputs);
    left->addLayout(commands);
    auto* right = new QVBoxLayout;
    right->addWidget(txtbg, 3);
    right->addWidget(Picture1, 2);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(right, 3);
    resize(1100, 680);

    // Inputs restored from a project: the results of an earlier run are not theirs.
    project::onRestore(this, [this] {
        txtbg->setReportText(QString());
        Picture1->setPicture({});
        profile_.reset();
        elevations_.reset();
    });
    clear();
}

void frmzdm::clear()
{
    grdbp->clearContents();
    // clearContents keeps rows added by typing, so the count is cut back to kStartRows afterwards.
    grdbp->setRowCount(kStartRows);
    widgets::choose(cbojj, QStringLiteral("20"));
    txtjz->clear();
    txtbg->setReportText(QString());
    Picture1->setPicture({});
    profile_.reset();
    elevations_.reset();
}

std::vector<GradeRowText> frmzdm::tableRows() const
{
    std::vector<GradeRowText> rows;
    // Every row goes in, empty ones too; readGradeRows drops the empty rows at the end and names a
    // gap in between by its row number.
    for (int r = 0; r < grdbp->rowCount(); ++r)
        rows.push_back({cellText(grdbp, r, 0).toStdString(), cellText(grdbp, r, 1).toStdString(),
                        cellText(grdbp, r, 2).toStdString()});
    return rows;
}

void frmzdm::run(const std::function<void()>& command)
{
    widgets::runGuarded(platform_, this, QStringLiteral("发生错误，请检查变坡点表！"), QString(), platform::Icon::Warning,
                        command);
}

void frmzdm::calculate()
{
    const Profile p = makeProfile(readGradeRows(tableRows()));
    const std::vector<double> extra = readExtraStakes(widgets::fieldText(txtjz));
    const CoordinateTable* route = routeTable();
    std::vector<double> stakes;
    if (route) {
        // The route's stakes (its main points among them) and the extra ones.
        std::vector<double> routeStakes;
        for (const CoordinateStake& s : route->stakes)
            routeStakes.push_back(s.K);
        // stakesOnRoute refuses the first route stake outside the profile, so the profile must
        // cover the whole route.
        stakes = stakesOnRoute(p, routeStakes, extra);
    } else {
        const std::string interval = widgets::listText(cbojj);
        // Any text other than "10" or "50", "20" included, gives 20 m.
        stakes = profileStakes(p, interval == "10" ? 10 : interval == "50" ? 50 : 20, extra);
    }
    std::vector<Elevation> elevations;
    for (double K : stakes)
        elevations.push_back(elevationAt(p, K));
    // Every line and the drawing are worked out before the report changes.
    std::vector<std::string> lines = curveTableLines(p);
    if (route)
        lines.push_back("     逐桩设计高程的桩号取自路线计算的逐桩坐标表。");
    const std::vector<std::string> table = elevationTableLines(elevations);
    lines.insert(lines.end(), table.begin(), table.end());
    drawing::Picture picture = profilePicture(p, elevations);

    QStringList text;
    for (const std::string& line : lines)
        text << widgets::qs(line);
    txtbg->setReportText(text.join(QStringLiteral("\r\n")));
    Picture1->setPicture(std::move(picture));
    // Stored only after the report and picture are set, so profile_ and elevations_ always belong
    // to the run shown.
    profile_ = p;
    elevations_ = std::move(elevations);
}

void frmzdm::exportTable()
{
    // calculate sets both together, and clear and a restore drop both together.
    if (!elevations_ || !profile_)
        throw common::InputRejected("请先计算纵断面，再导出！", "");
    const CoordinateTable* route = routeTable();
    if (!route) {
        // Without a route, only the elevation table can be exported, and only as CSV.
        const auto choice = platform_.dialogs.saveFileOfType(this, QStringLiteral("CSV 文件 (*.csv)|*.csv"));
        if (!choice)
            return;
        const QString path = QString::fromStdString(withExportSuffix(choice->path.toStdString(), 0));
        // A name whose suffix is not CSV is refused before anything is written.
        if (exportKind(path.toStdString()) != ExportKind::Csv)
            throw common::InputRejected("请选择CSV文件（*.csv）！", "");
        // When replaceWhole returns false, the message tells the user that an existing file of
        // that name is left as it was.
        if (!platform_.files.replaceWhole(path, QByteArray::fromStdString(elevationCsvFile(*elevations_))))
            throw common::InputRejected("导出失败：文件未能写入，已有的同名文件保持原样！", "");
        return;
    }
    // The route's stake table as it is now, each stake with its design
    // elevation worked out from the profile of the last run: a stake the
    // profile does not cover is refused, never given a height.
    std::vector<double> heights;
    // Heights are worked out before the save dialog, so a stake beyond the profile is refused
    // before a file is chosen.
    for (const CoordinateStake& s : route->stakes)
        heights.push_back(elevationAt(*profile_, s.K).H);
    const auto choice = platform_.dialogs.saveFileOfType(
        this, QStringLiteral("CSV 文件 (*.csv)|*.csv|CASS 坐标 (*.dat)|*.dat|Excel 工作簿 (*.xlsx)|*.xlsx"));
    if (!choice)
        return;
    const QString path = QString::fromStdString(withExportSuffix(choice->path.toStdString(), choice->type));
    const route::RouteExportKind kind = route::routeExportKind(path.toStdString());
    if (kind == route::RouteExportKind::Unknown)
        throw common::InputRejected("请选择CSV文件（*.csv）、CASS坐标文件（*.dat）或Excel工作簿（*.xlsx）！", "");
    std::string bytes;
    if (kind == route::RouteExportKind::Csv) {
        bytes = csvFile(*route, true, &heights);
    } else if (kind == route::RouteExportKind::Cass) {
        bytes = cassFile(*route, &heights);
    } else {
        // The workbook gets a profile sheet built from the last run's profile and these heights;
        // the current time goes in as seconds since the epoch.
        const route::ProfileSheet sheet = profileSheet(*profile_, heights);
        bytes = route::xlsxFile(*routeStakes_().route, *route, platform_.clock.now().toSecsSinceEpoch(), &sheet);
    }
    if (!platform_.files.replaceWhole(path, QByteArray::fromStdString(bytes)))
        throw common::InputRejected("导出失败：文件未能写入，已有的同名文件保持原样！", "");
    // The note is appended only after a successful CASS write, and only when route->d is not zero.
    if (kind == route::RouteExportKind::Cass && route->d != 0)
        txtbg->appendLine("     CASS坐标文件中边桩的H取其中桩的设计高程。");
}

// Prints whatever the report box and picture hold now.
void frmzdm::print() { platform::printReportAndPicture(platform_, this, txtbg->reportText(), Picture1->picture()); }

}  // namespace lismera

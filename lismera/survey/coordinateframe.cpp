/*
 * Builds the coordinate group box and runs each of its three commands through window_.run, so that
 * anything a command throws takes the window's failure path. The stake command reads the JD,
 * azimuth, turn and offset fields together with the window's curve inputs. It places the curve,
 * writes the report lines and the plan, and keeps the resulting table in table_. The export
 * command needs that table and writes it as CSV or CASS bytes. The reverse command places the
 * curve again from the current fields and fills the two result fields. placedCurve lets the window
 * place the curve for its plan without any refusal reaching the user.
 */
#include "coordinateframe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "coordinateexport.h"
#include "coordinatereport.h"
#include "curveplan.h"
#include "forms.h"
#include "platform.h"
#include "reportarea.h"
#include "runfailure.h"

namespace lismera {

using widgets::fieldText;

CoordinateFrame::CoordinateFrame(QWidget* parent, platform::Platform& platform, widgets::ReportArea& report,
                                 Window window)
    : QGroupBox(QStringLiteral("坐标计算"), parent), platform_(platform), report_(report), window_(std::move(window))
{
    setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(this);
    // Puts the caption right-aligned in column c and the field in column c + 1, and returns the
    // field so that it can be stored in its member.
    auto row = [this, grid](int r, int c, const char* name, const char* labelName, const QString& caption,
                            const QString& tip) {
        grid->addWidget(widgets::label(this, labelName, caption), r, c, Qt::AlignRight);
        QLineEdit* f = widgets::field(this, name, tip);
        grid->addWidget(f, r, c + 1);
        return f;
    };
    const QString metres = QStringLiteral("单位为米");
    txtxjd = row(0, 0, "txtxjd", "Label6", QStringLiteral("交点坐标X＝"), QStringLiteral("交点JD的X坐标（北），单位为米"));
    txtyjd = row(0, 2, "txtyjd", "Label7", QStringLiteral("Y＝"), QStringLiteral("交点JD的Y坐标（东），单位为米"));
    txtfwj = row(1, 0, "txtfwj", "Label8", QStringLiteral("后视方位角＝"),
                 QStringLiteral("JD(i−1)→JD的方位角，单位为 度分秒（如309°42′35″输入309.4235）"));
    auto* turn = new QHBoxLayout;
    optyp = widgets::optionButton(this, "optyp", QStringLiteral("右偏"));
    optzp = widgets::optionButton(this, "optzp", QStringLiteral("左偏"));
    turn->addWidget(optyp);
    turn->addWidget(optzp);
    grid->addLayout(turn, 1, 2, 1, 2);
    txtpj = row(2, 0, "txtpj", "Label9", QStringLiteral("边桩偏距d＝"),
                QStringLiteral("单位为米，右侧为正、左侧为负，空着或为0不设边桩"));

    auto* commands = new QHBoxLayout;
    QPushButton* cmdzb = widgets::button(this, "cmdzb", QStringLiteral("逐桩坐标"));
    QPushButton* cmddc = widgets::button(this, "cmddc", QStringLiteral("导  出"));
    commands->addWidget(cmdzb);
    commands->addWidget(cmddc);
    grid->addLayout(commands, 2, 2, 1, 2);

    txtfx = row(3, 0, "txtfx", "Label10", QStringLiteral("测点坐标X＝"), metres);
    txtfy = row(3, 2, "txtfy", "Label11", QStringLiteral("Y＝"), metres);
    QPushButton* cmdfs = widgets::button(this, "cmdfs", QStringLiteral("坐标反算"));
    grid->addWidget(cmdfs, 4, 0, 1, 2);
    txtfk = widgets::resultField(this, "txtfk");
    txtfp = widgets::resultField(this, "txtfp");
    txtfk->setToolTip(QStringLiteral("垂足的桩号，单位为米"));
    txtfp->setToolTip(QStringLiteral("测点至中线的距离，单位为米，右侧为正"));
    grid->addWidget(widgets::label(this, "Label12", QStringLiteral("桩号＝")), 5, 0, Qt::AlignRight);
    grid->addWidget(txtfk, 5, 1);
    grid->addWidget(widgets::label(this, "Label13", QStringLiteral("偏距＝")), 5, 2, Qt::AlignRight);
    grid->addWidget(txtfp, 5, 3);

    // window_.run catches what the command throws, so a refusal stops the command wherever it has
    // got to.
    connect(cmdzb, &QPushButton::clicked, this, [this] { window_.run([this] { stakeCoordinates(); }); });
    connect(cmdfs, &QPushButton::clicked, this, [this] { window_.run([this] { reverse(); }); });
    connect(cmddc, &QPushButton::clicked, this, [this] { window_.run([this] { exportTable(); }); });
    // Called last because clear dereferences every field pointer and optyp, and those are all set
    // only by this point.
    clear();
}

void CoordinateFrame::clear()
{
    for (QLineEdit* f : {txtxjd, txtyjd, txtfwj, txtpj, txtfx, txtfy, txtfk, txtfp})
        f->clear();
    optyp->setChecked(true);
    // With no table, exportTable refuses until the stake command succeeds again.
    table_.reset();
}

SurveyInputs CoordinateFrame::surveyInputs() const
{
    return readSurveyInputs(fieldText(txtxjd), fieldText(txtyjd), fieldText(txtfwj), optyp->isChecked(),
                            fieldText(txtpj));
}

std::optional<SurveyedCurve> CoordinateFrame::placedCurve(const CurveInputs& curve, const CurveElements& e) const
{
    // Blank JD or azimuth fields give nothing before anything is read, so an unfinished form
    // raises no message; a bad offset still throws from readSurveyInputs and is caught below.
    for (const QLineEdit* f : {txtxjd, txtyjd, txtfwj})
        if (f->text().trimmed().isEmpty())
            return std::nullopt;
    // Only these two failures become nothing; any other exception passes to the caller.
    try {
        return placeCurve(curve, e, surveyInputs());
    } catch (const common::InputRejected&) {
        return std::nullopt;
    } catch (const common::RunFailure&) {
        return std::nullopt;
    }
}

void CoordinateFrame::stakeCoordinates()
{
    const SurveyInputs in = surveyInputs();
    const CurveInputs curve = window_.curveInputs();
    const CurveElements e = curveElements(curve);
    // The elements are handed over before placeCurve, so the window keeps them even when
    // placeCurve refuses the curve.
    window_.keepElements(e);
    const SurveyedCurve c = placeCurve(curve, e, in);
    CoordinateTable table = coordinateTable(c);
    // Every line and the plan are worked out before the first is written.
    const std::vector<std::string> lines = coordinateReportLines(c, table);
    drawing::Picture plan = surveyPlan(c);
    for (const std::string& line : lines)
        report_.appendLine(line);
    // table_ changes only after every earlier step has succeeded, so a failure leaves the previous
    // table exportable.
    table_ = std::move(table);
    window_.showPlan(std::move(plan));
}

void CoordinateFrame::reverse()
{
    // A refused point must not leave the last point's result beside it.
    txtfk->clear();
    txtfp->clear();
    const SurveyInputs in = surveyInputs();
    const MeasuredPoint p = readMeasuredPoint(fieldText(txtfx), fieldText(txtfy));
    const CurveInputs curve = window_.curveInputs();
    // Unlike the stake command, this does not pass the elements to keepElements.
    const SurveyedCurve c = placeCurve(curve, curveElements(curve), in);
    const auto foot = footOf(c, p);
    // footOf gives nothing when the foot lies outside the range from T before ZH to T after HZ;
    // the fields cleared above stay empty.
    if (!foot)
        throw common::InputRejected("该点的垂足不在曲线及其前后各长T的切线范围内，无法反算！", "");
    const std::string chainage = metresText(foot->K);
    const std::string offset = metresText(foot->offset);
    // The line is built before either field is set, so a chainage too large for chainageText
    // leaves both fields empty.
    const std::string line = reverseReportLine(p, *foot);
    widgets::setFieldText(txtfk, chainage);
    widgets::setFieldText(txtfp, offset);
    report_.appendLine(line);
}

void CoordinateFrame::exportTable()
{
    if (!table_)
        throw common::InputRejected("请先计算逐桩坐标，再导出！", "");
    const auto choice =
        platform_.dialogs.saveFileOfType(this, QStringLiteral("CSV 文件 (*.csv)|*.csv|CASS 坐标 (*.dat)|*.dat"));
    if (!choice)
        return;
    // A name without a suffix gets the chosen type's suffix; a name with some other suffix is
    // kept, and the check below refuses it.
    const QString path = QString::fromStdString(withExportSuffix(choice->path.toStdString(), choice->type));
    const ExportKind kind = exportKind(path.toStdString());
    if (kind == ExportKind::Unknown)
        throw common::InputRejected("请选择CSV文件（*.csv）或CASS坐标文件（*.dat）！", "");
    // csvFile is called with true, the form whose output in the tests begins with the UTF-8
    // byte-order mark.
    const std::string bytes = kind == ExportKind::Csv ? csvFile(*table_, true) : cassFile(*table_);
    // A false return from replaceWhole is raised as InputRejected, so the user is told the write
    // failed.
    if (!platform_.files.replaceWhole(path, QByteArray::fromStdString(bytes)))
        throw common::InputRejected("导出失败：文件未能写入，已有的同名文件保持原样！", "");
}

}  // namespace lismera

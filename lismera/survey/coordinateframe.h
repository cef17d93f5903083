#pragma once
#include <QGroupBox>

#include <functional>
#include <optional>

#include "picture.h"
#include "surveycoordinates.h"

class QLineEdit;
class QRadioButton;

namespace widgets {
class ReportArea;
}
namespace platform {
struct Platform;
}

namespace lismera {

// The frame "坐标计算" of the Lismera window: the intersection point in survey
// coordinates with the back azimuth and the turn, the stakes in coordinates
// with side stakes (cmdzb), the reverse calculation of a measured point
// (cmdfs), and the export of the last coordinate table (cmddc). The curve
// itself comes from the window's curve fields.
class CoordinateFrame : public QGroupBox {
public:
    // What the frame takes from the window.
    struct Window {
        // The curve fields read as the curve elements command reads them.
        std::function<CurveInputs()> curveInputs;
        // Keeps the elements of a curve run for the single-stake command.
        std::function<void(const CurveElements&)> keepElements;
        // Shows the plan of the curve the coordinates command placed.
        std::function<void(drawing::Picture)> showPlan;
        // Runs a command through the program's one failure path.
        std::function<void(const std::function<void()>&)> run;
    };
    CoordinateFrame(QWidget* parent, platform::Platform& platform, widgets::ReportArea& report, Window window);

    // The state at start: fields empty, a right turn, no table to export.
    void clear();
    // Inputs restored from a project file: the table of an earlier run is not
    // theirs, so it cannot be exported.
    void forgetTable() { table_.reset(); }

    // The curve placed in survey coordinates when the fields of JD and the
    // azimuth are filled in and can place it; nothing otherwise (the plan is
    // then drawn in the curve's own coordinates, and nothing is refused).
    std::optional<SurveyedCurve> placedCurve(const CurveInputs& curve, const CurveElements& e) const;

private:
    void stakeCoordinates();  // cmdzb
    void reverse();           // cmdfs
    void exportTable();       // cmddc
    SurveyInputs surveyInputs() const;

    platform::Platform& platform_;
    widgets::ReportArea& report_;
    Window window_;
    QLineEdit *txtxjd, *txtyjd, *txtfwj, *txtpj, *txtfx, *txtfy, *txtfk, *txtfp;
    QRadioButton *optyp, *optzp;
    // The last table the coordinates command wrote, for the export.
    std::optional<CoordinateTable> table_;
};

}  // namespace lismera

#pragma once
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "routegeometry.h"
#include "surveycoordinates.h"
#include "verticalprofile.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace widgets {
class PictureBox;
class ReportArea;
}
namespace platform {
struct Platform;
}

namespace lismera {

// The window "纵断面计算": the grade point table (grdbp: 桩号, 高程, R), the
// stake interval (cbojj) and extra stakes (txtjz), 计算 (cmdjs) writing the
// curve table and the elevation of every stake into the report box (txtbg)
// and drawing the profile (Picture1), 导出 (cmddc) of the elevation table
// (or of the route's stake table with the design elevations), 打印 (cmddy) of
// the report and the drawing, 退出 (cmdtc). When the route has a computed
// stake table, the profile takes the route's stakes.
class frmzdm : public QWidget {
public:
    // The route's stake table of its last good run, or nullptr when the route
    // has none (the profile then stands alone).
    struct RouteResults {
        const route::Route* route = nullptr;
        const CoordinateTable* table = nullptr;
    };
    using RouteStakes = std::function<RouteResults()>;
    frmzdm(QWidget* parent, platform::Platform& platform, RouteStakes routeStakes);

    // The state at start: the table empty, every 20 m, no extra stakes, no
    // result to export.
    void clear();

private:
    void calculate();    // cmdjs
    void exportTable();  // cmddc
    void print();        // cmddy
    std::vector<profile::GradeRowText> tableRows() const;
    void run(const std::function<void()>& command);

    const CoordinateTable* routeTable() const
    {
        const RouteResults r = routeStakes_ ? routeStakes_() : RouteResults();
        return r.route ? r.table : nullptr;
    }

    platform::Platform& platform_;
    RouteStakes routeStakes_;
    QTableWidget* grdbp;
    QComboBox* cbojj;
    QLineEdit* txtjz;
    widgets::ReportArea* txtbg;
    widgets::PictureBox* Picture1;
    // The profile and the elevations of the last run, for the export.
    std::optional<profile::Profile> profile_;
    std::optional<std::vector<profile::Elevation>> elevations_;
};

}  // namespace lismera

#pragma once
#include <QWidget>

#include <functional>
#include <optional>

#include "routegeometry.h"

#include <QPointer>

#include <memory>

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

class frmzdm;

// The route window "路线计算": the table of JDs (BP, JD1…JDn, EP) with their
// radii and transitions, the start chainage, the stake interval, extra stakes
// and the side-stake offset; 计算 writes the 直线、曲线及转角表 and the 逐桩坐标表
// into its report box, 坐标反算 finds a measured point's chainage and offset
// on the whole route, 导出 writes the tables for the field (CSV, CASS .dat,
// .xlsx), and the plan of the route is drawn below the report.
class frmlx : public QWidget {
public:
    frmlx(QWidget* parent, platform::Platform& platform);
    ~frmlx() override;

    // The profile window (cmdzdm): made when asked to (not shown), nullptr
    // when not made yet.
    frmzdm* profileWindow(bool make);
    // A profile window of its own, touching nothing else (for the project file's checks).
    std::unique_ptr<QWidget> probeProfileWindow();

    // The stake table of the last good 计算 (chainage, name, X, Y, azimuth,
    // side stakes), for the other windows of the program; nothing before the
    // first run, after 清空 and after inputs are restored from a project.
    const std::optional<CoordinateTable>& stakeTable() const { return table_; }
    // The route of the last good 计算, with the same lifetime as the table.
    const std::optional<route::Route>& computedRoute() const { return route_; }

    // The route window of the program when it has been opened; nullptr otherwise.
    static frmlx* find();

private:
    void compute();  // cmdjs
    void reverse();  // cmdfs
    void exportTables();  // cmddc
    void print();    // cmddy
    void openProfile();  // cmdzdm
    void save();     // cmdbc
    void clear();    // cmdqk
    void addRow();
    void insertRow();
    void deleteRow();
    void paste();
    std::vector<std::vector<std::string>> cells() const;
    void forgetResults();
    void runCommand(const std::function<void()>& command);

    platform::Platform& platform_;
    QTableWidget* grdjd;
    QLineEdit *txtqd, *txtjz, *txtpj, *txtfx, *txtfy, *txtfk, *txtfp;
    QComboBox* cbojj;
    widgets::ReportArea* txtbg;
    widgets::PictureBox* Picture1;  // the plan of the last route
    std::optional<route::Route> route_;
    std::optional<CoordinateTable> table_;
    QString reportFile_;
    // Not a child of this window, whose controls would otherwise be confused
    // with the profile's own of the same names; deleted with this window.
    QPointer<frmzdm> profile_;
};

}  // namespace lismera

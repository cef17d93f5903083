#pragma once
#include <QWidget>

#include <optional>
#include <vector>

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
// and drawing the profile (Picture1), 导出 (cmddc) of the elevation table,
// 打印 (cmddy) of the report and the drawing, 退出 (cmdtc).
class frmzdm : public QWidget {
public:
    frmzdm(QWidget* parent, platform::Platform& platform);

    // The state at start: the table empty, every 20 m, no extra stakes, no
    // result to export.
    void clear();

private:
    void calculate();    // cmdjs
    void exportTable();  // cmddc
    void print();        // cmddy
    std::vector<profile::GradeRowText> tableRows() const;
    void run(const std::function<void()>& command);

    platform::Platform& platform_;
    QTableWidget* grdbp;
    QComboBox* cbojj;
    QLineEdit* txtjz;
    widgets::ReportArea* txtbg;
    widgets::PictureBox* Picture1;
    // The elevations of the last run, for the export.
    std::optional<std::vector<profile::Elevation>> elevations_;
};

}  // namespace lismera

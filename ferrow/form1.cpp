/*
 * Builds the Form1 window in code: three input frames feed three buttons, and each button runs one
 * StripFooting calculation and shows its result in a green label. The calculations share footing_,
 * so a steel-area click uses what the last good width or depth click kept. A project restore
 * resets footing_ and clears the labels. Every click goes through runCommand, which turns any
 * failure into the one warning message. F5 runs the calculation of the frame that holds the focus,
 * and the project buttons stand under the results.
 */
#include "form1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fieldnumber.h"
#include "desktopconventions.h"
#include "forms.h"
#include "projectfile.h"
#include "platform.h"

namespace ferrow {

namespace {

// fy's current text goes through fieldNumber as a number, while fc's text is matched as a grade
// name.
double choiceValue(const QComboBox* box) { return common::fieldNumber(box->currentText().toStdString()); }

}  // namespace

Form1::Form1(platform::Platform& platform)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      platform_(platform)
{
    widgets::window(this, "Form1", QStringLiteral("Ferrix"));

    // Labels without a name of their own are numbered in the order they stand.
    int labels = 0;
    auto nextLabel = [&](QWidget* parent, const QString& text) {
        // Names run Label1, Label2 and so on in creation order across the whole window, captions
        // and units alike, so moving a nextLabel call renumbers every later label.
        const QByteArray name = "Label" + QByteArray::number(++labels);
        return widgets::label(parent, name.constData(), text);
    };
    // One input row of a frame: label, field, unit.
    auto row = [&](QGroupBox* frame, QGridLayout* grid, QWidget* input, const char16_t* caption,
                   const char16_t* unit) {
        const int r = grid->rowCount();
        grid->addWidget(nextLabel(frame, QString::fromUtf16(caption)), r, 0, Qt::AlignRight);
        input->setFixedWidth(60);
        grid->addWidget(input, r, 1);
        // An empty unit adds no label and spends no label number; fc's row is the one that has
        // none.
        if (*unit)
            grid->addWidget(nextLabel(frame, QString::fromUtf16(unit)), r, 2);
    };

    QGroupBox* widthFrame = widgets::frame(this, "Frame1", QStringLiteral("基础宽度B计算"));
    auto* widthGrid = new QGridLayout(widthFrame);
    row(widthFrame, widthGrid, F = widgets::field(widthFrame, "F"), u"荷载设计值", u"(Kn/m)");
    row(widthFrame, widthGrid, R = widgets::field(widthFrame, "R"), u"地基承载力设计值", u"(Kpa)");
    row(widthFrame, widthGrid, MS = widgets::field(widthFrame, "MS"), u"基础埋深", u"(m)");
    row(widthFrame, widthGrid, TRZ = widgets::field(widthFrame, "TRZ"), u"土容重", u"(Kn/m3)");

    QGroupBox* depthFrame = widgets::frame(this, "Frame2", QStringLiteral("基础有效高度ho计算"));
    auto* depthGrid = new QGridLayout(depthFrame);
    row(depthFrame, depthGrid, a = widgets::field(depthFrame, "a"), u"基础墙厚度", u"(m)");
    row(depthFrame, depthGrid, b = widgets::field(depthFrame, "b"), u"基础底面宽度", u"(m)");
    fc = widgets::choiceList(depthFrame, "fc", {QStringLiteral("C15"), QStringLiteral("C20"), QStringLiteral("C25"),
                                                QStringLiteral("C30")});
    // The list starts at C20 by text; fy below likewise starts at 310.
    fc->setEditText(QStringLiteral("C20"));
    row(depthFrame, depthGrid, fc, u"基础砼强度", u"");

    QGroupBox* steelFrame = widgets::frame(this, "Frame3", QStringLiteral("基础底板配筋计算"));
    auto* steelGrid = new QGridLayout(steelFrame);
    row(steelFrame, steelGrid, h0 = widgets::field(steelFrame, "h0"), u"有效高度ho", u"(mm)");
    fy = widgets::choiceList(steelFrame, "fy", {QStringLiteral("210"), QStringLiteral("310")});
    fy->setEditText(QStringLiteral("310"));
    row(steelFrame, steelGrid, fy, u"钢筋强度设计值", u"(Kn/m2)");

    auto* results = new QGridLayout;
    results->addWidget(nextLabel(this, QStringLiteral("版本：2000.01")), 0, 0, 1, 3, Qt::AlignCenter);
    auto result = [&](const char* buttonName, const char16_t* caption, const char* labelName,
                      void (Form1::*command)()) {
        const int r = results->rowCount();
        QPushButton* button = widgets::button(this, buttonName, QString::fromUtf16(caption));
        // The pointer to member lets one lambda call whichever calculation its button names.
        connect(button, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
        results->addWidget(button, r, 0);
        QLabel* shown = widgets::label(this, labelName, QString());
        shown->setAlignment(Qt::AlignCenter);
        shown->setFrameShape(QFrame::Box);
        shown->setAutoFillBackground(true);
        QPalette green = shown->palette();
        green.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
        shown->setPalette(green);
        shown->setMinimumWidth(64);
        results->addWidget(shown, r, 1);
        return shown;
    };
    B0 = result("Cmdjckd", u"基础宽度", "B0", &Form1::footingWidth);
    // Row 0 holds the version label, so the result lambda puts B0, h00 and as0 in rows 1–3, and
    // each unit is placed in column 2 of that row.
    results->addWidget(nextLabel(this, QStringLiteral("(m)")), 1, 2);
    h00 = result("Cmdyxgd", u"有效高度", "h00", &Form1::effectiveDepth);
    results->addWidget(nextLabel(this, QStringLiteral("(mm)")), 2, 2);
    as0 = result("cmdgjmj", u"钢筋面积", "as0", &Form1::steelArea);
    auto* areaUnit = new QVBoxLayout;
    areaUnit->setSpacing(0);
    // The area unit is split over two labels stacked with no spacing.
    areaUnit->addWidget(nextLabel(this, QStringLiteral("(mm2")));
    areaUnit->addWidget(nextLabel(this, QStringLiteral("/m)")));
    results->addLayout(areaUnit, 3, 2);
    const platform::ProjectButtons project = platform::addProjectButtons(this, projects_);
    // The project buttons take rows 5–8, and row 4 stays empty; its stretch below takes the spare
    // height and pushes these buttons down.
    results->addWidget(project.save, 5, 0);
    results->addWidget(project.saveAs, 6, 0);
    results->addWidget(project.open, 7, 0);
    results->addWidget(project.recover, 8, 0);
    // F5 runs the step whose inputs hold the focus.
    widgets::runOnF5(findChild<QPushButton*>(QStringLiteral("Cmdjckd")), widthFrame);
    widgets::runOnF5(findChild<QPushButton*>(QStringLiteral("Cmdyxgd")), depthFrame);
    widgets::runOnF5(findChild<QPushButton*>(QStringLiteral("cmdgjmj")), steelFrame);
    results->setRowStretch(4, 1);
    // Inputs restored from a project file: nothing an earlier click found or
    // kept may stand beside them.
    project::onRestore(this, [this] {
        // After a restore, footing_ holds zeros again until a width or depth click sets its
        // values.
        footing_ = StripFooting{};
        for (QLabel* shown : {B0, h00, as0})
            shown->clear();
    });

    auto* inputs = new QVBoxLayout;
    for (QGroupBox* frame : {widthFrame, depthFrame, steelFrame})
        inputs->addWidget(frame);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(results);
    // The window is fixed to its layout's size hint, in line with the fixed-size window flags.
    setFixedSize(sizeHint());
}

void Form1::runCommand(const std::function<void()>& command)
{
    // The program knows one message: a number it cannot work with, however
    // the run found out, is "数据有误".
    widgets::runGuarded(platform_, this, QStringLiteral("数据有误"), QStringLiteral("提示"), platform::Icon::Warning,
                        command);
}

void Form1::footingWidth()
{
    // The fields are read inside the guarded run, so a field value that is refused reaches the
    // same warning as a refused calculation.
    runCommand([this] {
        const double B = footing_.width(widgets::fieldValue(F), widgets::fieldValue(R), widgets::fieldValue(MS),
                                        widgets::fieldValue(TRZ));
        // The label changes only after width returns, so a refused click leaves the last result
        // shown.
        B0->setText(widgets::qs(resultText(B)));
    });
}

void Form1::effectiveDepth()
{
    runCommand([this] {
        const double depth = footing_.effectiveDepth(widgets::fieldValue(F), widgets::fieldValue(a),
                                                     widgets::fieldValue(b), fc->currentText().toStdString());
        // depthText shows 175 for any depth below 175 mm, while footing_ keeps the b and k of this
        // click either way.
        h00->setText(widgets::qs(depthText(depth)));
    });
}

void Form1::steelArea()
{
    runCommand([this] {
        // h0 comes from its own field and not from the h00 label, so the depth shown need not be
        // the depth used.
        const double As = footing_.steelArea(widgets::fieldValue(h0), choiceValue(fy));
        as0->setText(widgets::qs(resultText(As)));
    });
}

}  // namespace ferrow

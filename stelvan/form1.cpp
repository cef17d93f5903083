/*
 * Builds the Stelvan window and runs the construction-stage stress check from it. The constructor
 * lays out the input grid, the result grid and the buttons. The two option handlers switch the
 * height and width captions and show the flange fields only for a T. cmdrun_Click reads every
 * control, looks up the allowables from the two grade texts, passes them with the inputs to
 * constructionStress, and writes the three stresses and the verdict, all inside
 * widgets::runGuarded, which is given the input message and its title.
 */
#include "form1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "constructionstress.h"
#include "forms.h"
#include "materialgrades.h"
#include "numbertext.h"
#include "platform.h"

namespace stelvan {

namespace {

}  // namespace

// The window has no parent and the Qt::Window flag, so it stands as a top-level window; platform_
// is kept for the guarded run.
Form1::Form1(platform::Platform& platform) : QWidget(nullptr, Qt::Window), platform_(platform)
{
    widgets::window(this, "Form1", QStringLiteral("Stelvor"));

    QGroupBox* data = widgets::frame(this, "Frame1", QStringLiteral("计算数据"));
    auto* grid = new QGridLayout(data);
    // The two option buttons share the frame, so the user can select only one of them; if neither
    // is selected, the run passes Member::None and is refused.
    optjx = widgets::optionButton(data, "optjx", QStringLiteral("矩形构件"));
    opttx = widgets::optionButton(data, "opttx", QStringLiteral("T型构件"));
    grid->addWidget(optjx, 0, 1);
    grid->addWidget(opttx, 0, 3);
    widgets::onSelected(optjx, this, [this] { optjx_Click(); });
    widgets::onSelected(opttx, this, [this] { opttx_Click(); });

    // Two columns of label and input; labels the window never changes are
    // numbered in the order they stand.
    int labels = 2;
    auto place = [&](int r, int column, QLabel* label, QWidget* input) {
        grid->addWidget(label, r, 2 * column, Qt::AlignRight);
        input->setFixedWidth(90);
        grid->addWidget(input, r, 2 * column + 1);
    };
    // labels starts at 2 because Label1 and Label2 are named directly below, so the first numbered
    // caption (txtagl) is Label3. The seven row fields take Label3 to Label9, and result, which
    // shares the counter, goes on with Label10 to Label13.
    auto numbered = [&](const char16_t* caption) {
        const QByteArray name = "Label" + QByteArray::number(++labels);
        return widgets::label(data, name.constData(), QString::fromUtf16(caption));
    };
    // One field in one grid cell pair, with its numbered caption to the left, right-aligned, and
    // the field 90 pixels wide.
    auto row = [&](int r, int column, const char* name, const char16_t* caption) {
        QLineEdit* f = widgets::field(data, name);
        place(r, column, numbered(caption), f);
        return f;
    };
    // The concrete choices come from the construction-stage list, so "60号", which has no
    // construction-stage values, cannot be chosen here.
    cbohnt = widgets::choiceList(data, "cbohnt", widgets::qsList(rcdesign::constructionStageConcreteGrades()));
    place(1, 0, widgets::label(data, "Label1", QStringLiteral("混凝土标号")), cbohnt);
    cbogj = widgets::choiceList(data, "cbogj", widgets::qsList(rcdesign::kSteelGrades));
    place(1, 1, widgets::label(data, "Label2", QStringLiteral("钢筋等级")), cbogj);
    txtagl = row(2, 0, "txtagl", u"受拉钢筋面积(cm2)");
    txtagy = row(2, 1, "txtagy", u"受压钢筋面积(cm2)");
    txtbcl = row(3, 0, "txtbcl", u"受拉保护层厚(cm)");
    txtbcy = row(3, 1, "txtbcy", u"受压保护层厚(cm)");
    // The height and width captions are kept as members and not numbered, because the option
    // handlers retitle them for a T.
    lblh = widgets::label(data, "lblh", QStringLiteral("构件高度(m)"));
    place(4, 0, lblh, txth = widgets::field(data, "txth"));
    lblb = widgets::label(data, "lblb", QStringLiteral("构件宽度(m)"));
    place(4, 1, lblb, txtb = widgets::field(data, "txtb"));
    // The flange fields are read on every run; only a T uses them.
    txthi = row(5, 0, "txthi", u"翼缘高度(m)");
    txtbi = row(5, 1, "txtbi", u"翼缘宽度(m)");
    txtmj = row(6, 0, "txtmj", u"最大弯距(KN.m)");

    QGroupBox* results = widgets::frame(this, "Frame2", QStringLiteral("计算结果"));
    auto* resultGrid = new QGridLayout(results);
    // Each call appends a caption and a read-only result field in the next row of the result grid,
    // so the call order below sets the order on screen.
    auto result = [&](const char* name, const char16_t* caption) {
        const int r = resultGrid->rowCount();
        const QByteArray labelName = "Label" + QByteArray::number(++labels);
        resultGrid->addWidget(widgets::label(results, labelName.constData(), QString::fromUtf16(caption)), r, 0,
                              Qt::AlignRight);
        QLineEdit* f = widgets::resultField(results, name);
        f->setFixedWidth(110);
        resultGrid->addWidget(f, r, 1);
        return f;
    };
    txtysh = result("txtysh", u"混凝土应力");
    txtysgl = result("txtysgl", u"受拉钢筋应力");
    txtysgy = result("txtysgy", u"受压钢筋应力");
    txtjg = result("txtjg", u"计算结果");

    QPushButton* cmdrun = widgets::button(this, "cmdrun", QStringLiteral("运  行"));
    connect(cmdrun, &QPushButton::clicked, this, [this] { cmdrun_Click(); });
    QPushButton* cmdexit = widgets::button(this, "cmdexit", QStringLiteral("退  出"));
    // Exit goes through the project commands rather than closing the widget directly.
    connect(cmdexit, &QPushButton::clicked, this, [this] { projects_.quit(); });

    auto* right = new QVBoxLayout;
    right->addWidget(results);
    right->addStretch();
    right->addWidget(cmdrun);
    // The project buttons sit between run and exit in the right-hand column.
    const platform::ProjectButtons project = platform::addProjectButtons(this, projects_);
    right->addWidget(project.save);
    right->addWidget(project.saveAs);
    right->addWidget(project.open);
    right->addWidget(project.recover);
    right->addWidget(cmdexit);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(data);
    layout->addLayout(right);
}

// For a rectangle, the height and width captions revert and both flange inputs are hidden; their
// values are still read by the run but ignored for a rectangle.
void Form1::optjx_Click()
{
    lblh->setText(QStringLiteral("构件高度(m)"));
    lblb->setText(QStringLiteral("构件宽度(m)"));
    txthi->hide();
    txtbi->hide();
}

// For a T, the height and width captions name the web, and the flange thickness and width inputs
// are shown.
void Form1::opttx_Click()
{
    lblh->setText(QStringLiteral("梁肋高度(m)"));
    lblb->setText(QStringLiteral("梁肋宽度(m)"));
    txthi->show();
    txtbi->show();
}

// Every field is read whichever member type is chosen. constructionStress ignores the compression
// steel fields for a T and the flange fields for a rectangle, and it rejects inputs such as no
// member type or no tension steel.
void Form1::cmdrun_Click()
{
    widgets::runGuarded(platform_, this, widgets::qs(kCheckInputs), widgets::qs(kCheckInputsTitle), [this] {
        // The grade texts are passed as UTF-8; a text that names no grade gives zero allowables
        // and a zero modular ratio.
        const Allowables allowed =
            allowables(cbohnt->currentText().toStdString(), cbogj->currentText().toStdString());
        StressInput in;
        in.member = optjx->isChecked() ? Member::Rectangle : opttx->isChecked() ? Member::T : Member::None;
        in.h = widgets::fieldValue(txth);
        in.b = widgets::fieldValue(txtb);
        in.hi = widgets::fieldValue(txthi);
        in.bi = widgets::fieldValue(txtbi);
        in.Ag = widgets::fieldValue(txtagl);
        in.AgPrime = widgets::fieldValue(txtagy);
        in.a = widgets::fieldValue(txtbcl);
        in.aPrime = widgets::fieldValue(txtbcy);
        in.M = widgets::fieldValue(txtmj);
        const Stresses s = constructionStress(allowed, in);
        // A T leaves σg′ at 0, so the compression steel result then shows 0.
        widgets::setFieldText(txtysh, common::numberText(s.sigmaH));
        widgets::setFieldText(txtysgl, common::numberText(s.sigmaG));
        widgets::setFieldText(txtysgy, common::numberText(s.sigmaGPrime));
        widgets::setFieldText(txtjg, verdictText(s.passed));
    });
}

}  // namespace stelvan

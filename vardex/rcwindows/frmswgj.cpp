/*
 * Collects the inputs for a flexural design or strength check of a reinforced concrete member and
 * hands them to runFlexuralMember, which writes to the workspace report. The constructor builds
 * three grade lists, the section-kind and calculation-mode option groups, and the thirteen
 * numbered fields from two row tables. It stores each field and its label in Text and Label by
 * field number. Choosing a section kind shows or hides the flange fields and, for a rectangle or
 * T, copies dimensions from controls of the section properties window frmjmtx. Choosing the mode
 * shows or hides the tension bar fields. yunx reads every control into a FlexuralForm inside
 * runGuarded, and qk returns the window to its starting values.
 */
#include "frmswgj.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

#include "fieldnumber.h"
#include "flexuralmemberrun.h"
#include "forms.h"
#include "materialgrades.h"
#include "numbertext.h"
#include "platform.h"
#include "windowregistry.h"

namespace vardex {

namespace {

// chooseT and yunx both pass this message and title to runGuarded.
const QString kFailure = QStringLiteral("发生错误，请重新输入数据！");
const QString kFailureTitle = QStringLiteral("出错啦");
constexpr const char16_t* kSectionWidth = u"截面宽度(m)B＝";
constexpr const char16_t* kWebWidth = u"腹板宽度(m)B＝";

// The order of rows in a table is their order on screen, while the number fixes the object names
// and the slot in Text and Label.
struct FieldRow {
    int number;  // TextN, labelled by Label(N + 3)
    const char16_t* label;
};

const FieldRow kSectionFields[] = {
    {1, u"上翼缘宽度(m)B1＝"}, {2, u"上翼缘高度(m)H1＝"}, {3, u"下翼缘宽度(m)B2＝"},
    {4, u"下翼缘高度(m)H2＝"}, {5, kSectionWidth},       {6, u"截面高度(m)H＝"},
};
// Each bar count sits beside its diameter, so the screen order 7, 12, 8, 9, 13, 10, 11 differs
// from the numbering, and since yunx reads by number, reordering rows changes only the layout.
// Together with kSectionFields, every number from 1 to 13 appears exactly once, which fills every
// slot of Text before qk clears them all.
const FieldRow kOtherFields[] = {
    {7, u"受拉钢筋直径(mm)＝"},  {12, u"受拉钢筋根数(根)＝"}, {8, u"受拉钢筋保护层(m)＝"},
    {9, u"受压钢筋直径(mm)＝"},  {13, u"受压钢筋根数(根)＝"}, {10, u"受压钢筋保护层(m)＝"},
    {11, u"计算弯距(KN.m)＝"},
};

}  // namespace

frmswgj::frmswgj(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmswgj", QStringLiteral("Benmor"));
    QMenu* wenj = widgets::menu(this, "wenj", QStringLiteral("文件(&F)"));
    connect(widgets::menuItem(wenj, "tchu", QStringLiteral("退出")), &QAction::triggered, this, &QWidget::close);
    QMenu* gongc = widgets::menu(this, "gongc", QStringLiteral("工程(&P)"));
    connect(widgets::menuItem(gongc, "yunx", QStringLiteral("运行")), &QAction::triggered, this, [this] { yunx(); });
    QMenu* qingk = widgets::menu(this, "qingk", QStringLiteral("清空(&C)"));
    connect(widgets::menuItem(qingk, "qk", QStringLiteral("清空文件")), &QAction::triggered, this, [this] { qk(); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outerLayout = new QVBoxLayout(central);
    QGroupBox* input = widgets::frame(central, "Frame1", QStringLiteral("数据输入"));
    outerLayout->addWidget(input);
    auto* columns = new QGridLayout(input);

    QGroupBox* materials = widgets::frame(input, "Frame2", QStringLiteral("材料要求"));
    auto* materialGrid = new QGridLayout(materials);
    // Adds a right-aligned label and a drop-down list on the given row of the materials grid and
    // returns the list, which the caller keeps in Combo1, Combo2 or Combo3.
    auto addGrade = [&](int row, const char* labelName, const char16_t* caption, const char* name,
                        const QStringList& items) {
        materialGrid->addWidget(widgets::label(materials, labelName, QString::fromUtf16(caption)), row, 0,
                                Qt::AlignRight);
        QComboBox* box = widgets::dropDownList(materials, name, items);
        box->setMinimumWidth(90);
        materialGrid->addWidget(box, row, 1);
        return box;
    };
    const QStringList concrete = widgets::qsList(rcdesign::kConcreteGrades);
    const QStringList steel = widgets::qsList(rcdesign::kSteelGrades);
    Combo1 = addGrade(0, "Label1", u"混凝土标号", "Combo1", concrete);
    Combo2 = addGrade(1, "Label2", u"受拉钢筋", "Combo2", steel);
    Combo3 = addGrade(2, "Label3", u"受压钢筋", "Combo3", steel);
    // Picking a tension steel grade gives the compression steel the same grade.
    connect(Combo2, &QComboBox::activated, this, [this] {
        // QComboBox::activated fires only when the user picks an item, so the choose calls at the
        // end of the constructor and in qk copy nothing and set Combo3 themselves. The grade is
        // copied only when its text matches an entry of kSteelGrades.
        const std::string grade = widgets::listText(Combo2);
        for (std::string_view steelGrade : rcdesign::kSteelGrades)
            if (grade == steelGrade)
                widgets::choose(Combo3, Combo2->currentText());
    });

    QGroupBox* kinds = widgets::frame(input, "Frame3", QStringLiteral("截面选择"));
    auto* kindColumn = new QVBoxLayout(kinds);
    Option1 = widgets::optionButton(kinds, "Option1", QStringLiteral("矩形截面"));
    Option2 = widgets::optionButton(kinds, "Option2", QStringLiteral("T形截面"));
    Option2->setToolTip(QStringLiteral("包括空心板"));
    Option3 = widgets::optionButton(kinds, "Option3", QStringLiteral("工形截面"));
    QGroupBox* modes = widgets::frame(input, "Frame4", QStringLiteral("计算内容"));
    auto* modeColumn = new QVBoxLayout(modes);
    Option4 = widgets::optionButton(modes, "Option4", QStringLiteral("配筋计算"));
    Option5 = widgets::optionButton(modes, "Option5", QStringLiteral("强度复核"));
    // Handlers run only when the selection really changes, whoever selects.
    const std::pair<QRadioButton*, void (frmswgj::*)()> handlers[] = {
        {Option1, &frmswgj::chooseRectangle}, {Option2, &frmswgj::chooseT}, {Option3, &frmswgj::chooseI}};
    // Each kind option goes into the kinds column and calls its member handler through the
    // pointer-to-member from the table.
    for (const auto& [option, handler] : handlers) {
        kindColumn->addWidget(option);
        widgets::onSelected(option, this, [this, handler] { (this->*handler)(); });
    }
    modeColumn->addWidget(Option4);
    modeColumn->addWidget(Option5);
    // Design mode hides the tension bar diameter and count (fields 7 and 12); the strength check
    // shows them.
    widgets::onSelected(Option4, this, [this] { showTensionBars(false); });
    widgets::onSelected(Option5, this, [this] { showTensionBars(true); });

    // Builds one titled frame from a row table, one label and field per row, and returns it for
    // the caller to place.
    auto fieldFrame = [this, input](const char* name, const char16_t* caption, const auto& rows) {
        QGroupBox* frame = widgets::frame(input, name, QString::fromUtf16(caption));
        auto* grid = new QGridLayout(frame);
        int r = 0;
        for (const FieldRow& row : rows) {
            // Row 12, for example, gives the field the object name Text12 and its label Label15.
            const QByteArray fieldName = "Text" + QByteArray::number(row.number);
            const QByteArray labelName = "Label" + QByteArray::number(row.number + 3);
            QLabel* l = widgets::label(frame, labelName.constData(), QString::fromUtf16(row.label));
            QLineEdit* f = widgets::field(frame, fieldName.constData());
            f->setFixedWidth(110);
            // Hidden rows keep their place, so the frame does not jump.
            for (QWidget* w : {static_cast<QWidget*>(l), static_cast<QWidget*>(f)}) {
                QSizePolicy policy = w->sizePolicy();
                policy.setRetainSizeWhenHidden(true);
                w->setSizePolicy(policy);
            }
            grid->addWidget(l, r, 0, Qt::AlignRight);
            grid->addWidget(f, r++, 1);
            // The slot is number − 1, so Text12 lands in Text[11], the index that text(12) and
            // labelOf(12) read.
            Text[static_cast<std::size_t>(row.number - 1)] = f;
            Label[static_cast<std::size_t>(row.number - 1)] = l;
        }
        return frame;
    };
    columns->addWidget(materials, 0, 0);
    columns->addWidget(kinds, 0, 1);
    columns->addWidget(modes, 0, 2);
    columns->addWidget(fieldFrame("Frame5", u"截面尺寸", kSectionFields), 1, 0, 1, 2);
    columns->addWidget(fieldFrame("Frame6", u"其他数据", kOtherFields), 1, 2);

    // Fresh window: empty fields, the usual grades, design of a rectangle
    // taken from the section properties, the moment from the load combinations.
    widgets::choose(Combo1, QStringLiteral("25号"));
    widgets::choose(Combo2, QStringLiteral("Ⅱ级"));
    widgets::choose(Combo3, QStringLiteral("Ⅱ级"));
    // These come after every onSelected hookup, so checking Option4 hides fields 7 and 12, and
    // checking Option1 runs chooseRectangle, filling fields 5 and 6 from frmjmtx.
    Option4->setChecked(true);
    Option1->setChecked(true);
    // Field 11, the design moment, starts with the text of control Text9 of frmhzzh; qk does not
    // refill it.
    text(11)->setText(workspace_.windows.controlText(QStringLiteral("frmhzzh"), QStringLiteral("Text9")));
}

QString frmswgj::sectionText(const char* control) const
{
    // Looks the control up by window name and control name through the workspace window registry
    // and returns its text.
    return workspace_.windows.controlText(QStringLiteral("frmjmtx"), QString::fromLatin1(control));
}

void frmswgj::showFlangeFields(bool upper, bool lower, const char16_t* widthCaption)
{
    // Fields 1 and 2 are the upper flange rows and 3 and 4 the lower ones; because every row keeps
    // its size when hidden, toggling them leaves the other rows where they are.
    for (int n : {1, 2}) {
        text(n)->setVisible(upper);
        labelOf(n)->setVisible(upper);
    }
    for (int n : {3, 4}) {
        text(n)->setVisible(lower);
        labelOf(n)->setVisible(lower);
    }
    labelOf(5)->setText(QString::fromUtf16(widthCaption));
}

// The hidden flange fields keep their texts; a rectangle's run still reads them.
void frmswgj::chooseRectangle()
{
    showFlangeFields(false, false, kSectionWidth);
    // Section window control Text3 becomes the width and Text5 the height.
    text(5)->setText(sectionText("Text3"));
    text(6)->setText(sectionText("Text5"));
}

// A T beam from the section properties: flange BS × HS, web B11, height HS + HF;
// a hollow slab as a T: its width as flange, its width less the voids as web.
void frmswgj::chooseT()
{
    showFlangeFields(true, false, kWebWidth);
    // Number texts of numbers typed there; an overflow there ends the copy with
    // the failure message.
    widgets::runGuarded(workspace_.platform, this, kFailure, kFailureTitle, [this] {
        const auto number = [this](const char* control) {
            return common::fieldNumber(sectionText(control).toStdString());
        };
        text(1)->setText(sectionText("Text1"));
        text(2)->setText(sectionText("Text2"));
        text(5)->setText(sectionText("Text3"));
        // The height is Text2 plus Text5, for example 0.12 + 0.68 = 0.8, written from the computed
        // number rather than copied as text.
        widgets::setFieldText(text(6), common::numberText(number("Text2") + number("Text5")));
        // When Option2 of frmjmtx is checked, the T values just written are replaced by the hollow
        // slab's: flange width Text10, no flange height, web Text10 − Text15 × Text12 (for example
        // 1.0 − 0.3 × 2 = 0.4), and height Text11.
        if (workspace_.windows.isChecked(QStringLiteral("frmjmtx"), QStringLiteral("Option2"))) {
            text(1)->setText(sectionText("Text10"));
            text(2)->clear();
            widgets::setFieldText(text(5),
                                  common::numberText(number("Text10") - number("Text15") * number("Text12")));
            text(6)->setText(sectionText("Text11"));
        }
    });
}

void frmswgj::chooseI() { showFlangeFields(true, true, kWebWidth); }

void frmswgj::showTensionBars(bool shown)
{
    for (int n : {7, 12}) {
        text(n)->setVisible(shown);
        labelOf(n)->setVisible(shown);
    }
}

void frmswgj::qk()
{
    // The constructor fills every slot of Text, so no pointer here is null.
    for (QLineEdit* f : Text)
        f->clear();
    widgets::choose(Combo1, QStringLiteral("25号"));
    widgets::choose(Combo2, QStringLiteral("Ⅱ级"));
    widgets::choose(Combo3, QStringLiteral("Ⅱ级"));
    // Checking Option1 runs chooseRectangle only if another kind was selected, and then fields 5
    // and 6 are refilled after the clearing above; otherwise they stay empty.
    Option4->setChecked(true);
    Option1->setChecked(true);
}

void frmswgj::yunx()
{
    // All reading and the run itself happen inside runGuarded with the failure message.
    widgets::runGuarded(workspace_.platform, this, kFailure, kFailureTitle, [this] {
        rcwindows::FlexuralForm form;
        form.Combo1 = widgets::listText(Combo1);
        form.Combo2 = widgets::listText(Combo2);
        form.Combo3 = widgets::listText(Combo3);
        // Fields are read by number from 1 to 13, hidden ones included.
        for (int n = 1; n <= 13; ++n)
            form.Text[static_cast<std::size_t>(n - 1)] = widgets::fieldText(text(n));
        // The caption of field 5 tells the run whether that width is the section width or the web
        // width.
        form.Label8 = labelOf(5)->text().toStdString();
        // Option2 is tested before Option3, and with neither checked the section is a rectangle.
        form.kind = Option2->isChecked()   ? rcdesign::SectionKind::T
                    : Option3->isChecked() ? rcdesign::SectionKind::I
                                           : rcdesign::SectionKind::Rectangle;
        form.design = Option4->isChecked();
        // runFlexuralMember gets the form, the report and a callback that shows the
        // over-reinforced notice whenever the run calls it.
        rcwindows::runFlexuralMember(form, workspace_.report, [this] {
            workspace_.platform.messages.show(this, QString::fromUtf8(rcdesign::kOverReinforced),
                                              QString::fromUtf8(rcdesign::kSectionMessageTitle),
                                              platform::Icon::Information, platform::Buttons::Ok);
        });
        workspace_.platform.messages.show(this, QStringLiteral("本程序已计算完成，谢谢！"), QStringLiteral("完成啦"),
                                          platform::Icon::Information, platform::Buttons::Ok);
        // The completion notice and the hiding come only after runFlexuralMember returns.
        hide();
    });
}

}  // namespace vardex

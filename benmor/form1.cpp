#include "form1.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

#include "fixedpitchfont.h"
#include "forms.h"
#include "materialgrades.h"
#include "platform.h"
#include "resultlist.h"
#include "runfailure.h"

namespace benmor {

namespace {

// The list box as the place the run adds its items to, one at a time.
//
// The list view lays out every item again after each insertion. Asking each
// item for its size there makes every run cost as much as the whole list
// holds (2,000 runs without clearing took minutes, and measured sizes still
// made a run on a long list cost about 1.5 times one on an empty list). The
// list therefore has uniform item sizes (List1 below): the view asks the last
// item only. Each item is measured once, when it is added, and is given the
// size of the largest item so far (the previous item holds it), so that the
// last item's size is the widest text's width, the horizontal extent the list
// had with sizes of their own, and the tallest line's height, which is every
// line's in the list's fixed-pitch font.
class ListItems : public common::ReportSink {
public:
    explicit ListItems(QListWidget* list) : list_(list) {}
    void appendLine(std::string_view text) override
    {
        auto* item = new QListWidgetItem(widgets::qs(text), list_);
        QSize size = list_->sizeHintForIndex(list_->indexFromItem(item));
        if (const int count = list_->count(); count > 1)
            size = size.expandedTo(list_->item(count - 2)->sizeHint());
        item->setSizeHint(size);
    }

private:
    QListWidget* list_;
};

const QString kConcreteDefault = QStringLiteral("25号");
const QString kSteelDefault = QStringLiteral("Ⅱ级");

}  // namespace

Form1::Form1(platform::Platform& platform) : platform_(platform)
{
    widgets::window(this, "Form1", QStringLiteral("Benmor"));
    QMenu* file = widgets::menu(this, "wenj", QStringLiteral("文件(&F)"));
    platform::addProjectItems(file, projects_);
    connect(widgets::menuItem(file, "tchu", QStringLiteral("退出")), &QAction::triggered, this,
            [this] { projects_.quit(); });
    QMenu* project = widgets::menu(this, "gongc", QStringLiteral("工程(&P)"));
    connect(widgets::menuItem(project, "yunx", QStringLiteral("运行")), &QAction::triggered, this,
            [this] { yunx_Click(); });
    QMenu* clear = widgets::menu(this, "qingk", QStringLiteral("清空(&C)"));
    connect(widgets::menuItem(clear, "qk", QStringLiteral("清空文件")), &QAction::triggered, this,
            [this] { qk_Click(); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    QGroupBox* input = widgets::frame(central, "Frame1", QStringLiteral("数据输入"));
    outer->addWidget(input);
    auto* inputLayout = new QHBoxLayout(input);

    // Materials, section kind and mode, one above the other.
    auto* choices = new QVBoxLayout;
    inputLayout->addLayout(choices);
    QGroupBox* materials = widgets::frame(input, "Frame2", QStringLiteral("材料要求"));
    auto* materialGrid = new QGridLayout(materials);
    auto grade = [&](int r, const char* labelName, const char16_t* caption, const char* name, const QStringList& items) {
        materialGrid->addWidget(widgets::label(materials, labelName, QString::fromUtf16(caption)), r, 0);
        QComboBox* box = widgets::choiceList(materials, name, items);
        box->setFixedWidth(80);
        materialGrid->addWidget(box, r, 1);
        return box;
    };
    Combo1 = grade(0, "Label1", u"混凝土标号", "Combo1", widgets::qsList(rcdesign::kConcreteGrades));
    Combo2 = grade(1, "Label2", u"受拉钢筋", "Combo2", widgets::qsList(rcdesign::kSteelGrades));
    Combo3 = grade(2, "Label3", u"受压钢筋", "Combo3", widgets::qsList(rcdesign::kSteelGrades));
    choices->addWidget(materials);

    QGroupBox* kind = widgets::frame(input, "Frame3", QStringLiteral("截面选择"));
    auto* kindLayout = new QVBoxLayout(kind);
    Option1 = widgets::optionButton(kind, "Option1", QStringLiteral("矩形截面"));
    Option2 = widgets::optionButton(kind, "Option2", QStringLiteral("T形截面"));
    Option3 = widgets::optionButton(kind, "Option3", QStringLiteral("工形截面"));
    for (QRadioButton* o : {Option1, Option2, Option3})
        kindLayout->addWidget(o);
    QGroupBox* mode = widgets::frame(input, "Frame4", QStringLiteral("计算内容"));
    auto* modeLayout = new QVBoxLayout(mode);
    Option4 = widgets::optionButton(mode, "Option4", QStringLiteral("配筋计算"));
    Option5 = widgets::optionButton(mode, "Option5", QStringLiteral("强度复核"));
    modeLayout->addWidget(Option4);
    modeLayout->addWidget(Option5);
    auto* options = new QHBoxLayout;
    options->addWidget(kind);
    options->addWidget(mode);
    choices->addLayout(options);

    // Labelled fields of a frame, one row each.
    auto fields = [&](QGroupBox* frame) {
        auto* grid = new QGridLayout(frame);
        return [frame, grid](const char* name, const char* labelName, const char16_t* caption, QLabel** label) {
            const int r = grid->rowCount();
            QLabel* l = widgets::label(frame, labelName, QString::fromUtf16(caption));
            grid->addWidget(l, r, 0, Qt::AlignRight);
            QLineEdit* f = widgets::field(frame, name);
            f->setFixedWidth(80);
            grid->addWidget(f, r, 1);
            if (label)
                *label = l;
            return f;
        };
    };
    QGroupBox* dimensions = widgets::frame(input, "Frame5", QStringLiteral("截面尺寸"));
    auto dimension = fields(dimensions);
    Text1 = dimension("Text1", "Label4", u"上翼缘宽度(m)B1＝", &Label4);
    Text2 = dimension("Text2", "Label5", u"上翼缘高度(m)H1＝", &Label5);
    Text3 = dimension("Text3", "Label6", u"下翼缘宽度(m)B2＝", &Label6);
    Text4 = dimension("Text4", "Label7", u"下翼缘高度(m)H2＝", &Label7);
    Text5 = dimension("Text5", "Label8", u"截面宽度(m)B＝", &Label8);
    Text6 = dimension("Text6", "Label9", u"截面高度(m)H＝", nullptr);
    inputLayout->addWidget(dimensions, 0, Qt::AlignTop);

    QGroupBox* others = widgets::frame(input, "Frame6", QStringLiteral("其他数据"));
    auto other = fields(others);
    Text7 = other("Text7", "Label10", u"受拉钢筋直径(mm)＝", &Label10);
    Text12 = other("Text12", "Label15", u"受拉钢筋根数(根)＝", &Label15);
    Text8 = other("Text8", "Label11", u"受拉钢筋保护层(m)＝", nullptr);
    Text9 = other("Text9", "Label12", u"受压钢筋直径(mm)＝", nullptr);
    Text13 = other("Text13", "Label16", u"受压钢筋根数(根)＝", nullptr);
    Text10 = other("Text10", "Label13", u"受压钢筋保护层(m)＝", nullptr);
    Text11 = other("Text11", "Label14", u"计算弯距(KN.m)＝", nullptr);
    inputLayout->addWidget(others, 0, Qt::AlignTop);

    List1 = new QListWidget(central);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFixedHeight(112);
    // Laid out in the size of the last item (ListItems gives it the largest).
    List1->setUniformItemSizes(true);
    // The result lines are laid out in columns with blanks.
    List1->setFont(widgets::fixedPitchChineseFont(QFont().pointSizeF()));
    outer->addWidget(List1);

    const QString sectionWidth = QStringLiteral("截面宽度(m)B＝");
    const QString webWidth = QStringLiteral("腹板宽度(m)B＝");
    widgets::onSelected(Option1, this, [this, sectionWidth] { showFlanges(false, false, sectionWidth); });
    widgets::onSelected(Option2, this, [this, webWidth] { showFlanges(true, false, webWidth); });
    widgets::onSelected(Option3, this, [this, webWidth] { showFlanges(true, true, webWidth); });
    // The tension bars are given only to the check.
    auto showTensionBars = [this](bool shown) {
        setShown(Text7, Label10, shown);
        setShown(Text12, Label15, shown);
    };
    widgets::onSelected(Option4, this, [showTensionBars] { showTensionBars(false); });
    widgets::onSelected(Option5, this, [showTensionBars] { showTensionBars(true); });
    // Picking a tension steel grade gives the compression steel the same grade.
    connect(Combo2, &QComboBox::activated, this, [this] {
        for (std::string_view g : rcdesign::kSteelGrades)
            if (Combo2->currentText() == widgets::qs(g))
                Combo3->setEditText(Combo2->currentText());
    });

    resetFields();
}

void Form1::setShown(QLineEdit* field, QLabel* label, bool shown)
{
    field->setVisible(shown);
    label->setVisible(shown);
}

void Form1::showFlanges(bool upper, bool lower, const QString& widthLabel)
{
    // Hidden flange fields keep their texts, and the run still reads them.
    setShown(Text1, Label4, upper);
    setShown(Text2, Label5, upper);
    setShown(Text3, Label6, lower);
    setShown(Text4, Label7, lower);
    Label8->setText(widthLabel);
}

void Form1::resetFields()
{
    for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13})
        f->clear();
    Combo1->setEditText(kConcreteDefault);
    Combo2->setEditText(kSteelDefault);
    Combo3->setEditText(kSteelDefault);
    Option4->setChecked(true);
    Option1->setChecked(true);
}

void Form1::qk_Click()
{
    resetFields();
    List1->clear();
}

rcdesign::FlexuralInput Form1::fieldInputs() const
{
    rcdesign::FlexuralInput in{Combo1->currentText().toStdString(), Combo2->currentText().toStdString(),
                               Combo3->currentText().toStdString()};
    in.kind = Option2->isChecked()   ? rcdesign::SectionKind::T
              : Option3->isChecked() ? rcdesign::SectionKind::I
                                     : rcdesign::SectionKind::Rectangle;
    in.B1 = widgets::fieldValue(Text1);
    in.H1 = widgets::fieldValue(Text2);
    in.B2 = widgets::fieldValue(Text3);
    in.H2 = widgets::fieldValue(Text4);
    in.B = widgets::fieldValue(Text5);
    in.H = widgets::fieldValue(Text6);
    in.d = widgets::fieldValue(Text7);
    in.n = widgets::fieldValue(Text12);
    in.a = widgets::fieldValue(Text8);
    in.dPrime = widgets::fieldValue(Text9);
    in.nPrime = widgets::fieldValue(Text13);
    in.aPrime = widgets::fieldValue(Text10);
    in.M = widgets::fieldValue(Text11);
    return in;
}

void Form1::yunx_Click()
{
    ListItems items(List1);
    widgets::runGuarded(platform_, this, widgets::qs(kCheckInputs), widgets::qs(kCheckInputsTitle), [&] {
        rcdesign::FlexuralInput in;
        try {
            in = fieldInputs();
        } catch (const common::RunFailure&) {
            // A number too large to read fails the run after its empty item.
            items.appendLine("");
            throw;
        }
        listResults(in, Option4->isChecked() ? Mode::Design : Mode::Check, items, [this] {
            platform_.messages.show(this, widgets::qs(rcdesign::kOverReinforced),
                                    widgets::qs(rcdesign::kSectionMessageTitle), platform::Icon::Information,
                                    platform::Buttons::Ok);
        });
    });
    List1->scrollToBottom();
}

}  // namespace benmor

/*
 * Builds the shear reinforcement window and hands its inputs to rcwindows::runShearReinforcement.
 * The constructor lays out the two shape options, five choice lists and nine text fields in a grid
 * and resets them to start values. It then copies the span and the web sizes from the moments
 * window and the flexural member window. The chosen option sets the caption of Text4's label to
 * the beam web width or the slab width, and each run passes that caption along with the texts.
 * rows_ belongs to the window and is handed to every run.
 */
#include "frmjljs.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

#include "forms.h"
#include "materialgrades.h"
#include "platform.h"
#include "windowregistry.h"

namespace vardex {

namespace {

// Label9 shows one of these two captions depending on the chosen option; the beam caption is also
// Text4's start caption in kFieldLabels.
constexpr const char16_t* kWebWidth = u"梁截面腹板宽度(m)";
constexpr const char16_t* kSlabWidth = u"板的截面宽度(m)";

// TextN is labelled by Label(N + 5).
const char16_t* const kFieldLabels[9] = {
    u"梁的计算跨径(m)",  u"梁的支点剪力(KN)",   u"梁的跨中剪力(KN)",  kWebWidth,         u"梁的截面高度(m)",
    u"受拉筋配筋率(%)",  u"跨中主筋保护层(m)", u"支点主筋保护层(m)", u"受压筋保护层(m)",
};

}  // namespace

frmjljs::frmjljs(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmjljs", QStringLiteral("剪力计算："));
    QMenu* wenj = widgets::menu(this, "wenj", QStringLiteral("文件(&F)"));
    connect(widgets::menuItem(wenj, "tchu", QStringLiteral("退出")), &QAction::triggered, this, &QWidget::close);
    QMenu* gongc = widgets::menu(this, "gongc", QStringLiteral("工程(&P)"));
    connect(widgets::menuItem(gongc, "yunx", QStringLiteral("运行")), &QAction::triggered, this, [this] { yunx(); });
    QMenu* qingk = widgets::menu(this, "qingk", QStringLiteral("清空(&C)"));
    connect(widgets::menuItem(qingk, "qk", QStringLiteral("清空内容")), &QAction::triggered, this,
            [this] { resetInputs(); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    QGroupBox* frame = widgets::frame(central, "Frame1", QStringLiteral("设计数据："));
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);

    Option1 = widgets::optionButton(frame, "Option1", QStringLiteral("T形或空心板"));
    Option2 = widgets::optionButton(frame, "Option2", QStringLiteral("实心板"));
    grid->addWidget(Option1, 0, 0);
    grid->addWidget(Option2, 0, 1);
    // Handlers run only when the selection really changes, whoever selects.
    const std::pair<QRadioButton*, const char16_t*> widths[] = {{Option1, kWebWidth}, {Option2, kSlabWidth}};
    for (const auto& [option, caption] : widths)
        widgets::onSelected(option, this, [this, caption] { Label9->setText(QString::fromUtf16(caption)); });

    // Both steel choice lists share one item list built from the material grades.
    const QStringList concrete = widgets::qsList(rcdesign::kConcreteGrades);
    const QStringList steel = widgets::qsList(rcdesign::kSteelGrades);
    const struct {
        const char* name;
        const char* labelName;
        const char16_t* label;
        QStringList items;
        QComboBox** box;
    } choices[] = {  // ComboN is labelled by LabelN
        {"Combo1", "Label1", u"混凝土标号", concrete, &Combo1},
        {"Combo2", "Label2", u"弯起钢筋等级", steel, &Combo2},
        {"Combo3", "Label3", u"箍筋强度等级", steel, &Combo3},
        {"Combo4", "Label4", u"箍筋肢数", {"2", "3", "4", "5", "6", "7", "8"}, &Combo4},
        {"Combo5", "Label5", u"箍筋直径(mm)", {"6", "8", "10", "12", "14"}, &Combo5},
    };
    // Row 0 holds the options, rows 1–5 the choice lists and rows 6–14 the nine fields, one per
    // row.
    int row = 1;
    for (const auto& c : choices) {
        grid->addWidget(widgets::label(frame, c.labelName, QString::fromUtf16(c.label)), row, 0, Qt::AlignRight);
        *c.box = widgets::choiceList(frame, c.name, c.items);
        (*c.box)->setMinimumWidth(90);
        grid->addWidget(*c.box, row++, 1);
    }
    for (int n = 1; n <= 9; ++n) {
        // Field n is labelled Label(n + 5), so Text1 gets Label6 and Text4 gets Label9.
        const QByteArray labelName = "Label" + QByteArray::number(n + 5);
        QLabel* label = widgets::label(frame, labelName.constData(), QString::fromUtf16(kFieldLabels[n - 1]));
        const QByteArray name = "Text" + QByteArray::number(n);
        Text[static_cast<std::size_t>(n - 1)] = widgets::field(frame, name.constData());
        text(n)->setMinimumWidth(90);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(text(n), row++, 1);
        // Label9 is kept because it is the label whose caption the options switch.
        if (n == 4)
            Label9 = label;
    }

    // The fields are reset first so the copied values survive it. Checking Option1 here sets the
    // web-width caption through its handler whenever the selection changes.
    resetInputs();
    // The span of the moments window and the web of the flexural member window.
    text(1)->setText(workspace_.windows.controlText(QStringLiteral("frmwjjl"), QStringLiteral("Text1")));
    text(4)->setText(workspace_.windows.controlText(QStringLiteral("frmswgj"), QStringLiteral("Text5")));
    text(5)->setText(workspace_.windows.controlText(QStringLiteral("frmswgj"), QStringLiteral("Text6")));
}

// The start values; "清空内容" brings them back.
void frmjljs::resetInputs()
{
    widgets::choose(Combo1, QStringLiteral("25号"));
    widgets::choose(Combo2, QStringLiteral("Ⅱ级"));
    widgets::choose(Combo3, QStringLiteral("Ⅰ级"));
    widgets::choose(Combo4, QStringLiteral("2"));
    widgets::choose(Combo5, QStringLiteral("8"));
    // Only the nine texts are cleared; rows_ keeps the bent-up rows from earlier runs.
    for (QLineEdit* field : Text)
        field->clear();
    Option1->setChecked(true);
}

void frmjljs::yunx()
{
    // The whole run goes through runGuarded with the generic error message and title. The
    // completion message and hide follow only if runShearReinforcement returns.
    widgets::runGuarded(
        workspace_.platform, this, QStringLiteral("发生错误，请重新输入数据！"), QStringLiteral("出错啦"), [this] {
            rcwindows::ShearForm form;
            QComboBox* const combos[] = {Combo1, Combo2, Combo3, Combo4, Combo5};
            std::string* const comboTexts[] = {&form.Combo1, &form.Combo2, &form.Combo3, &form.Combo4,
                                               &form.Combo5};
            // combos and comboTexts pair by index, Combo1 with form.Combo1 through Combo5 with
            // form.Combo5.
            for (std::size_t i = 0; i < 5; ++i)
                *comboTexts[i] = combos[i]->currentText().toStdString();
            for (int n = 1; n <= 9; ++n)
                form.Text[static_cast<std::size_t>(n - 1)] = widgets::fieldText(text(n));
            // The current caption tells the run whether the width field holds a web or a slab
            // width.
            form.Label9 = Label9->text().toStdString();
            form.solidSlab = Option2->isChecked();
            auto inform = [this](const QString& message, const QString& title) {
                workspace_.platform.messages.show(this, message, title, platform::Icon::Information,
                                                  platform::Buttons::Ok);
            };
            // The callback reports, with an empty title, that only constructive reinforcement is
            // needed.
            rcwindows::runShearReinforcement(form, rows_, workspace_.report, [&inform] {
                inform(QStringLiteral("不需要进行配筋计算，仅按设计规范配置构造钢筋即可！"), QString());
            });
            inform(QStringLiteral("本程序已计算完成，谢谢！"), QStringLiteral("完成啦"));
            hide();
        });
}

}  // namespace vardex

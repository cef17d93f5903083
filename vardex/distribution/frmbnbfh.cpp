#include "frmbnbfh.h"

#include <QPushButton>

#include "forms.h"

namespace vardex {

frmbnbfh::frmbnbfh() : QWidget(nullptr, Qt::Window)
{
    widgets::window(this, "frmbnbfh", QStringLiteral("比拟板法计算说明"));
    // Six lines, each ended by a line break; the blanks at both ends are part of the text.
    const QString help = QStringLiteral("   一、比拟板法：                               \n"
                                        "    1、插值点数一般不用更改。 \n"
                                        "    2、抗弯惯矩JX、JY以及JTX+JTY值的计算，请参照《\n"
                                        "桥梁工程》教科书的有关内容。\n"
                                        "    3、其他数值可以按照标签栏的提示填写即可。    \n"
                                        "    4、详细数据的复选框一般不用打勾。 \n");
    connect(widgets::helpText(this, help, "Command1"), &QPushButton::clicked, this, &QWidget::close);
    resize(420, 220);
}

}  // namespace vardex

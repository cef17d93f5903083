/*
 * Builds a one-field span window. Its run button either writes half of a span between 0 and 1000
 * into the result field or shows the window's own message. The object name is passed in, so the
 * same class serves as two differently named windows.
 */
#include "frmspan.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms.h"
#include "platform.h"

namespace planted {

frmspan::frmspan(platform::Platform& platform, const char* name) : platform_(platform)
{
    widgets::window(this, name, QStringLiteral("跨径"));
    auto* layout = new QVBoxLayout(this);
    Text1 = widgets::field(this, "Text1");
    Text2 = widgets::resultField(this, "Text2");
    QPushButton* run = widgets::button(this, "Command1", QStringLiteral("计算"));
    layout->addWidget(Text1);
    layout->addWidget(Text2);
    layout->addWidget(run);
    connect(run, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const double span = Text1->text().toDouble(&ok);
        // This rejects unparsed text, NaN, 0 and 1000 itself. For example, "250" shows 125.
        if (!ok || !(span > 0 && span < 1000)) {
            platform_.messages.show(this, QStringLiteral("请输入跨径！"), QStringLiteral("提示"),
                                    platform::Icon::Information, platform::Buttons::Ok);
            return;
        }
        Text2->setText(QString::number(span / 2));
    });
}

}  // namespace planted

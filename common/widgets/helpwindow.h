#pragma once
#include <QWidget>

namespace widgets {

// A help window: a fixed text in a read-only box and 知道了 (Command1), which
// closes it; Enter and Escape press it. Any window's 帮助 shows one:
//   windows.add("frmxgwjh", [] { return new widgets::HelpWindow("frmxgwjh", "作用效应帮助", text); });
class HelpWindow : public QWidget {
public:
    HelpWindow(const char* name, const QString& title, const QString& text, QWidget* parent = nullptr);
};

}  // namespace widgets

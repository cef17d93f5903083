#pragma once
// The commands the load windows share: their three menus and the run that
// ends with the closing message.

#include <QString>

#include <functional>
#include <vector>

#include "workspace.h"

class QLineEdit;
class QMainWindow;

namespace vardex {

// 文件(&F) wenj with 退出 tchu (closes and discards the window), 工程(&P) gongc
// with 运行 yunx, and the clear menu with its one item qk.
void addCommandMenus(QMainWindow* window, const std::function<void()>& run, const char* clearMenu,
                     const QString& clearCaption, const std::function<void()>& clear);

// One run through the window's failure path ("发生错误，请重新输入数据！" titled
// "出错啦"; a refused input shows its own message): a completed run shows
// "本程序已计算完成，谢谢！" titled "完成啦" and hides the window.
void runAndHide(Workspace& workspace, QMainWindow* window, const std::function<void()>& run);

// The same for a window whose input checks name the field they refuse
// (common::FieldRejected): its message shows with a warning icon, the focus
// goes to that field, and the inputs stay as typed. A refused or failed run
// empties every field of results; the run computes all of them before it
// writes any.
void runAndHide(Workspace& workspace, QMainWindow* window, const std::vector<QLineEdit*>& results,
                const std::function<void()>& run);

}  // namespace vardex

#pragma once
// The commands the load windows share: their three menus and the run that
// ends with the closing message.

#include <QString>

#include <functional>
#include <vector>

#include <QList>

#include "workspace.h"

class QLineEdit;
class QMainWindow;
class QWidget;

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
void runAndHide(Workspace& workspace, QMainWindow* window, const QList<QWidget*>& results,
                const std::function<void()>& run);

// Empties result fields (QLineEdit) and result lists (QListWidget).
void clearResults(const QList<QWidget*>& results);

// The same run for the current-code windows, where nothing may stand beside
// inputs that did not produce it: a refused or failed run first empties the
// window's results (emptyResults). A refusal naming a field
// (loads::FieldRejected) shows its message with the warning icon and puts
// the focus on that field (fieldAt(its place)); another refusal shows its
// message with the warning icon; a run-time failure shows
// "发生错误，请重新输入数据！" titled "出错啦".
void runOrRefuse(Workspace& workspace, QMainWindow* window, const std::function<void()>& run,
                 const std::function<QWidget*(int)>& fieldAt, const std::function<void()>& emptyResults);

// Makes window a help window of the current-code windows: its name and
// caption, the text in a read-only box and 知道了 (Command1) closing it.
void fillHelpWindow(QWidget* window, const char* name, const QString& caption, const QString& text, int width,
                    int height);

// 帮助(&H) bz with its item 帮助 bangzh, showing the window's help window.
void addHelpMenu(Workspace& workspace, QMainWindow* window, const QString& helpWindow);

}  // namespace vardex

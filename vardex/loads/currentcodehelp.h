#pragma once
// The help windows of the current-code windows: frmxgwjh for the effects
// window frmxgwj, frmxgzhh for the combination window frmxgzh. Each says
// what its window computes, where its values come from and the range of
// every input, with a "知道了" button that closes it.

class QWidget;

namespace vardex {

enum class CurrentCodeHelp { Effects, Combinations };

// A new help window, not shown.
QWidget* currentCodeHelp(CurrentCodeHelp topic);

}  // namespace vardex

#pragma once
class QWidget;
namespace platform {
struct Platform;
}

namespace dravok {

// Starts Dravok as for a user: its window, shown.
QWidget* startDravok(platform::Platform& platform);

}  // namespace dravok

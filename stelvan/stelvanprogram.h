#pragma once
class QWidget;
namespace platform {
struct Platform;
}

namespace stelvan {

// Starts Stelvan as for a user: its one window, shown.
QWidget* startStelvan(platform::Platform& platform);

}  // namespace stelvan

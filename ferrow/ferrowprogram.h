#pragma once
class QWidget;
namespace platform {
struct Platform;
}

namespace ferrow {

// Starts Ferrow as for a user: its one window, shown.
QWidget* startFerrow(platform::Platform& platform);

}  // namespace ferrow

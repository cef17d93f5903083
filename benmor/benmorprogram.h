#pragma once
class QWidget;
namespace platform {
struct Platform;
}

namespace benmor {

// Starts Benmor as for a user: its one window, shown.
QWidget* startBenmor(platform::Platform& platform);

}  // namespace benmor

#pragma once
// What every calculator window of Vardex is given: the platform services, the
// registry through which it reads other windows' fields, and the report text
// of the main window to append its report to, and the pictures of the last
// distribution run.

#include <functional>
#include <memory>
#include <utility>

#include "picture.h"

namespace common {
class ReportSink;
}
namespace platform {
struct Platform;
}

namespace vardex {

class WindowRegistry;

// The pictures of the last distribution run that finished: each method's
// window publishes its run's pictures, the picture window shows them.
class LastPictures {
public:
    using Pictures = std::shared_ptr<const drawing::PictureChoices>;
    void publish(Pictures pictures)
    {
        pictures_ = std::move(pictures);
        if (changed_)
            changed_();
    }
    const Pictures& pictures() const { return pictures_; }
    // The one window that shows them; an empty function when it goes.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    Pictures pictures_;
    std::function<void()> changed_;
};

struct Workspace {
    platform::Platform& platform;
    WindowRegistry& windows;
    common::ReportSink& report;
    LastPictures& pictures;
};

}  // namespace vardex

#pragma once
// What every calculator window of Vardex is given: the platform services, the
// registry through which it reads other windows' fields, and the report text
// of the main window to append its report to, the pictures of the last
// distribution run, and the results runs publish for other windows to take.

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "fedfields.h"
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

// The last good run of the current-code effects window (作用效应), as its
// fields show it, for the combination window. Effects in the order M(L/2),
// M(L/4), V0, V(L/2), each as number text.
struct GirderEffectsRun {
    QString edition;                 // the 规范版本 entry
    QString mu;                      // the impact coefficient μ
    std::array<QString, 4> dead;     // permanent (V(L/2) is 0 under a uniform load)
    std::array<QString, 4> vehicle;  // lane load without impact
    std::array<QString, 4> crowd;
};

// The last good run of the current-code combination window (作用组合), as its
// result fields show it, for the crack width and deflection window.
struct ActionCombinationsRun {
    QString Sud;  // basic combination
    QString Sfd;  // frequent
    QString Sqd;  // quasi-permanent
};

// The last good run of a distribution method, for the effects window: the
// coefficients of every beam it reported on are in its pictures (a
// distribution::DeckPictures: the placement of each load family with its
// coefficient, and the method's name), span is the text of its span field.
struct DistributionRun {
    LastPictures::Pictures pictures;
    QString span;
};

// The deck of the last eccentric-pressure or plate run, for the lever rule at
// the support (杠杆原理法), each value as number text: sidewalk RR,
// carriageway BB, beam spacing AA, beams N, and lanes C0 where the method
// has them (otherwise empty).
struct DeckRun {
    QString method;  // the method as its menu names it: 偏心受压法, 刚铰接板法, 比拟板法
    QString RR, BB, AA, N, C0;
};

// What runs publish for the windows that take their values (fedfields.h).
struct Publications {
    // Eccentric pressure and the plate methods (mid-span coefficients).
    Publication<DistributionRun> midSpan;
    // The lever rule (support coefficients); its span is empty.
    Publication<DistributionRun> support;
    Publication<GirderEffectsRun> girderEffects;
    Publication<ActionCombinationsRun> combinations;
    Publication<DeckRun> deck;
};

struct Workspace {
    platform::Platform& platform;
    WindowRegistry& windows;
    common::ReportSink& report;
    LastPictures& pictures;
    Publications& published;
};

}  // namespace vardex

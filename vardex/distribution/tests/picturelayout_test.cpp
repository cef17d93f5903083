// The distribution pictures as painted: every number clear of every line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eccentricpressure.h"
#include "leverpicture.h"
#include "leverrule.h"
#include "picturebox.h"
#include "platemethod.h"
#include "reportsink.h"

using namespace distribution;

namespace {

// Whether the segment touches the box, by separating axes: their extents
// overlap along x and y, and the box's corners do not all lie on one side of
// the segment's line.
bool touches(const QLineF& l, const QRectF& box)
{
    if (std::max(l.x1(), l.x2()) < box.left() || std::min(l.x1(), l.x2()) > box.right() ||
        std::max(l.y1(), l.y2()) < box.top() || std::min(l.y1(), l.y2()) > box.bottom())
        return false;
    int above = 0, below = 0;
    for (const QPointF& c : {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}) {
        const double side = (l.x2() - l.x1()) * (c.y() - l.y1()) - (l.y2() - l.y1()) * (c.x() - l.x1());
        above += side > 0 ? 1 : 0;
        below += side < 0 ? 1 : 0;
    }
    return above < 4 && below < 4;
}

std::size_t textCount(const drawing::Picture& p)
{
    std::size_t n = 0;
    for (const drawing::Layer& l : p.layers)
        for (const drawing::Primitive& item : l.items)
            n += item.kind == drawing::Kind::Text ? 1 : 0;
    return n;
}

// Every picture of the run, at the size of the picture window and of its
// smallest useful size: each label is laid out, touches no line and no other label.
void expectLegible(const DeckPictures& pictures, const std::string& run)
{
    for (std::size_t beam = 0; beam < pictures.beams.size(); ++beam)
        for (std::size_t family = 0; family < pictures.families.size(); ++family)
            for (const QSize size : {QSize(740, 500), QSize(640, 420)}) {
                SCOPED_TRACE(run + ", beam " + std::to_string(beam + 1) + ", family " + std::to_string(family) + ", " +
                             std::to_string(size.width()) + " px");
                const drawing::Picture p = pictures.picture(beam, family);
                const widgets::PictureLayout layout = widgets::pictureLayout(p, size);
                ASSERT_EQ(layout.labels.size(), textCount(p));
                for (std::size_t k = 0; k < layout.labels.size(); ++k) {
                    const QRectF& box = layout.labels[k];
                    for (const QLineF& line : layout.lines)
                        EXPECT_FALSE(touches(line, box)) << "label " << k << " crossed by a line";
                    for (std::size_t j = 0; j < k; ++j)
                        EXPECT_FALSE(box.intersects(layout.labels[j])) << "labels " << j << " and " << k << " overlap";
                }
            }
}

}  // namespace

// Five T beams 1.6 m apart with all four loads: the lanes, the trailer's
// four wheels and the crowd labelled under one line.
TEST(PictureLayout, EccentricPressureLabelsStayClearOfTheLines)
{
    const EccentricPressureInput in{0.75, 7, 1.6, 19.5, 5, 2, 1.6, 0.14, 0.18, 0, 1.16, 0, 0};
    common::ReportLines report;
    expectLegible(eccentricPressure(in, selectLoads(true, true, true, true), report).picture, "eccentric pressure");
}

// The lever rule with a negative ordinate under a wheel and over both
// sidewalks of beam 2, and wheels on the beams.
TEST(PictureLayout, LeverRuleLabelsStayClearOfTheLines)
{
    const LeverRuleInput in{0.75, 9, 2.5, 3, 2, true, true};
    common::ReportLines report;
    const LeverRuleResult r = leverRule(in, report);
    expectLegible(leverPictures(in, r), "lever rule");
}

// The orthotropic plate: a line through 21 load points.
TEST(PictureLayout, OrthotropicPlateLabelsStayClearOfTheLines)
{
    PlateMethodInput in{};
    in.plate = {5, 20, 1.4, 0.12, 0.02, 0.03, 0.35};
    in.XB = 6;
    in.RB = 0.5;
    common::ReportLines report;
    expectLegible(orthotropicPlateMethod(in, false, report), "orthotropic plate");
}

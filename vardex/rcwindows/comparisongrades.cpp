/*
 * Maps a current concrete class or steel grade to its default 1985 grade, the concrete by
 * thresholds on fcuk.
 */
#include "comparisongrades.h"

#include "jtg3362/materials.h"

namespace rcwindows {

std::string_view concrete1985For(std::string_view strengthClass)
{
    const std::optional<rcdesign::jtg3362::Concrete> c = rcdesign::jtg3362::concrete(strengthClass);
    // An unknown class counts as fcuk 0 and gets 25号.
    const double fcuk = c ? c->fcuk : 0;
    if (fcuk >= 60)
        return "60号";
    if (fcuk >= 50)
        return "50号";
    if (fcuk >= 40)
        return "40号";
    if (fcuk >= 30)
        return "30号";
    return "25号";
}

std::string_view steel1985For(std::string_view grade) { return grade == "HPB300" ? "Ⅰ级" : "Ⅲ级"; }

}  // namespace rcwindows

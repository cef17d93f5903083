#pragma once
// The 1985 grades the current-code windows compare with by default: picking
// a JTG 3362-2018 concrete class or steel grade sets the 1985 list to these,
// and the user may then pick any 1985 entry.

#include <string_view>

namespace rcwindows {

// C25 → 25号, C30/C35 → 30号, C40/C45 → 40号, C50/C55 → 50号, C60 and up → 60号.
std::string_view concrete1985For(std::string_view strengthClass);

// HPB300 → Ⅰ级, the 400 and 500 MPa grades → Ⅲ级.
std::string_view steel1985For(std::string_view grade);

}  // namespace rcwindows

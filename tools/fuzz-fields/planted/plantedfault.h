#pragma once
// Which fault the planted windows carry, from FUZZ_PLANTED_FAULT: none, or
// one of new-literal, wrong-title, other-window, int-min, slow, endless,
// unlisted-window. These windows live only in the test build's harness.
#include <QString>

namespace planted {

QString plantedFault();

}  // namespace planted

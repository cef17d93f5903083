#pragma once
// The texts the fuzz harness types into input fields: plausible engineering
// values, and hostile ones (blanks, junk, bare signs, numbers at the ends of
// the double range, values just around the thresholds the checks use, very
// long texts, Chinese text, control characters).
#include <QString>

#include <random>

namespace fuzz {

using Rng = std::mt19937_64;

// A value an engineer might type: a small whole number, a length with a few
// decimals, or a common threshold (0, 1, 2, 1000 ...).
QString plausibleText(Rng& rng);

// A value within a window's stated engineering range, written with up to
// `decimals` decimals (trailing zeros dropped now and then, as people type).
QString engineeringText(Rng& rng, double low, double high, int decimals);

// Anything a user could paste. Never contains the words inf or nan, so that
// such a word in a result can only come from the program.
QString hostileText(Rng& rng);

}  // namespace fuzz

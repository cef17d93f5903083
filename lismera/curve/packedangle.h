#pragma once
// Angles typed as degrees.minutesseconds in one number: 56°35′37″ is 56.3537.

namespace lismera {

struct PackedAngle {
    double D = 0;  // whole degrees
    double M = 0;  // whole minutes
    double S = 0;  // seconds as they come out of the packed number, not rounded
};

// Degrees, minutes and seconds of a packed angle. Degrees and minutes both
// come from the one count of whole minutes, so they cannot disagree. RunFailure
// when the angle is too large to unpack.
PackedAngle unpackAngle(double packed);

// The seconds of an unpacked angle without the binary noise of the packing
// (309.4260 holds a hair under 60″): to the nearest millionth of a second.
double cleanSeconds(double S);

}  // namespace lismera

#pragma once
// The pictures of a lever rule run: each beam's influence line, straight
// between its neighbours and 1 at the beam, with the crowd on the loaded
// sidewalks and the vehicles where they gave the beam its m0q.

#include "deckpicture.h"
#include "leverrule.h"

namespace distribution {

DeckPictures leverPictures(const LeverRuleInput& in, const LeverRuleResult& result);

}  // namespace distribution

#pragma once
class BData;

// A water added to a recipe brings its salt additions: unless it is no water or lists no salt,
// the brewer is asked, and a Yes adds a mash water agent per salt (in the salts' order) to
// ingredients and leaves the agents out of the recipe's ion figures until that is cleared.
void OfferWaterSalts(BData* recipe, BData& ingredients, const BData& water);

#pragma once

class BData;

// Scales every hop that is not a dry hop so that the recipe's IBU reaches the target; hopped
// extract keeps its share. False when there is no bitterness to scale (no current or no target
// bitterness); true with no change when the target is already met.
bool AdjustRecipeBitterness(BData& recipe, double targetIbu);

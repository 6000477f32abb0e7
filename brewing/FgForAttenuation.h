#pragma once

class BData;

// The recipe's gravity once the given fraction of its expected attenuation is done: 0 gives
// the estimated original gravity, 1 the estimated final gravity.
double FgForAttenuation(BData& recipe, double fraction);

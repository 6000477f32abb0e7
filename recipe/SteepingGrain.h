#pragma once

class BData;

// The grain that carries an extract's colour when the extract is replaced by base malt: for an
// extract darker than the base malt the lightest library "Caramel/Crystal" darker than three times
// the extract's colour, else the lightest library "Pale Malt"; a built-in "Caramel/Crystal - %dL" or
// "Pale Malt" when the library has none. A new record that the caller deletes (only copies of it
// go into a recipe); 0, with an assertion, when there is no Grain library.
int ChooseSteepingGrain(const BData& recipe, const BData& extract, const BData& baseMalt);

#pragma once
// The cloud entries of a selection as their local recipes, for as long as this lives: a
// temporary "Recipes" table that does not own them (they stay the entries' recipes), with a
// local copy of each cloud folder; the copies and the table go with it.
#include "corekit/data/BData.h"

class KWDocument;

class CollectedCloudRecipes {
public:
    CollectedCloudRecipes(KWDocument& document, BData& selection);
    ~CollectedCloudRecipes();
    CollectedCloudRecipes(const CollectedCloudRecipes&) = delete;
    CollectedCloudRecipes& operator=(const CollectedCloudRecipes&) = delete;

    BData& Table() { return m_recipes; }

private:
    BData m_recipes;
};

#include "recipe/RecipeFigures.h"

#include "corekit/data/BSchema.h"

void InstallRecipeFigures(BSchema& /*recipe*/) {}

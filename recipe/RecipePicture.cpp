#include "recipe/RecipePicture.h"

#include <cstdint>

#include "corekit/data/BData.h"
#include "recipe/RecipeSchema.h"

bool GetRecipePicture(const BData& recipe, RecipePicture& out) {
    out = RecipePicture();
    const int width = recipe.GetInt(RecipeField::ImageWidth);
    const int height = recipe.GetInt(RecipeField::ImageHeight);
    if (width <= 0 || height <= 0) return false;
    const int64_t needed = int64_t{width} * height * 3;  // two ints and 3 cannot overflow 64 bits
    const void* bytes = recipe.GetVarBytes(RecipeField::Image);
    if (!bytes || recipe.GetVarSize(RecipeField::Image) < needed) return false;
    out = {width, height, static_cast<const unsigned char*>(bytes)};
    return true;
}

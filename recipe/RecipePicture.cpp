/*
 * Gives a view of the picture bytes held in a recipe record, without copying them, once the stated
 * size has been checked against the stored length.
 */
#include "recipe/RecipePicture.h"

#include <cstdint>

#include "corekit/data/BData.h"
#include "recipe/RecipeSchema.h"

bool GetRecipePicture(const BData& recipe, RecipePicture& out) {
    // Reset first, so a false return leaves zero sizes and a null pointer, not the caller's
    // earlier picture.
    out = RecipePicture();
    const int width = recipe.GetInt(RecipeField::ImageWidth);
    const int height = recipe.GetInt(RecipeField::ImageHeight);
    if (width <= 0 || height <= 0) return false;
    // Two ints below 2^31 and 3 stay below 2^64, so the unsigned product cannot wrap.
    const uint64_t needed = uint64_t{static_cast<uint32_t>(width)} * static_cast<uint32_t>(height) * 3;
    const void* bytes = recipe.GetVarBytes(RecipeField::Image);
    if (!bytes || static_cast<uint64_t>(recipe.GetVarSize(RecipeField::Image)) < needed) return false;
    out = {width, height, static_cast<const unsigned char*>(bytes)};
    return true;
}

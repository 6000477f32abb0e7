#pragma once
// The rating of a shared recipe: a temporary CloudRating record edited in the rating dialog
// (template 9574) and sent to the service.
namespace CloudRatingField {
constexpr int TypeId = 9574;
constexpr int Stars = 8916;  // the index of the stars chosen; the service counts from 1
constexpr int Title = 9575;
constexpr int Comment = 9576;
}  // namespace CloudRatingField

namespace CloudRatingText {
constexpr int Heading = 9582;
}

/*
 * Thins out readings and collects them for a recipe. The caller asks MovesOn first, checks the
 * values, then calls Take, which builds records but leaves the recipe's table alone until
 * PutIntoRecipe. An import that took nothing thus keeps the old readings, even when told to clear.
 */
#include "cloud/ReadingsTaker.h"

#include <cstdlib>

#include "corekit/data/BDb.h"
#include "recipe/RecipeSchema.h"

namespace {
namespace A = AgeDataField;
namespace R = RecipeField;
}  // namespace

ReadingsTaker::ReadingsTaker(const BData& recipe, int64_t intervalSeconds)
    : m_table(recipe.GetDb(), recipe.GetLink(R::Readings)), m_interval(intervalSeconds) {}

int64_t ReadingsTaker::IntervalOf(const BData& recipe) {
    const int minutes = recipe.GetInt(R::ReadingsMinMinutes);
    // Negative minutes mean two hours; 0 lets every reading pass.
    return minutes < 0 ? 7200 : int64_t{minutes} * 60;
}

bool ReadingsTaker::Plausible(double fahrenheit, double gravity) {
    return fahrenheit <= 212 && fahrenheit >= -25 && gravity >= 0.05 && gravity <= 1.4;
}

bool ReadingsTaker::Storable(int64_t seconds) { return seconds >= 0 && seconds < 2147483647; }

bool ReadingsTaker::MovesOn(int64_t seconds) {
    // Distance counts in both directions, so rows may run backwards in time. The reference moves
    // even if the caller then refuses the reading.
    if (std::llabs(seconds - m_reference) < m_interval) return false;
    m_reference = seconds;
    return true;
}

void ReadingsTaker::Take(int64_t seconds, double fahrenheit, double gravity) {
    if (!m_table.IsTable()) return;
    BData reading(m_table.GetDb(), m_table.GetDb()->NewRecordById(A::TypeId));
    reading.SetDate(A::Date, seconds * 1000);
    reading.SetInt(A::Kind, 0);
    reading.SetDouble(A::Temperature, fahrenheit);
    reading.SetDouble(A::Gravity, gravity);
    m_taken.push_back(reading.GetId());
}

bool ReadingsTaker::PutIntoRecipe(bool clear) {
    if (m_taken.empty()) return false;
    if (clear) m_table.Reset();
    for (int reading : m_taken) m_table.TableAddItem(reading);
    m_taken.clear();
    return true;
}

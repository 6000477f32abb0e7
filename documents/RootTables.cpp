/*
 * Keeps two constant lists in static storage and hands them out as spans, so callers share the
 * arrays without copying and the spans stay valid while the program runs.
 */
#include "documents/RootTables.h"

namespace {
// A row's place matters, so a new table goes where its creation and loading belong. Only 8890 and
// 7488 do not own their items.
constexpr RootTableRow kRows[] = {
    {7380, L"Tools", true, false},
    {8894, nullptr, true, false},
    {8890, nullptr, false, false},
    {8904, nullptr, true, false},
    {8903, nullptr, true, false},
    {8954, nullptr, true, false},
    {7391, nullptr, true, false},  // notes reach their file only when the table is saved
    {7403, nullptr, true, true},
    {7406, nullptr, true, true},
    {7421, nullptr, true, true},
    {7423, nullptr, true, true},
    {7426, nullptr, true, true},
    {7428, nullptr, true, true},
    {7430, nullptr, true, true},
    {7434, nullptr, true, true},
    {7372, nullptr, true, true},
    {8031, L"CustField", true, false},
    {7448, nullptr, true, true},
    {7478, nullptr, true, true},
    {7482, nullptr, true, true},
    {7488, L"Inventory", false, false},
    {8344, L"Plugin", true, false},
    {9057, L"Archive", true, false},
    {8717, L"Cloud", true, false},
    {9570, L"CloudFolder", true, false},
};

// The order is not numeric (9840 stands before 9654), so sorting the list would change the
// registration order.
constexpr int kToolTypes[] = {7408, 7409, 7410, 7411, 7412, 7377, 7381, 7389, 7390, 7414, 7415, 7416, 7417,
                              7418, 7419, 7420, 7701, 7738, 7760, 7820, 8866, 9243, 9593, 9840, 9654};
}  // namespace

std::span<const RootTableRow> RootTableRows() { return kRows; }

std::span<const int> ToolTypeIds() { return kToolTypes; }

#pragma once
#include <cstdint>
#include <vector>
#include <wx/string.h>

class BData;
class SGraph;

// The recipe's fermentation readings drawn over its ageing profile: days since the brew date on
// the x axis, temperatures on the profile's axis, gravities on the right-hand axis.

// What the graph is given; a value below -99 is one the reading does not have.
struct ReadingsSeries {
    static constexpr double kMissing = -100;
    std::vector<double> days;
    std::vector<double> gravities;     // display unit of the gravity
    std::vector<double> temperatures;  // display unit of the temperature
    wxString gravityUnits;             // of the first reading drawn
    double gravityStep = 0.02;
    int gravityDecimals = 3;
    double marker = -1;  // days from the brew date to now; negative while now is outside the profile
};

// The readings of the recipe's table, taken in table order, from the calendar day of the brew
// date to the calendar day the profile ends (local days); nowMs places the marker.
ReadingsSeries ReadingsSeriesOf(const BData& recipe, const BData& age, int64_t nowMs);

// Sorts the recipe's readings by date and hands them to the graph as its second series, after
// the profile itself was drawn there.
void ShowReadingsOnAgeGraph(BData& recipe, const BData& age, SGraph& graph);

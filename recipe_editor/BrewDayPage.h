#pragma once
#include <vector>

class BData;
class SPanel;
class wxSizer;

// The brew-day page: the measured figures beside their estimates in sections chosen by the
// recipe's type, the results, and the fermentation readings drawn over the ageing profile.
namespace brew_day {

constexpr int kTemplate = 9140;
constexpr int kGraph = 8135;

// One column of figures under its heading text.
struct Section {
    int heading;
    std::vector<int> fields;
};
// The columns of the measured row and of the results row, left to right.
struct Sections {
    std::vector<Section> measured;
    std::vector<Section> results;
};
Sections SectionsFor(BData& recipe);

wxSizer* BrewDayPaneLayout(SPanel* pane, BData* recipe, int flags);
// The lock, the recalculation, the mash figures for mashed types, the secondary's gravity by
// the stage count, and the graph of the ageing profile with the readings.
void BrewDayPaneUpdate(SPanel* pane, BData* recipe, int fieldId);

}  // namespace brew_day

#pragma once
#include <vector>

class BData;
class BDb;
class SPanel;
class wxSizer;

// The design page: identity and size, the ingredient list and its buttons, the estimates
// against the style, the profiles and the user's custom fields.
namespace design_pane {

constexpr int kCustomFieldType = 8031;
constexpr int kCustomFieldId = 8032;

wxSizer* DesignPaneLayout(SPanel* pane, BData* recipe, int flags);

// The records of the custom-field table in order; an invalid one is an invalid BData, still
// holding its place.
std::vector<BData> ChosenCustomFields(BDb* db);

}  // namespace design_pane

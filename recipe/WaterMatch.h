#pragma once
#include <wx/string.h>

#include "corekit/services/WaterSalts.h"

class BData;

// Brewing-salt additions that turn the recipe's water into its target profile (9727 to 9732),
// and the water agents that carry them. Salts in the order of WaterSalts.h, each with its agent
// type and the Res.xml text of its name.
struct SaltAgent {
    int agentType;   // WaterAgent:: code
    int nameTextId;  // 8557 to 8562
    int waterField;  // the salt's field of a Water record
};
extern const SaltAgent kSaltAgents[kSaltCount];

// The non-negative least-squares fit in grams per US gallon; chalk is 0 when the recipe leaves
// the sixth salt out. The differences and the fit go to the log.
void CalcWaterMatch(const BData& recipe, double additions[kSaltCount]);
// The fit as grams for the mash water (mash) or the sparge volume, one "name: %4.1f g" per salt.
void FormatBestAdditions(const BData& recipe, wxString& out, bool mash);
// The recipe water's ions after the best additions, "label: %4.1f ppm" each.
void FormatFittedProfile(const BData& recipe, wxString& out);

// Writes one salt's grams into the recipe's agents: updates the first agent of that type and
// use, deletes it when the amount is below 0.05 g, or adds one (a copy of the Misc library
// record of that name, or a new record). With the sparge salts going to the boil, a sparge
// agent is looked for at use 0 (boil) but made at use 5.
void AddWaterAgentAmount(BData& recipe, int agentType, int nameTextId, bool mash, double grams);
// A water's own salt addition as a mash water agent appended to table, its amount in the
// record's own unit; nothing when the water lists none of that salt.
void AddWaterAgentForSalt(const BData& recipe, BData& table, const BData& water, int saltFieldId, int nameTextId);

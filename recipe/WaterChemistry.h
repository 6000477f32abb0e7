#pragma once
#include <wx/string.h>

class BData;

// The recipe's water chemistry from its ingredients: ion means of its waters, the same ions with
// the brewing salts added as water agents, and their texts.

// The amount-weighted mean of one Water field over the recipe's waters; whenNone without water or
// when their amounts add up to nothing.
double AverageWaterField(const BData& recipe, int fieldId, double whenNone = 0);

// The ion (ppm) plus what the salt agents of the mash (use 1) or, with mash false, of the
// sparge (use 5) add. For the recipe's ion fields 9689 to 9694 the base is the recipe water's
// ion of the same position (9683 to 9688); any other id keeps the given base and gets no
// additions. With the recipe's ignore-agents flag set the base is returned unchanged.
double GetIonWithAgents(const BData& recipe, int ionFieldId, bool mash, double base = 0);

// "label: ppm" of an ion with the sparge agents.
void FormatIonWithAgents(const BData& recipe, int ionFieldId, wxString& out);
// "label: value units" of a recipe field.
void FormatFieldWithLabel(const BData& recipe, int fieldId, wxString& out);

// A water that lists its own salt additions and salt agents beside it would count the salts
// twice: the flag then makes the ion figures ignore the agents.
void InitWaterAgentFlag(BData& recipe);

// printf's "%<width>.<decimals>f" with the user's decimal point.
wxString PaddedNumber(double x, int width, int decimals);

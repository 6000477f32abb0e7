#pragma once
#include <vector>
#include <wx/string.h>

class BData;
class BDb;

// The record types of the options dialog in the options database: Reports (one user report
// format), Plugins (one add-on) and Opts (the dialog's working record). Registered once per run;
// a second call changes nothing. Layouts and handlers of their templates are attached by the
// dialog's pages.
void RegisterOptionsSchemas(BDb* optionsDb);

// The style-guide choice list: the text "all guides" first, then the guide names of the
// document's styles, trimmed, without repeats, sorted.
void FillStyleGuideList(BDb* documentDb);
const std::vector<wxString>& StyleGuideList();

// The record-type filter of the add-on lists: its ids in order, and an id's place (-1 for none).
int GetPluginFilterIndex(int typeId);

// Callbacks of the record types.
double CalcRefractometerFactor(BData& record);
// The factor worked out from the calibration divides every reading: one not above 0 or not
// finite (a sample that read at or below plain water) is an error, and the dialog's OK keeps
// the stored factor instead.
int ValidateRefractometerFactor(BData& record, int fieldId, int& messageId);
constexpr int kFactorNotAboveWaterText = 7979;
void GetPluginTypeName(BData& record, wxString& out);
int GetPluginIcon(BData& record);

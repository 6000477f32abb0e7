#pragma once
// The pages of the options dialog: the layouts of the page templates of the Opts record type and of
// the report-format template, and the handlers of their buttons. Every page edits the dialog's one
// working record; only the dialog's OK writes it to the options, except the file actions (the
// language file and report templates), which take effect at once.
#include <vector>
#include <wx/string.h>

#include "corekit/services/ResourceChecker.h"

class BData;
class SPanel;
class wxSizer;

class BDb;

// Attaches the layouts and handlers to the page templates of the record types registered in the
// options database, and widens the choices the pages show beside one another.
void RegisterOptionsPages(BDb* optionsDb);
// The texts, icons and options the pages read, for the program's resource-use list.
void AppendOptionsPagesResourceUses(std::vector<ResourceUse>& uses);

namespace optionspages {
// Page and template ids.
constexpr int kGeneralPage = 7876;
constexpr int kUnitsPage = 7877;
constexpr int kBitternessPage = 7879;
constexpr int kBrewingPage = 7899;
constexpr int kRefractometerPage = 7973;
constexpr int kYeastPage = 7998;
constexpr int kAppearancePage = 8012;
constexpr int kReportsPage = 8313;
constexpr int kCloudPage = 8653;
constexpr int kReportFormat = 8324;
constexpr int kPages[] = {kGeneralPage,       kUnitsPage, kBitternessPage, kBrewingPage, kRefractometerPage,
                          kYeastPage,         kAppearancePage, kReportsPage, kCloudPage};

// The first window id of the style-guide check boxes; at most kMaxGuideBoxes of them.
constexpr int kFirstGuideBox = 9752;
constexpr int kMaxGuideBoxes = 23;
constexpr int kLastGuideEventId = 9785;

wxSizer* LayoutGeneralPage(SPanel* pane, BData* record, int flags);
wxSizer* LayoutBitternessPage(SPanel* pane, BData* record, int flags);
wxSizer* LayoutBrewingPage(SPanel* pane, BData* record, int flags);
wxSizer* LayoutUnitsPage(SPanel* pane, BData* record, int flags);
wxSizer* LayoutRefractometerPage(SPanel* pane, BData* record, int flags);
wxSizer* LayoutYeastPage(SPanel* pane, BData* record, int flags);
wxSizer* LayoutAppearancePage(SPanel* pane, BData* record, int flags);
wxSizer* LayoutReportsPage(SPanel* pane, BData* record, int flags);
wxSizer* LayoutCloudPage(SPanel* pane, BData* record, int flags);
wxSizer* LayoutReportFormat(SPanel* pane, BData* record, int flags);

// The style-guide boxes of the general page, two columns side by side, in box.
void AddStyleGuideBoxes(wxSizer* box, SPanel* pane, BData* record);

bool OnPickDefaultEquipment(int controlId, SPanel* pane, BData* record);
bool OnEditDefaultEquipment(int controlId, SPanel* pane, BData* record);
bool OnChooseLanguageFile(int controlId, SPanel* pane, BData* record);
bool OnRemoveLanguageFile(int controlId, SPanel* pane, BData* record);
bool OnUnitPreset(int controlId, SPanel* pane, BData* record);
bool OnAddReport(int controlId, SPanel* pane, BData* record);
bool OnEditReport(int controlId, SPanel* pane, BData* record);
bool OnDeleteReport(int controlId, SPanel* pane, BData* record);
bool OnImportReportTemplate(int controlId, SPanel* pane, BData* record);
bool OnExportReportTemplate(int controlId, SPanel* pane, BData* record);
}  // namespace optionspages

namespace optionspages {
// Copies a file over another; when that fails the user is told and the answer is false, so the
// caller leaves its field as it was.
bool CopyTold(const wxString& from, const wxString& to, SPanel* pane);
// Shows one field's value in its control on the pane.
void ShowField(SPanel* pane, BData& record, int fieldId);
}  // namespace optionspages

#pragma once
class BData;
class SPanel;
class wxSizer;

// The options of the fermentation-reading import, edited on the recipe: one dialog for a
// hydrometer's web spreadsheet, one for a hydrometer's log file.
namespace reading_import_dialogs {

constexpr int kSheetDialog = 10053;
constexpr int kFileDialog = 10092;

wxSizer* SheetImportDialogLayout(SPanel* pane, BData* recipe, int flags);
wxSizer* FileImportDialogLayout(SPanel* pane, BData* recipe, int flags);

}  // namespace reading_import_dialogs

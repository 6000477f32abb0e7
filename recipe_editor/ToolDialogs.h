#pragma once
class BData;
class SPanel;
class wxSizer;

// The dialogs of the five recipe tools (bitterness, gravity, scale, convert type, colour). The
// document fills the working copy before and runs the tool after; a dialog only edits the copy
// and shows the estimates, range bars and swatch follow each edit.
namespace tool_dialogs {

constexpr int kBitternessDialog = 7468, kGravityDialog = 7469, kScaleDialog = 7470, kConvertDialog = 7471,
              kColorDialog = 7472;

wxSizer* AdjustBitternessDialogLayout(SPanel* pane, BData* recipe, int flags);
wxSizer* AdjustGravityDialogLayout(SPanel* pane, BData* recipe, int flags);
wxSizer* ScaleRecipeDialogLayout(SPanel* pane, BData* recipe, int flags);
wxSizer* ConvertTypeDialogLayout(SPanel* pane, BData* recipe, int flags);
wxSizer* AdjustColorDialogLayout(SPanel* pane, BData* recipe, int flags);

void AdjustBitternessDialogUpdate(SPanel* pane, BData* recipe, int fieldId);
void AdjustGravityDialogUpdate(SPanel* pane, BData* recipe, int fieldId);
void ScaleRecipeDialogUpdate(SPanel* pane, BData* recipe, int fieldId);
void ConvertTypeDialogUpdate(SPanel* pane, BData* recipe, int fieldId);
void AdjustColorDialogUpdate(SPanel* pane, BData* recipe, int fieldId);

// The grain a conversion uses: picked from the Grain library into the recipe's own record
// (always true), or that record edited (false when the recipe has none).
bool OnChooseConvertGrain(int controlId, SPanel* pane, BData* recipe);
bool OnEditConvertGrain(int controlId, SPanel* pane, BData* recipe);

// Replaces the framework's default layouts of the five dialog templates.
void AttachToolDialogs();

}  // namespace tool_dialogs

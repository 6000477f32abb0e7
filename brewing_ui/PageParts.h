#pragma once
#include <initializer_list>
#include <memory>
#include <wx/string.h>

#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SGroup.h"

class BData;
class SPanel;
class wxSizer;

// The pieces the ingredient pages are laid out from: groups under resource headings, the large
// icon, the title bar of compact dialogs, the button rows, and the rules several pages share.
namespace pages {

// Gives the registered template of that id its layout and update rule (null: none), and a
// handler to each listed command.
void AttachPage(int templateId, SDialogTemplate::LayoutCallback layout, SDialogTemplate::UpdateCallback update);
void AttachHandler(int templateId, int commandId, SDialogTemplateFunc handler);

// Item parameters of field items.
constexpr int kStretch = 0x800000;    // the control expands to the group's width
constexpr int kReadOnly = 0x800;      // shown, not edited
constexpr int kOwnUnitsOnly = 0x4000;  // the units text only, not the control of the field it comes from

// A two-column grid group (label, control) headed by the string of headingRid; 0: no heading.
std::unique_ptr<SGroup> Grid(int headingRid, int orientation = wxVERTICAL);
// A list group (one item after the other) headed by the string of headingRid; 0: no heading.
std::unique_ptr<SGroup> List(int headingRid, int orientation = wxVERTICAL);
void AddFields(SGroup& group, std::initializer_list<int> fieldIds, int parameter = 0);
// A label item showing the string of textRid.
void AddLabel(SGroup& group, int textRid);
// The group's controls added to box; proportion 1 lets it take the box's spare room.
void Place(wxSizer* box, const SGroup& group, SPanel* pane, BData* record, int proportion = 0);
// A horizontal row: the 48-pixel icon of iconRid and a 2-pixel spacer when the icon loads.
wxSizer* IconRow(SPanel* pane, int iconRid);
// The title bar of a compact dialog: the text, the 32-pixel icon and an optional subtitle.
void AddTitleBar(wxSizer* box, SPanel* pane, const wxString& title, int iconRid, const wxString& subtitle = {});
// A list group with the stretching page button of commandId, after a line when asked.
void AddPageButtonGroup(wxSizer* box, SPanel* pane, BData* record, int commandId, bool withLine);
// The add, new and add-on buttons of a picker, only while the recipe editor picks for a recipe:
// after a stretching spacer in a horizontal box, else as a row of their own.
void AddPickerButtons(wxSizer* box, SPanel* pane, BData* record, std::initializer_list<int> commandIds,
                      bool afterSpacer);

// Inventory pages preset their amount when first built; a rebuild (a relayout keeps the same
// pane) leaves what the user typed.
void PresetOnFirstBuild(SPanel* pane, BData* record, int fieldId, double value);
// A selection in the pick list: the working copy becomes a copy of the selected record except
// the listed fields, which keep their values. False when nothing is selected.
bool CopyPickKeeping(SPanel* pane, BData* record, std::initializer_list<int> keptFieldIds);
// Shows the values of the working copy again in every control.
void ShowValues(SPanel* pane);
void Enable(SPanel* pane, BData* record, int fieldId, bool enable);
// Sets the label of a field's control.
void SetFieldLabel(SPanel* pane, int fieldId, const wxString& label);

// The handler of the compact dialogs' full-page buttons: reads the dialog's controls into the
// working copy, hides the dialog, edits the copy in the record type's own page under the type's
// Short Name, and ends the compact dialog with 5100 when that page closed with OK, else 5101.
bool OnEditWholeRecord(int controlId, SPanel* pane, BData* record);

}  // namespace pages

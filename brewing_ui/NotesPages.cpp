// The pages of the Notes record type: the note's own page and the folder chooser's tree, which
// runs on a temporary note.
#include <wx/sizer.h>

#include "brewing/NotesSchema.h"
#include "brewing_ui/ChooseFolder.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/STreeCtrl.h"
#include "corekit/ui/STreeItemData.h"

using namespace NotesField;

namespace {
constexpr int kNameHeading = 6555;
constexpr int kDatesHeading = 6556;
constexpr int kBorder = 2;

wxSizer* NoteLayout(SPanel* pane, BData* note, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto name = pages::Grid(kNameHeading);
    pages::AddFields(*name, {Name, Description});
    pages::Place(box, *name, pane, note);
    auto dates = pages::List(kDatesHeading);
    auto kind = pages::Grid(0, wxHORIZONTAL);
    pages::AddFields(*kind, {Kind, Priority});
    dates->AddGroup(kind.release(), wxEXPAND);
    auto range = pages::Grid(0, wxHORIZONTAL);
    pages::AddFields(*range, {StartDate, EndDate});
    dates->AddGroup(range.release(), wxEXPAND);
    pages::AddFields(*dates, {Notes});
    pages::Place(box, *dates, pane, note);
    return box;
}

// A note without a kind has no dates; kind 1 spans two dates; the others end on a date.
void EnableDates(SPanel* pane, BData* note, int) {
    const int kind = note->GetInt(Kind);
    pages::Enable(pane, note, StartDate, kind == 1);
    pages::Enable(pane, note, EndDate, kind != 0);
}

// The recipe folders and, when the note carries a copy of the cloud folders, a bold branch of
// them. The tree's selection is the chooser's answer; until the user picks, the recipe root.
wxSizer* ChooserLayout(SPanel* pane, BData* note, int) {
    using namespace chooser;
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* tree = new STreeCtrl(pane, kTreeId, wxDefaultPosition, wxSize(300, 300), wxTR_HAS_BUTTONS,
                               wxDefaultValidator, "_STreeCtrl");
    box->Add(tree, 1, wxEXPAND | wxALL, kBorder);
    BDb* db = note->GetDb();
    const int root = db->GetTable(kRecipeRoot);
    tree->SetRoot(ResourceText(kRecipeRoot, Fid::ResShortName), db, root);
    SetChosenFolder(root);
    const int cloudCopy = note->GetInt(Priority);
    if (cloudCopy > 0 && tree->GetRootItem().IsOk()) {
        BData copy(db, cloudCopy);
        const wxTreeItemId cloud =
            tree->AppendItem(tree->GetRootItem(), ResourceText(kCloudRoot, Fid::ResMenuName),
                             ResourceIcons().GetIconIndex(kCloudRoot), -1, new STreeItemData(0));
        tree->AddFolderItems(cloud, copy);
        tree->SetItemBold(cloud);
        tree->filling = true;
        tree->Expand(cloud);
        tree->filling = false;
    }
    tree->Bind(wxEVT_TREE_SEL_CHANGED, [pane](wxTreeEvent& event) {
        event.Skip();
        pane->UpdateControls(event.GetId());
    });
    return box;
}

void ChosenFolder(SPanel* pane, BData*, int) {
    using namespace chooser;
    auto* tree = dynamic_cast<STreeCtrl*>(pane->FindWindow(kTreeId));
    if (!tree) return;
    // Nothing selected keeps the recipe root; the cloud branch item carries no folder of its own.
    const wxTreeItemId item = tree->GetSelectedItem();
    if (!item.IsOk())
        SetChosenFolder(tree->rootHandle);
    else
        SetChosenFolder(tree->IdOf(item) ? tree->IdOf(item) : kCloudBranch);
}
}  // namespace

void AttachNotesPages() {
    pages::AttachPage(Type, NoteLayout, EnableDates);
    pages::AttachPage(chooser::kTemplate, ChooserLayout, ChosenFolder);
}

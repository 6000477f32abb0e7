/*
 * Lays out the notes page from top to bottom: a line, a row of four short fields, then two large
 * text boxes. AddNoteText builds both boxes from a field id and a size in characters. The update
 * only applies the recipe's edit lock to the controls.
 */
#include "recipe_editor/NotesPage.h"

#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticLine.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/DisplaySizeScope.h"
#include "recipe_editor/RecipeChanged.h"

namespace notes_page {
namespace {
namespace R = RecipeField;
constexpr int kGap = 2;

struct NoteText {
    int fieldId;
    int widthChars, heightChars;
};
constexpr NoteText kTasteNotes{R::TasteNotes, 80, 10};
constexpr NoteText kNotes{R::Notes, 80, 23};

// The text under its field's label as the heading, in a box of that many characters.
void AddNoteText(wxSizer* box, SPanel* pane, BData* recipe, const NoteText& note) {
    const Corekit& kit = Corekit::Get();
    // Characters become pixels here: 80 wide at an m_xpix of 8 gives 640. The object is a named
    // local so that it lives until Place has built the control.
    const DisplaySizeScope sized(*recipe, note.fieldId,
                                 wxSize(note.widthChars * kit.m_xpix, note.heightChars * kit.m_ypix));
    auto group = pages::List(0);
    group->heading = ResourceText(note.fieldId, Fid::ResLabel);
    // The group's heading already shows the field's label, so the field itself goes in without
    // one.
    pages::AddFields(*group, {note.fieldId}, FieldNoLabel);
    pages::Place(box, *group, pane, recipe);
}
}  // namespace

wxSizer* NotesPaneLayout(SPanel* pane, BData* recipe, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* line = new SStaticLine(pane, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    line->SetName("staticLine");
    box->Add(line, 0, wxEXPAND | wxALL, kGap);
    auto names = pages::List(0, wxHORIZONTAL);
    pages::AddFields(*names, {R::Brewer, R::AsstBrewer, R::TasteRating, R::BatchAge});
    pages::Place(box, *names, pane, recipe);
    AddNoteText(box, pane, recipe, kTasteNotes);
    AddNoteText(box, pane, recipe, kNotes);
    return box;
}

void NotesPaneUpdate(SPanel* pane, BData* recipe, int) {
    // Only an EditLock of exactly 1 disables the controls; a missing pane or an invalid recipe
    // leaves them as they are.
    if (pane && recipe && recipe->IsValid()) EnableAllButListAndLock(pane, recipe->GetInt(R::EditLock) != 1);
}

}  // namespace notes_page

// The parts of command enabling that several rows share: what the command's view is, the paste
// rule, the recipe rule, the edited template's own handlers and the recipe editor's page buttons.
#include <wx/event.h>

#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentFrame.h"
#include "documents/EnableRules.h"
#include "documents/KWDocument.h"
#include "documents/OpenViewIds.h"

namespace enable {
namespace {
constexpr int kRecipeNotebook = 8029;
}  // namespace

// Null-tolerant like the two tests below it: the kind of view is judged by which part it holds, so
// a missing view is simply none of them.
bool IsListView(const SView* view) { return view && view->GetListPane(); }
bool IsEditorView(const SView* view) { return view && view->GetForm(); }
bool IsSingleRecordView(const SView* view) { return view && view->GetPreview(); }

// The cast also gives null when the window with that id is absent or of another class, so callers
// need only one null check.
SBook* PageBook(const SPanel* form) {
    return form ? dynamic_cast<SBook*>(form->FindWindow(kRecipeNotebook)) : nullptr;
}

// The command may still name a view whose window has closed, so the pointer goes through
// IsWindowOpen before anyone dereferences it. The queries on the command's view go through here
// and see null instead.
SView* Query::View() const { return cmd.view && doc.IsWindowOpen(cmd.view) ? cmd.view : nullptr; }

int Query::ViewType() const {
    SView* view = View();
    return view ? view->GetViewType() : 0;
}

bool Query::InSpecialView() const {
    const int type = ViewType();
    return type == OpenViewId::SearchResults || type == OpenViewId::CloudSearch || type == OpenViewId::Archive;
}

bool Query::IsListView() const { return enable::IsListView(View()); }

SPanel* Query::EditorForm() const {
    SView* view = View();
    return view ? view->GetForm() : nullptr;
}

bool Query::EditsRecipe() const {
    SPanel* form = EditorForm();
    return form && form->GetWorkingCopy().GetSchemaId() == OpenViewId::Recipe;
}

// Taken from the frame, not from cmd.view, so it can differ from View(); null when the frame is
// not a DocumentFrame.
SView* Query::ActiveView() const {
    auto* frame = dynamic_cast<DocumentFrame*>(cmd.frame);
    return frame ? frame->GetActiveView() : nullptr;
}

// A handle of zero or below names no record and matches no type, so no BData is built for it.
bool Query::CurrentIs(int typeId) const {
    if (!cmd.db || cmd.currentItem <= 0) return false;
    return BData(cmd.db, cmd.currentItem).GetSchemaId() == typeId;
}

bool Query::CurrentIsRecipe() const { return CurrentIs(OpenViewId::Recipe); }

bool PasteRule(const Query& q) {
    if (q.InSpecialView() || q.cmd.itemTable == 0 || !q.cmd.db) return false;
    const BData folder(q.cmd.db, q.cmd.itemTable);
    return q.doc.CanPaste(q.doc.clipboardType, folder.GetInt(Fid::TableType));
}

// The order decides: an open editor answers alone, so a non-recipe editor gives false even where a
// paste would be allowed. A list needs exactly one selected row holding a recipe; with two rows it
// gives false. Only other views fall through to the paste rule.
bool RecipeRule(const Query& q) {
    if (q.EditorForm()) return q.EditsRecipe();
    if (q.IsListView()) return q.cmd.selectionCount == 1 && q.CurrentIsRecipe();
    return PasteRule(q);
}

// The answer travels through event.Enable, while the return value is false on every path. Without
// a handler for the id the event stays untouched.
bool TemplateRule(const Query& q) {
    SPanel* form = q.EditorForm();
    if (!form || !form->HasData()) return false;
    BData& record = form->GetWorkingCopy();
    const SDialogTemplate* dialogTemplate = record.GetDialogTemplate(form->GetTemplateId());
    const int id = q.event.GetId();
    if (dialogTemplate && dialogTemplate->HasUIHandler(id))
        q.event.Enable(dialogTemplate->CallUIHandler(id, form, &record));
    return false;
}

// Besides answering, this redraws the button that raised the event. No state is returned unless a
// recipe editor with its notebook is found.
State PageButton(const Query& q) {
    SPanel* form = q.EditorForm();
    if (!q.cmd.db || !form || !q.EditsRecipe()) return std::nullopt;
    SBook* book = PageBook(form);
    if (!book) return std::nullopt;
    const int id = q.event.GetId();
    if (auto* button = dynamic_cast<SButton*>(q.event.GetEventObject())) {
        // A click changes the page; the clicked button would otherwise keep its hover face.
        button->hover = false;
        button->state = book->GetCurrentPageId() == id ? 1 : 0;
        button->Refresh();
    }
    // Page and button share one id, so the event's id also selects the page to ask.
    return book->IsPageEnabled(id);
}

}  // namespace enable

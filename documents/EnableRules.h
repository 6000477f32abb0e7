#pragma once
// The document's command enabling: the command and its views as the rows of the enabling table
// see them, and the rules several rows share. The rows follow what the dispatcher and the
// execution can do with the same command in the same place.
#include <optional>

#include "corekit/data/BCommand.h"

class KWDocument;
class SBook;
class SPanel;
class SView;
class wxUpdateUIEvent;

namespace enable {

// What a row decides: enabled or disabled, or nothing (the item keeps its state).
using State = std::optional<bool>;

// What a view is: a list (with a folder list), an editor (with an editing form), a calendar or the
// report of one record.
bool IsListView(const SView* view);
bool IsEditorView(const SView* view);
bool IsSingleRecordView(const SView* view);
// The page book of a recipe editor's form (control 8029); null for a form without one.
SBook* PageBook(const SPanel* form);

struct Query {
    KWDocument& doc;
    BCommand& cmd;
    wxUpdateUIEvent& event;

    // The command's view when it is registered and not being deleted; null otherwise.
    SView* View() const;
    // The view's type, 0 without a view.
    int ViewType() const;
    // Search results, cloud search results and the archive.
    bool InSpecialView() const;
    bool IsListView() const;
    // The editing form of the command's view; null for a view without one.
    SPanel* EditorForm() const;
    // The command's view edits a recipe.
    bool EditsRecipe() const;
    // The active view of the command's frame; null for a frame of another kind or without one.
    SView* ActiveView() const;
    // The current item is a record of the type (a folder for the Table type) in the command's
    // database.
    bool CurrentIs(int typeId) const;
    bool CurrentIsRecipe() const;
};

// Disabled in special views and without a folder; otherwise whether the clipboard file can be
// pasted into the folder.
bool PasteRule(const Query& q);
// An editor: whether it edits a recipe; a list: one recipe selected; otherwise the paste rule.
bool RecipeRule(const Query& q);
// The edited template's own enabling handler of the id, when it has one; the answer is always
// false, so the caller may decide when no handler does.
bool TemplateRule(const Query& q);
// The recipe editor's page buttons: enabled with their page, and a button shows as selected
// while its page is the one shown.
State PageButton(const Query& q);

}  // namespace enable

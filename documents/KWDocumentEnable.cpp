// Command enabling: every menu item, tool button, page button and tree item asks the document,
// through the update event of its id, whether it can be used now. One table of rows, by id; an
// id of no row is left to the edited template's own handler, else keeps its state.
#include <initializer_list>
#include <unordered_map>
#include <wx/event.h>

#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Help.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentFrame.h"
#include "documents/EnableRules.h"
#include "documents/KWDocument.h"
#include "documents/OpenViewIds.h"
#include "recipe/RecipeSchema.h"

namespace enable {
namespace {
// These ids share a row function with others, and the function compares the event's id with them
// to treat them differently.
constexpr int kArchiveDelete = 7370;
constexpr int kCopy = 7367;
constexpr int kImport = 7364;

bool IsOneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// Narrower than IsSingleRecordView: a RecordView is not included, so in DeleteCutOrCopy it depends
// on the selection count.
bool IsRecordReport(int viewType) {
    return viewType == OpenViewId::SharedRecipeView || viewType == OpenViewId::ArchivedRecipeView;
}

bool OneRowOfList(const Query& q) { return q.cmd.selectionCount == 1 && q.IsListView(); }

State OpenSelected(const Query& q) { return OneRowOfList(q); }

// The type test comes on top of the one-row rule, so a single row of the cloud search can be
// opened through OpenSelected's ids but not through these.
State OpenElsewhere(const Query& q) { return q.ViewType() != OpenViewId::CloudSearch && OneRowOfList(q); }

State DeleteCutOrCopy(const Query& q) {
    const int id = q.event.GetId();
    const int type = q.ViewType();
    // The archive's delete is decided before the test for special views, so that test cannot
    // refuse it. With two rows selected in the archive, 7370 is enabled here.
    if (id == kArchiveDelete && type == OpenViewId::Archive && q.cmd.selectionCount > 0) return true;
    // Copy alone passes this point in a special view; it can still be refused below for the cloud
    // search or an empty selection.
    if (q.InSpecialView() && id != kCopy) return false;
    if (IsRecordReport(type)) return true;
    if (type == OpenViewId::CloudSearch) return false;
    return q.cmd.selectionCount > 0;
}

State ImportOrExport(const Query& q) {
    if (q.InSpecialView()) return false;
    SView* active = q.ActiveView();
    if (!IsListView(active)) return false;
    if (IsOneOf(active->GetViewType(), {OpenViewId::ShopList, OpenViewId::Inventory, OpenViewId::Calendar}))
        return false;
    // Import needs no selection, as it brings records in. With nothing selected 7364 is enabled
    // and 7369 is not.
    return q.event.GetId() == kImport || q.cmd.selectionCount > 0;
}

State Print(const Query& q) {
    if (IsOneOf(q.ViewType(), {OpenViewId::Archive, OpenViewId::CloudSearch})) return false;
    SView* active = q.ActiveView();
    // A calendar, an editor or a single-record view can be printed as it stands; a plain list
    // needs at least one selected row.
    if (active && (active->HasCalendarPane() || IsEditorView(active) || IsSingleRecordView(active))) return true;
    return IsListView(active) && q.cmd.selectionCount > 0;
}

State Paste(const Query& q) { return PasteRule(q); }

// The editor keeps its own undo and redo.
State Undo(const Query& q) { return !q.EditorForm() && !q.doc.GetUndoList().empty(); }
State Redo(const Query& q) { return !q.EditorForm() && !q.doc.GetRedoList().empty(); }

State Rename(const Query& q) {
    return !IsOneOf(q.ViewType(), {OpenViewId::Archive, OpenViewId::CloudSearch}) && q.cmd.selectionCount == 1;
}

State NewRecipeOrFolder(const Query& q) {
    // The database and the table are tested before the table's type is read from them.
    if (q.InSpecialView() || !q.cmd.db || q.cmd.itemTable == 0) return false;
    const int type = BData(q.cmd.db, q.cmd.itemTable).GetInt(Fid::TableType);
    return type == OpenViewId::Recipe || type == OpenViewId::CloudList;
}

State Pages(const Query& q) { return PageButton(q); }

// Bitterness, colour and gravity adjustments make no sense for cider, mead and wine.
State BeerTool(const Query& q) {
    if (q.InSpecialView()) return false;
    if (!q.View()) return PasteRule(q);
    // The comparison relies on the order of the type values: every type below Cider counts as
    // beer, so a new type's value decides whether these tools are offered. The working copy is
    // asked, so a type changed in the editor counts at once.
    if (q.EditsRecipe()) return q.EditorForm()->GetWorkingCopy().GetInt(RecipeField::Type) < RecipeType::Cider;
    return RecipeRule(q);
}

State RecipeTool(const Query& q) { return !q.InSpecialView() && RecipeRule(q); }

// The same rule as RecipeTool but without the refusal in special views.
State RecipeReport(const Query& q) { return RecipeRule(q); }

State ActiveList(const Query& q) { return IsListView(q.ActiveView()); }

// A view type without a topic disables the item, although the command itself would fall back to
// topic 0.
State Help(const Query& q) { return q.View() && HasHelpTopic(q.ViewType()); }

State Always(const Query&) { return true; }

State ShoppingList(const Query& q) {
    return q.IsListView() && q.ViewType() == OpenViewId::ShopList && q.cmd.selectionCount > 0 && q.cmd.db;
}

State PrintList(const Query& q) {
    SView* active = q.ActiveView();
    return IsListView(active) && !IsOneOf(active->GetViewType(), {OpenViewId::Calendar, OpenViewId::Archive});
}

State Columns(const Query& q) {
    SView* active = q.ActiveView();
    if (IsListView(active)) return active->GetViewType() != OpenViewId::Calendar;
    // Mirrors ChooseColumns: outside a list, the editor's first page is the one place with columns
    // to choose.
    SBook* book = IsEditorView(active) ? PageBook(active->GetForm()) : nullptr;
    return book && book->GetCurrentIndex() == 0;
}

State DefaultReport(const Query& q) { return q.IsListView(); }

State CopyToOptionFolder(const Query& q) {
    return q.IsListView() && q.ViewType() == OpenViewId::Recipe && q.cmd.selectionCount > 0 && q.CurrentIsRecipe();
}

// Outside a recipe editor the item keeps its state.
State DefaultRecipe(const Query& q) { return q.EditorForm() ? State(q.EditsRecipe()) : std::nullopt; }

State SetPrice(const Query& q) {
    return q.IsListView() && q.cmd.selectionCount > 0 && q.cmd.db &&
           IsOneOf(q.ViewType(), {7403, 7406, 7421, 7426, OpenViewId::ShopList, OpenViewId::Inventory});
}

State PrintRecipe(const Query& q) { return q.EditsRecipe(); }

State CloudEntry(const Query& q) {
    return q.cmd.selectionCount == 1 && q.cmd.cloudFlag && q.CurrentIs(OpenViewId::CloudList);
}

State Connect(const Query& q) { return q.cmd.cloudFlag; }

State Upload(const Query& q) {
    // With cloudFlag set the command already concerns the cloud list, so there is nothing to
    // upload.
    return q.IsListView() && !IsOneOf(q.ViewType(), {OpenViewId::Archive, OpenViewId::CloudSearch}) &&
           !q.cmd.cloudFlag && q.cmd.selectionCount > 0 && q.CurrentIsRecipe();
}

State Favorites(const Query& q) {
    auto* frame = dynamic_cast<DocumentFrame*>(q.cmd.frame);
    // The frame gets the event's id because two commands share this row and may differ in their
    // answer.
    return frame && frame->CanEditFavorites(q.event.GetId());
}

State CopyToFolder(const Query& q) {
    if (!q.View()) return false;
    // A single-record view shows its record without a selection, so this test must come before the
    // count.
    if (IsSingleRecordView(q.View())) return true;
    if (q.cmd.selectionCount < 1) return false;
    return q.ViewType() == OpenViewId::CloudSearch || q.ViewType() == OpenViewId::CloudList;
}

State Rate(const Query& q) {
    if (!q.View()) return false;
    // Of the single-record views, the shared recipe alone can be rated; the others go on to the
    // selection tests.
    if (IsSingleRecordView(q.View()) && q.ViewType() == OpenViewId::SharedRecipeView) return true;
    if (q.cmd.selectionCount != 1) return false;
    if (q.ViewType() == OpenViewId::CloudSearch) return true;
    // In the cloud list the current item must itself be a cloud entry, so a folder row does not
    // enable rating.
    return q.ViewType() == OpenViewId::CloudList && q.CurrentIs(OpenViewId::CloudList);
}

State CopyOrMoveToFolder(const Query& q) {
    // Recipes, cloud entries and tables can be copied or moved. The type is tested on the current
    // item, whatever else is selected.
    return q.IsListView() && q.cmd.selectionCount > 0 &&
           (q.CurrentIsRecipe() || q.CurrentIs(OpenViewId::CloudList) || q.CurrentIs(Sid::Table));
}

State OneSelected(const Query& q) { return q.cmd.selectionCount == 1; }

using Row = State (*)(const Query&);

void Add(std::unordered_map<int, Row>& rows, std::initializer_list<int> ids, Row row) {
    // Assignment replaces an earlier row without notice, so an id listed twice in Rows() ends up
    // with the later function.
    for (int id : ids) rows[id] = row;
}

const std::unordered_map<int, Row>& Rows() {
    // The map is built on the first call and shared by all documents. This works because the rows
    // hold plain functions, which get everything they need from the query.
    static const std::unordered_map<int, Row> rows = [] {
        std::unordered_map<int, Row> t;
        Add(t, {5030, 7371}, OpenSelected);
        Add(t, {7870, 7871}, OpenElsewhere);
        // The four ids get different answers from one function, which reads the id from the event.
        Add(t, {5034, 7366, 7367, 7370}, DeleteCutOrCopy);
        Add(t, {7364, 7369}, ImportOrExport);
        Add(t, {7365, 7398}, Print);
        Add(t, {7368}, Paste);
        Add(t, {7386}, Undo);
        Add(t, {7387}, Redo);
        Add(t, {7425}, Rename);
        Add(t, {7442, 7456}, NewRecipeOrFolder);
        Add(t, {7443, 7475, 8054, 8168, 8222, 8359, 8811, 9140, 9974}, Pages);
        Add(t, {7468, 7471, 7472}, BeerTool);
        Add(t, {7469, 7470, 7498, 7499}, RecipeTool);
        Add(t, {8217}, RecipeReport);
        Add(t, {7476, 8836}, ActiveList);
        Add(t, {7477}, Help);
        Add(t, {7502, 8477}, Always);
        Add(t, {7507, 7508}, ShoppingList);
        Add(t, {7861}, PrintList);
        Add(t, {7867}, Columns);
        Add(t, {7873}, DefaultReport);
        Add(t, {7898}, CopyToOptionFolder);
        Add(t, {7946}, DefaultRecipe);
        Add(t, {8230}, SetPrice);
        Add(t, {8597}, PrintRecipe);
        Add(t, {8773, 8785}, CloudEntry);
        Add(t, {8774}, Connect);
        Add(t, {8813}, Upload);
        Add(t, {8863, 8864}, Favorites);
        Add(t, {8955}, CopyToFolder);
        Add(t, {9574}, Rate);
        Add(t, {9589, 9591}, CopyOrMoveToFolder);
        Add(t, {10194}, OneSelected);
        return t;
    }();
    return rows;
}
}  // namespace
}  // namespace enable

bool KWDocument::UpdateCommandUI(BCommand* cmd, wxUpdateUIEvent& event) {
    // False tells the caller that the event was not answered here.
    if (!cmd) return false;
    const int id = event.GetId();
    // This test comes before the table, so it overrides each row. Without a cloud layer, 8774 is
    // disabled here and Connect is not asked.
    if (!IsCommandOfThisBuild(id)) {
        event.Enable(false);
        return true;
    }
    enable::Query q{*this, *cmd, event};
    // Connect, CloudEntry and Upload read this flag, so it is set before a row runs. Nothing in
    // this method clears it.
    if (q.ViewType() == OpenViewId::CloudList) cmd->cloudFlag = true;
    // A record deleted elsewhere (another view, an undo) can still be the list's current row.
    if (cmd->selectionCount > 0 && cmd->currentItem != 0 && cmd->db && !cmd->db->Exists(cmd->currentItem)) {
        // Both values are cleared so that no row reads the missing record. If three rows are
        // selected and the current one is gone, the count becomes 0, not 2.
        cmd->currentItem = 0;
        cmd->selectionCount = 0;
    }
    const auto& rows = enable::Rows();
    const auto row = rows.find(id);
    if (row == rows.end()) return enable::TemplateRule(q);
    // The condition tests whether there is an answer, not whether the answer is true: false still
    // enters and disables the item. An empty state leaves the item as it was, and the event counts
    // as handled either way.
    if (const enable::State state = row->second(q)) event.Enable(*state);
    return true;
}

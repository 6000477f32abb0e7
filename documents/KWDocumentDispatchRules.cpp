// The dispatcher's commands that ask the user or complete the command before they submit it:
// delete, print, cut, copy, paste, rename, help, page setup, columns, the default recipe, prices,
// copies or moves to a chosen folder and copies to the option folder.
#include <wx/cmndata.h>

#include "brewing/Kettlewise.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Help.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/ui/Browser.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/SPrintout.h"
#include "corekit/ui/SView.h"
#include "documents/CommandForms.h"
#include "documents/DispatchRules.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"
#include "documents/OpenViewIds.h"

namespace dispatch {
namespace {
// This id and the next are window ids looked up with FindWindow inside a view.
constexpr int kRecipeNotebook = 8029;
constexpr int kIngredientList = 7182;
constexpr int kIngredientColumnType = 9010;
constexpr int kDeleteQuestionOption = 8243;
constexpr int kDeleteQuestionText = 8245;
constexpr int kCaptionText = 8246;
constexpr int kRenamePromptText = 8449;
constexpr int kPriceCaptionText = 8231;
constexpr int kPriceCommand = 8230;
constexpr int kPriceField = 7357;
constexpr int kDefaultRecipeText = 10123;
constexpr int kDefaultRecipeOkText = 8690;
constexpr int kDefaultRecipeCancelText = 8259;
constexpr int kRecipeHelpTopic = 7442;

// SetPrice refuses a view type that is not listed here. enable::SetPrice has a list of its own,
// and a type must be in both for the command to be offered and carried out.
bool IsPricedList(int type) {
    for (int priced : {7403, 7406, 7421, 7426, 7448, 7488})
        if (type == priced) return true;
    return false;
}

}  // namespace

// Null gives false, so callers may pass OpenView() unchecked, and a true result proves that the
// pointer can be used.
bool IsSingleRecordView(const SView* view) {
    return view && (view->GetViewType() == OpenViewId::RecordView ||
                    view->GetViewType() == OpenViewId::SharedRecipeView ||
                    view->GetViewType() == OpenViewId::ArchivedRecipeView);
}

// A command can outlive the view it came from. The document is asked whether the window is still
// open before the pointer is handed out; a closed view reads as null, like no view.
SView* Call::OpenView() const { return cmd.view && doc.IsWindowOpen(cmd.view) ? cmd.view : nullptr; }

// True implies that OpenView() is not null, which SetPrice and CopyToChosenFolder rely on when
// they use the view without another test.
bool Call::IsListView() const {
    SView* view = OpenView();
    return view && view->GetListPane();
}

// HasData is tested before GetRecord, and the record's schema must be Recipe. Editors of other
// record types therefore give null, as do views without a form.
SPanel* Call::RecipeEditorForm() const {
    SView* view = OpenView();
    SPanel* form = view ? view->GetForm() : nullptr;
    return form && form->HasData() && form->GetRecord().GetSchemaId() == OpenViewId::Recipe ? form : nullptr;
}

// The cast turns a missing window, or a window of another class under that id, into null.
SBook* Call::RecipeNotebook() const {
    SView* view = OpenView();
    return view ? dynamic_cast<SBook*>(view->FindWindow(kRecipeNotebook)) : nullptr;
}

// Falls back to the form when the view has no notebook, so the result is not null whenever
// RecipeEditorForm() is not null. Print uses it on that ground.
SPanel* Call::RecipeEditorPane() const {
    SPanel* form = RecipeEditorForm();
    if (!form) return nullptr;
    SBook* notebook = RecipeNotebook();
    return notebook ? notebook : form;
}

void Call::BuildSelection() {
    // A table already set is kept, so a second call is harmless and copies put into the table
    // earlier are not replaced by the originals.
    if (cmd.selectionTable) return;
    if (cmd.listCtrl || (cmd.view && cmd.view->GetPreviewRecord())) {
        cmd.GetSelections();
        return;
    }
    // Without a list or a shown record, the current item becomes a table of one entry. If there is
    // no database or the item is below 1, selectionTable stays 0.
    if (!cmd.db || cmd.currentItem < 1) return;
    BData table(cmd.db, cmd.db->NewTable(1, 0, L"Selections", false, 16));
    table.TableAddItem(cmd.currentItem);
    cmd.selectionTable = table.GetId();
}

// Kept means that the document took the command, Done that it did not. Paste and
// CopyToOptionFolder use this difference to decide whether the records they made must be deleted
// again.
Outcome Call::Submit() { return doc.Submit(&cmd) ? Outcome::Kept : Outcome::Done; }

Outcome Delete(Call& call) {
    BCommand& cmd = call.cmd;
    // The question is skipped when the option is 0. Any answer other than Yes ends as Done, so a
    // refused delete is not passed on as unhandled.
    if (Corekit::GetOptions().GetInt(kDeleteQuestionOption) != 0 &&
        MessageBox(ResourceText(kDeleteQuestionText), ResourceText(kCaptionText),
                   MessageBoxStyle::Yes | MessageBoxStyle::No, call.doc.frame) != MessageBoxStyle::Yes)
        return Outcome::Done;
    if (cmd.selectionCount < 1) return Outcome::NotMine;
    // Several records need a table to name them; for one record no table is built here.
    if (cmd.selectionCount > 1) call.BuildSelection();
    cmd.opKind = OpKind::Delete;
    // A delete in the inventory table is submitted under its own command id, while the operation
    // stays Delete. The id has to change before Submit.
    if (BData(cmd.db, cmd.itemTable).GetInt(Fid::TableType) == OpenViewId::Inventory)
        cmd.commandId = CommandId::ClearInventory;
    cmd.sourceCloudFolder = call.doc.GetCurrentCloudFolder(call.OpenView());
    return call.Submit();
}

Outcome Print(Call& call) {
    SView* view = call.OpenView();
    if (!view) return Outcome::NotMine;
    // Id 7365 prints; any other id that reaches this method shows a preview instead.
    const bool print = call.cmd.commandId == 7365;
    // A recipe editor is handled before the general case because its working copy is what gets
    // printed or shown, including edits that have just been transferred from the controls.
    if (SPanel* form = call.RecipeEditorForm()) {
        // What was typed goes into the editor's record first.
        call.RecipeEditorPane()->TransferData(true);
        if (print)
            call.doc.PrintRecord(form->GetWorkingCopy(), 0);
        else
            call.doc.ShowRecordView(form->GetWorkingCopy(), 0);
        return Outcome::Done;
    }
    if (print)
        view->Print();
    else
        view->PrintPreview();
    return Outcome::Done;
}

Outcome CutOrCopy(Call& call) {
    BCommand& cmd = call.cmd;
    if (IsSingleRecordView(call.OpenView())) {
        // The shown record counts as a selection of one, so the test for an empty selection below
        // lets it through.
        cmd.selectionCount = 1;
        cmd.currentItem = cmd.view->GetPreviewRecord();
        // A report view shows no folder: a cut takes the record from its type's root table.
        if (!cmd.itemTable && cmd.db) cmd.itemTable = cmd.db->GetTable(BData(cmd.db, cmd.currentItem).GetSchemaId());
    }
    if (cmd.selectionCount < 1) return Outcome::NotMine;
    call.BuildSelection();
    // A cut is submitted as a delete under the Cut id; for a copy the operation stays as it came.
    if (cmd.commandId == CommandId::Cut) cmd.opKind = OpKind::Delete;
    return call.Submit();
}

Outcome Paste(Call& call) {
    BCommand& cmd = call.cmd;
    KWDocument& doc = call.doc;
    if (!cmd.db) return Outcome::NotMine;
    const int targetType = BData(cmd.db, cmd.itemTable).GetInt(Fid::TableType);
    // What the clipboard holds must suit the type of the table pasted into. The test comes before
    // any record is created, so a refusal leaves nothing to remove.
    if (!doc.CanPaste(doc.clipboardType, targetType)) return Outcome::NotMine;
    if (targetType == OpenViewId::CloudList) cmd.cloudFolder = doc.GetCurrentCloudFolder(call.OpenView());
    // The records read from the clipboard go into a fresh table that replaces any selection the
    // command had. This method owns the table and its records until Submit answers Kept.
    BData selection(cmd.db, cmd.db->NewTable(1, 0, L"Selections", false, 16));
    cmd.selectionTable = selection.GetId();
    cmd.selectionCount = doc.ReadClipboardFile(selection);
    if (cmd.selectionCount > 0) cmd.currentItem = selection.TableGetAt(0);
    cmd.opKind = OpKind::Add;
    const Outcome outcome = call.Submit();
    if (outcome == Outcome::Done) {
        // Nothing took the records read: they go with their table.
        for (int item : selection.TableItems()) BData(cmd.db, item).Delete();
        selection.Delete();
    }
    return outcome;
}

Outcome Rename(Call& call) {
    BCommand& cmd = call.cmd;
    BData record(cmd.db, cmd.currentItem);
    if (cmd.selectionCount != 1 || !record.IsValid()) return Outcome::NotMine;
    const std::optional<wxString> name =
        AskText(ResourceText(kRenamePromptText), ResourceText(kCaptionText), record.GetName(), nullptr);
    // A cancelled question gives no value and an emptied field gives an empty name; both leave the
    // record as it is. The value is tested before it is read.
    if (!name || name->empty()) return Outcome::Done;
    cmd.commandId = CommandId::Rename;
    cmd.newName = *name;
    return call.Submit();
}

Outcome Help(Call& call) {
    int topic = 0;
    // A view's type serves as its help topic number, except in a recipe editor, which has a topic
    // of its own. Without an open view the topic stays 0.
    if (SView* view = call.OpenView()) topic = call.RecipeEditorForm() ? kRecipeHelpTopic : view->GetViewType();
    ShowHelp(HasHelpTopic(topic) ? topic : 0);
    return Outcome::Done;
}

Outcome PageSetup(Call& call) {
    // A frame of another class, or no frame, gives the dialog no parent.
    wxWindow* parent = dynamic_cast<DocumentFrame*>(call.cmd.frame) ? call.cmd.frame : nullptr;
    AskPageSetup(SPrintout::SharedPageSetup(), parent);
    return Outcome::Done;
}

Outcome ChooseColumns(Call& call) {
    // The columns belong to the frame's active view, which need not be the view stored in the
    // command. enable::Columns also asks about the active view.
    auto* documentFrame = dynamic_cast<DocumentFrame*>(call.cmd.frame);
    SView* active = documentFrame ? documentFrame->GetActiveView() : nullptr;
    if (!active) return Outcome::Done;
    if (active->GetListPane() && active->GetViewType() != OpenViewId::Calendar) {
        active->CustomizeColumns();
        return Outcome::Done;
    }
    auto* notebook = dynamic_cast<SBook*>(active->FindWindow(kRecipeNotebook));
    auto* ingredients = dynamic_cast<SListCtrl*>(active->FindWindow(kIngredientList));
    // In an editor, only the first notebook page (index 0) offers columns, and the ingredient list
    // must already have some. Every other case ends without a change.
    if (!notebook || notebook->GetCurrentIndex() != 0 || !ingredients || !ingredients->GetColumns()) return Outcome::Done;
    BDb* db = active->GetForm() ? active->GetForm()->GetRecord().GetDb() : nullptr;
    BSchema* schema = db ? db->FindSchema(kIngredientColumnType) : nullptr;
    // The list is refreshed only when Customize returns true.
    if (schema && ingredients->GetColumns()->Customize(active, schema)) ingredients->RefreshColumns();
    return Outcome::Done;
}

Outcome MakeDefaultRecipe(Call& call) {
    SPanel* form = call.RecipeEditorForm();
    if (!form) return Outcome::Done;
    // Typed values reach the working copy before the question is asked, so the default taken below
    // includes them. They stay transferred if the user then cancels.
    form->TransferData(true);
    const wxString ok = ResourceText(kDefaultRecipeOkText);
    const wxString cancel = ResourceText(kDefaultRecipeCancelText);
    if (HtmlMessageBox(ResourceText(kDefaultRecipeText), ok.wc_str(), cancel.wc_str()) != MessageBoxStyle::Ok)
        return Outcome::Done;
    BData& recipe = form->GetWorkingCopy();
    // The default is a duplicate, so later edits in this editor do not alter it.
    recipe.GetSchema()->SetDefaultRecord(recipe.Duplicate());
    return Outcome::Done;
}

Outcome SetPrice(Call& call) {
    BCommand& cmd = call.cmd;
    SView* view = call.OpenView();
    // IsListView comes first because it proves that the view pointer is valid for the test after
    // it.
    if (!call.IsListView() || !IsPricedList(view->GetViewType()) || cmd.selectionCount < 1 || !cmd.db)
        return Outcome::NotMine;
    const BData item(&call.doc.GetDb(), cmd.currentItem);
    wxString proposed;
    // The current item's price is proposed, or 1 if the item has no price field, written with the
    // currency's number of decimals.
    FormatNumber(proposed, GetCurrencyDecimals(), 0, item.HasField(kPriceField) ? item.GetDisplayValue(kPriceField) : 1.0);
    wxString prompt;
    GetResourceText(kPriceCommand, Fid::ResShortName, prompt);
    const std::optional<wxString> price = AskText(prompt, ResourceText(kPriceCaptionText), proposed, nullptr);
    if (!price || price->empty()) return Outcome::Done;
    cmd.numberValue = ParseNumber(*price, 0).value;
    // One number goes with the whole selection: with three rows selected, the price typed over the
    // current item's proposal is submitted for all three.
    call.BuildSelection();
    return call.Submit();
}

namespace {
// The selection becomes copies of the selected records, the current item the first copy.
void DuplicateSelection(Call& call, BDb* db) {
    BCommand& cmd = call.cmd;
    call.BuildSelection();
    BData selection(db, cmd.selectionTable);
    // Entries are replaced slot by slot, so order and count stay the same. A table of 12 and 15
    // might become 40 and 41, with 40 as the current item.
    for (int i = 0; i < selection.TableSize(); ++i)
        selection.TableSetAt(i, BData(db, selection.TableGetAt(i)).Duplicate());
    cmd.currentItem = selection.TableGetAt(0);
}
}  // namespace

Outcome CopyToChosenFolder(Call& call) {
    BCommand& cmd = call.cmd;
    BDb* db = cmd.db ? cmd.db : &call.doc.GetDb();
    const int chosen = Kettlewise::ChooseFolder(call.doc.frame, db, true);
    // A chosen id of 0 means that no folder was picked, and nothing in the command has been
    // changed yet.
    if (!chosen) return Outcome::Done;
    const BData folder(db, chosen);
    cmd.itemTable = chosen;
    // The root cloud list stands for cloud folder 0; any other folder gives the number in its
    // TExtra field. A folder whose TExtra is 5 sets cloudFolder to 5.
    cmd.cloudFolder = chosen == db->GetTable(OpenViewId::CloudList) ? 0 : folder.GetInt(Fid::TExtra);
    SView* view = call.OpenView();
    if (IsSingleRecordView(view)) {
        // The command may have come without a database, so the one resolved above is stored before
        // the copy is submitted.
        cmd.db = db;
        cmd.opKind = OpKind::Add;
        cmd.selectionCount = 1;
        cmd.currentItem = BData(db, view->GetPreviewRecord()).Duplicate();
        return call.Submit();
    }
    if (!call.IsListView() || cmd.selectionCount < 1) return Outcome::Done;
    if (view->GetViewType() == OpenViewId::CloudSearch) {
        // Shared recipes come from the service into the folder.
        DocumentCloud* cloud = call.doc.GetCloud();
        if (!cloud) return Outcome::NotMine;
        call.BuildSelection();
        cloud->GetSharedRecipes(&cmd, cmd.selectionTable);
        return Outcome::Done;
    }
    if (view->GetViewType() == OpenViewId::CloudList) {
        cmd.cloudFlag = false;
        cmd.opKind = OpKind::Add;
        // Rows of the cloud list are entries that refer to a recipe, so duplicating the rows
        // themselves would not copy the recipes. The flag is cleared because what is submitted
        // from here on are local copies.
        ReplaceWithLocalCopies(call);
        return call.Submit();
    }
    DuplicateSelection(call, db);
    cmd.opKind = OpKind::Add;
    cmd.targetDb = &call.doc.GetDb();
    return call.Submit();
}

Outcome CopyToOptionFolder(Call& call) {
    BCommand& cmd = call.cmd;
    // The option folder is a recipe folder of the library: only its recipes can join it.
    if (cmd.selectionCount < 1 || !cmd.db || cmd.db != &call.doc.GetDb()) return Outcome::NotMine;
    // The schema is checked on the current item, before any copy is made.
    if (BData(cmd.db, cmd.currentItem).GetSchemaId() != OpenViewId::Recipe) return Outcome::NotMine;
    // A single copy travels as currentItem and several travel in the selection table. The clean-up
    // after Submit makes the same test on selectionCount to find the copies again.
    if (cmd.selectionCount == 1)
        cmd.currentItem = BData(cmd.db, cmd.currentItem).Duplicate();
    else
        DuplicateSelection(call, cmd.db);
    cmd.itemTable = call.doc.GetOptionFolder();
    cmd.opKind = OpKind::Add;
    const Outcome outcome = call.Submit();
    if (outcome == Outcome::Done) {
        // Nothing took the copies: they go.
        if (cmd.selectionCount == 1)
            BData(cmd.db, cmd.currentItem).Delete();
        else
            for (int copy : BData(cmd.db, cmd.selectionTable).TableItems()) BData(cmd.db, copy).Delete();
    }
    return outcome;
}

Outcome MoveToChosenFolder(Call& call) {
    BCommand& cmd = call.cmd;
    if (!call.IsListView() || cmd.selectionCount < 1 || !cmd.db) return Outcome::Done;
    const int chosen = Kettlewise::ChooseFolder(call.doc.frame, cmd.db, true);
    if (!chosen) return Outcome::Done;
    // The chosen folder goes into targetTable and itemTable is left alone, unlike in
    // CopyToChosenFolder. No record is duplicated, as the operation is a move.
    cmd.targetTable = chosen;
    cmd.opKind = OpKind::Move;
    call.BuildSelection();
    cmd.targetDb = cmd.db;
    // The source cloud folder is taken from the open view before the command is submitted.
    cmd.sourceCloudFolder = call.doc.GetCurrentCloudFolder(call.OpenView());
    return call.Submit();
}
}  // namespace dispatch

// Opening a stored record or folder, making a new one, and the modal dialogs of library records
// and inventory items.
#include <memory>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SFrame.h"
#include "documents/CloudFields.h"
#include "documents/CommandForms.h"
#include "documents/DocumentCloud.h"
#include "documents/OpenViewIds.h"
#include "documents/OpenViewParts.h"
#include "recipe/RecipeSchema.h"

namespace {
// Turns a command into a dialog or view: OpenRecord for what is stored, OpenRecordEditor for what
// is new. Both settle the special cases first, then choose between a modal dialog and a hidden
// view that is filled, placed by PlaceView and shown. Their result tells who owns the command:
// true means it was deleted here or passed on, false means the caller still has it. The dialog
// helpers instead leave an unused command for their caller to delete. New records and folders
// exist in the database before their command is submitted, so the dialog and folder paths delete
// them on failure.
constexpr const char* kFile = "Documents/KWDocumentOpenRecord.cpp";
constexpr int kBrewDateField = 7178;
constexpr int kGenericNameField = 7235;
constexpr int kNewFolderName = 6745;
constexpr int kInventoryTitle = 6809;
constexpr int kFolderInsideValue = 3530;

// Types whose records open in a modal dialog when their open mode is 2.
bool IsLibraryType(int type) {
    // Recipes (7372) are missing here, so they get an editor view in every mode. Otherwise these
    // are the types NewRecordType can return; a new library type needs an entry in both to be
    // created and to open in a dialog.
    for (int library : {7391, 7403, 7406, 7421, 7423, 7426, 7428, 7430, 7434, 7448, 7478, 7482})
        if (type == library) return true;
    return false;
}

// Commands 7431 and 9035 both make a 7430 record. On zero, OpenRecordEditor accepts only the
// new-folder command.
int NewRecordType(int commandId) {
    static constexpr std::pair<int, int> kTypes[] = {
        {7392, 7391}, {7404, 7403}, {7407, 7406}, {7422, 7421}, {7424, 7423}, {7427, 7426}, {7429, 7428},
        {7431, 7430}, {9035, 7430}, {7435, 7434}, {7442, 7372}, {7449, 7448}, {7480, 7478}, {7485, 7482}};
    for (const auto& [command, type] : kTypes)
        if (command == commandId) return type;
    return 0;
}

int InventoryTemplate(int type) {
    static constexpr std::pair<int, int> kTemplates[] = {
        {7403, 7494}, {7406, 7495}, {7421, 7497}, {7423, 9218}, {7426, 7496}};
    for (const auto& [recordType, page] : kTemplates)
        if (recordType == type) return page;
    return 0;
}

// The dialog test and PlaceView must use the same option, or they could disagree about the mode.
int OptionOf(int type) {
    return type == OpenViewId::Recipe ? OpenViewId::RecipeEditorOption : OpenViewId::LibraryEditorOption;
}
}  // namespace

// A null frame or one of another class fails the cast and falls back to the document's frame.
// AdjustFolderOpenMode has no such fallback.
DocumentFrame* KWDocument::GetFrameOf(const BCommand& cmd) const {
    if (auto* own = dynamic_cast<DocumentFrame*>(cmd.frame)) return own;
    return GetDocumentFrame();
}

bool KWDocument::OpenRecord(BCommand* cmd) {
    cmd->opKind = OpKind::Edit;
    if (!cmd->db) cmd->db = &m_db;
    // Inventory is recognised by the root table, because its rows are records of ordinary library
    // types. The command is deleted whatever the helper answers.
    if (cmd->rootTable && BData(cmd->db, cmd->rootTable).GetInt(Fid::TableType) == OpenViewId::Inventory) {
        EditInventoryRecord(cmd);
        delete cmd;
        return true;
    }
    if (cmd->currentItem < 1) return false;
    BData record(cmd->db, cmd->currentItem);
    if (cmd->cloudFlag) {
        if (!m_cloud) return false;
        if (record.IsTable()) {
            m_cloud->ShowCloudFolder(cmd->view, &record, record.GetInt(Fid::TExtra));
            delete cmd;
            return true;
        }
        // A cloud recipe opens only with the service's edit lock; the editor works on the local
        // recipe behind the entry, and the command keeps the entry for the commit. An entry
        // without its recipe is refused before the lock is asked, so no lock is left behind.
        const BData linked(cmd->db, record.GetInt(CloudField::Recipe));
        if (!linked.IsValid()) return RefuseCommand(kFile, __LINE__);
        if (!StartCloudEdit(record)) {
            delete cmd;
            return true;
        }
        record = linked;
    }
    if (!record.IsValid()) return RefuseCommand(kFile, 130);
    // A folder's kind is in its TableType field, a record's in its schema. The IsTable tests below
    // keep a folder from being taken for a record of the same number.
    const int type = record.IsTable() ? record.GetInt(Fid::TableType) : record.GetSchemaId();
    if (!record.IsTable() && type == OpenViewId::CloudList) {
        // A shared recipe: its report view opens when the service's copy arrives.
        if (!m_cloud) return false;
        std::unique_ptr<BCommand> fetch = cmd->Clone();
        fetch->commandId = OpenViewId::SharedRecipeView;
        fetch->value = 0;
        m_cloud->GetSharedRecipe(std::move(fetch), record.GetId());
        delete cmd;
        return true;
    }
    if (!record.IsTable() && type == OpenViewId::Archive) {
        OpenArchivedRecipe(cmd, record.GetId());
        delete cmd;
        return true;
    }
    if (record.IsTable()) {
        if (SView* open = FindView(OpenViewId::Recipe, record.GetId(), 0x04)) {
            open->ReloadList();
            ActivateWindow(open);
            delete cmd;
            return true;
        }
    } else if (ActivateView(type, record.GetId(), 0x08, false)) {
        delete cmd;
        return true;
    }
    // Only this id is rewritten: GetOpenMode still has to see the ids for a new tab or an own
    // window.
    if (cmd->commandId == OpenViewId::OpenSelection) cmd->commandId = CommandId::EditRecord;
    const int option = OptionOf(type);
    // With the option at 2 a library record gets the dialog, but Shift turns 2 into 0 and it opens
    // as a view; with the option at 0, Shift leads to the dialog.
    if (!record.IsTable() && IsLibraryType(type) && GetOpenMode(*cmd, option) == SView::kOwnFrame) {
        if (!EditLibraryRecordInDialog(cmd)) delete cmd;
        return true;
    }

    SView* view = openview::NewHiddenView(openview::ParentFor(*this, *cmd));
    if (record.IsTable()) {
        SListColumns* columns = GetColumnSet(OpenViewId::Recipe);
        if (!columns) {
            // Nothing has placed the view yet, so it is destroyed here; the command stays with the
            // caller.
            view->Destroy();
            return RefuseCommand(kFile, 160);
        }
        view->CreateList(cmd->db, OpenViewId::Recipe, record.GetId(), columns, OpenViewId::ListSplitOption,
                         openview::Group(*this, *cmd, OpenViewId::ListTitle), OpenViewId::ListSashBelowOption,
                         OpenViewId::ListSashBesideOption, 1);
        view->SetListSorted(true);
        view->groupId = OpenViewId::RecipeListGroup;
        SetListAccelerators(view);
        view->SetPreviewResolver(reportFolders);
        openview::SetPreviewCommands(view);
        PlaceView(view, *cmd, OpenViewId::FolderOption);
        view->Show();
        view->RestoreSashPosition();
        delete cmd;  // a folder list does not hold its command
        return true;
    }
    const bool recipe = type == OpenViewId::Recipe;
    const bool fromCloudList = cmd->view && IsWindowOpen(cmd->view) && cmd->view->GetViewType() == OpenViewId::CloudList;
    // From here the view holds the command, so this path does not delete it, though PlaceView
    // still reads it.
    view->CreateEditorFromCommand(cmd, type, record.GetId(),
                                  openview::Group(*this, *cmd, recipe ? OpenViewId::RecipeEditorTitle
                                                                      : OpenViewId::EditorTitle));
    view->groupId = recipe ? OpenViewId::RecipeEditorGroup : OpenViewId::EditorGroup;
    if (fromCloudList) view->viewType = OpenViewId::CloudList;
    // The issuing list is hidden or squeezed while the editor is placed: its sash moves then are
    // not the user's, so they must not overwrite the stored position.
    SView* issuingList = cmd->view && IsWindowOpen(cmd->view) && cmd->view->GetListPane() ? cmd->view : nullptr;
    if (issuingList) issuingList->sashTracking = false;
    PlaceView(view, *cmd, option);
    view->Show();
    if (issuingList) issuingList->RestoreSashPosition();
    return true;
}

bool KWDocument::OpenRecordEditor(BCommand* cmd) {
    const int type = NewRecordType(cmd->commandId);
    if (!type && cmd->commandId != OpenViewId::NewFolder) return false;
    cmd->opKind = OpKind::Add;
    cmd->selectionCount = 1;
    if (cmd->commandId == OpenViewId::EquipmentSetup) cmd->templateId = OpenViewId::EquipmentSetup;
    DocumentFrame* documentFrame = GetFrameOf(*cmd);
    // Without a document frame a cloud recipe is turned down as if over quota. This comes before
    // any record is made, so there is nothing to undo.
    if (type == OpenViewId::Recipe && cmd->cloudFlag && (!documentFrame || !documentFrame->CheckCloudQuota(1))) {
        delete cmd;
        return true;
    }
    if (!cmd->db) cmd->db = &m_db;
    BDb* db = cmd->db;

    if (!type) {
        const std::optional<wxString> name =
            AskText(ResourceText(kGenericNameField, Fid::ResColumnName),
                    ResourceText(OpenViewId::NewFolder, Fid::ResShortName),
                    GetResourceString(Corekit::GetResource(), kNewFolderName), nullptr);
        if (!name || name->empty()) {
            delete cmd;
            return true;
        }
        // A folder made inside the selected one takes that one as its parent. Otherwise the
        // command's table is used, or the main recipe table when it names none.
        if (cmd->value == kFolderInsideValue && cmd->selectionCount == 1 && cmd->currentItem > 0)
            cmd->itemTable = cmd->currentItem;
        if (!cmd->itemTable) cmd->itemTable = db->GetTable(OpenViewId::Recipe);
        BData folder(db, db->NewTable(OpenViewId::Recipe, OpenViewId::Recipe, L"Folder", true, 16));
        folder.SetString(Fid::TableName, *name);
        if (cmd->cloudFlag) cmd->cloudFolder = GetCurrentCloudFolder(cmd->view);
        cmd->currentItem = folder.GetId();
        // After success the command belongs to Submit. On refusal the folder and the command are
        // both still here to delete.
        if (!Submit(cmd)) {
            folder.Delete();
            delete cmd;
        }
        return true;
    }

    // A record goes into a table of its own type: a new 7403 record with a 7391 table named goes
    // to the 7403 table instead. Cloud commands keep their table unless it is zero.
    const BData itemTable(db, cmd->itemTable);
    if (!cmd->itemTable || (itemTable.GetInt(Fid::TableType) != type && !cmd->cloudFlag))
        cmd->itemTable = db->GetTable(type);
    BData record(db, db->NewRecordById(type));
    if (!record.IsValid()) return RefuseCommand(kFile, 230);
    if (type == OpenViewId::Recipe) {
        // The model is copied before the date is set, or its own date would replace the current
        // one.
        if (const int model = db->FindSchema(type)->GetDefaultRecord()) record.CopyFromRecord(BData(db, model));
        record.SetDate(kBrewDateField, NowMs());
    }
    cmd->currentItem = record.GetId();
    const int option = OptionOf(type);
    if (IsLibraryType(type) && GetOpenMode(*cmd, option) == SView::kOwnFrame) {
        if (!EditNewRecordInDialog(cmd)) delete cmd;
        return true;
    }
    const bool recipe = type == OpenViewId::Recipe;
    SView* view = openview::NewHiddenView(openview::ParentFor(*this, *cmd));
    view->CreateEditorFromCommand(cmd, type, record.GetId(),
                                  openview::Group(*this, *cmd, recipe ? OpenViewId::RecipeEditorTitle
                                                                      : OpenViewId::EditorTitle));
    view->groupId = recipe ? OpenViewId::RecipeEditorGroup : OpenViewId::EditorGroup;
    PlaceView(view, *cmd, option);
    view->Show();
    return true;
}

// Cancelling the dialog skips Submit, and either failure deletes the new record. A template set by
// the command, as for EquipmentSetup, wins over the record's schema id.
bool KWDocument::EditNewRecordInDialog(BCommand* cmd) {
    BData record(cmd->db, cmd->currentItem);
    const int templateId = cmd->templateId > 0 ? cmd->templateId : record.GetSchemaId();
    wxWindow* parent = frame ? static_cast<wxWindow*>(frame) : SFrame::GetMainFrame();
    if (record.EditInDialog(parent, templateId, ResourceText(record.GetSchemaId(), Fid::ResShortName), false) &&
        Submit(cmd))
        return true;
    record.Delete();
    return false;
}

// The user edits a duplicate, so the stored record is untouched while the dialog is open. On
// acceptance the command carries the original in currentItem and the duplicate in value. On cancel
// the duplicate is deleted and the answer is still true. The command must not be deleted here,
// since OpenRecord does that after the call.
bool KWDocument::EditInventoryRecord(BCommand* cmd) {
    if (cmd->currentItem < 1) return false;
    BData record(cmd->db, cmd->currentItem);
    if (!record.IsValid()) return RefuseCommand(kFile, 280);
    const int templateId = InventoryTemplate(record.GetSchemaId());
    if (!templateId) return false;
    BData copy(cmd->db, record.Duplicate());
    wxWindow* parent = cmd->frame ? cmd->frame : (frame ? static_cast<wxWindow*>(frame) : SFrame::GetMainFrame());
    if (!copy.EditInDialog(parent, templateId, GetResourceString(Corekit::GetResource(), kInventoryTitle),
                           false)) {
        copy.Delete();
        return true;
    }
    cmd->commandId = CommandId::EditRecord;
    cmd->opKind = OpKind::Edit;
    cmd->selectionCount = 1;
    cmd->value = copy.GetId();
    // The command is pointed at the library table of the record's type, not at the inventory table
    // it came from.
    cmd->itemTable = cmd->db->GetTable(record.GetSchemaId());
    // At once and off the undo list: an inventory change is no library edit to take back.
    ExecuteCommand(cmd);
    return true;
}

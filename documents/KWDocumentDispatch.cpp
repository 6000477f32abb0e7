// The document's command dispatcher: every command id the views and the frame do not handle
// themselves, with what it requires and whom it goes to. Handlers built elsewhere are reached
// through the table as they land; until then their ids answer false (the caller keeps the
// command).
#include <unordered_map>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Help.h"
#include "corekit/ui/Browser.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SView.h"
#include "documents/CommandForms.h"
#include "documents/DispatchRules.h"
#include "documents/DocumentCloud.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"
#include "documents/OpenViewIds.h"
#include "documents/RootTables.h"

namespace dispatch {
namespace {
constexpr int kWebSiteText = 10871;
constexpr int kCloudRefreshOption = 8772;
constexpr int kOptionsPage = 7876;
constexpr int kPreviewLayoutMenu = 7400;

// The pop-up menus: 0 is a separator.
const std::unordered_map<int, std::vector<int>>& PopupMenus() {
    // Each key must also be registered for Popup in Table(), and the reverse: Popup looks its id
    // up with at(), which throws for an id without a menu.
    static const std::unordered_map<int, std::vector<int>> menus = {
        {7380, {7820, 7389, 7414, 7415, 9243, 0, 7701, 7377, 7420, 7417, 0, 7738, 7419, 0, 9840, 9654, 0, 7416, 7760,
                7418, 8866, 7381, 0, 7390}},
        {7405, {7403, 7406, 7426, 7421, 7423}},
        {7413, {7408, 7409, 7410, 7411, 7412}},
        {7500, {7428, 0, 7430, 7434, 7478, 7482}},
        {8296, {7372, 8717, 0, 7488, 7448, 0, 7391, 7501, 0, 8890, 9057, 7867}},
        {8627, {7477, 8288, 0, 8336, 0, 9941, 9942, 8290, 0, 8333, 8291, 8289, 0, 7373}},
        {7400, {7402, 7401, 7399}},
    };
    return menus;
}

// Holds the function that shows a pop-up menu, replaceable through SetPopupShower. The default
// copies the ids and adds -1 as the end mark, because PopupMenu gets a bare pointer without a
// length.
PopupShower& Shower() {
    static PopupShower shower = [](BCommand& cmd, const std::vector<int>& items, const wxString& title) {
        std::vector<int> ids = items;
        ids.push_back(-1);
        cmd.PopupMenu(ids.data(), false, title);
    };
    return shower;
}

std::function<void()>& AboutHook() {
    static std::function<void()> hook;
    return hook;
}

Outcome Popup(Call& call) {
    const int id = call.cmd.commandId;
    wxString title;
    // The preview-layout menu goes without a title.
    if (id != kPreviewLayoutMenu) GetResourceText(id, Fid::ResShortName, title);
    Shower()(call.cmd, PopupMenus().at(id), title);
    return Outcome::Done;
}

// The pages on the maker's site; its address is a text of the resources.
Outcome WebPage(Call& call) {
    // The ids must match those registered for WebPage in Table(), since at() throws for one that
    // is absent. The empty path of 8333 opens the site's front page.
    static const std::unordered_map<int, const char*> pages = {
        {8333, ""}, {8289, "/forum"}, {8290, "/video"}, {8291, "/support"}, {9941, "/getting-started"},
        {9942, "/whats-new"}};
    wxString site = GetResourceString(Corekit::GetResource(), kWebSiteText);
    while (site.EndsWith("/")) site.RemoveLast();
    const wxString url = site + pages.at(call.cmd.commandId);
    const wxString lower = url.Lower();
    // Only web addresses: a text changed to name a file or a program opens nothing.
    if (lower.StartsWith("https://") || lower.StartsWith("http://")) OpenInBrowser(url);
    return Outcome::Done;
}

// What an opener answers: true, it took the command.
Outcome Took(bool taken) { return taken ? Outcome::Kept : Outcome::NotMine; }

// Shared guard for openers that need a selected record: with nothing selected the opener is not
// called and the command stays with the caller.
Outcome WithSelection(Call& call, bool (KWDocument::*open)(BCommand*)) {
    if (call.cmd.selectionCount < 1) return Outcome::NotMine;
    return Took((call.doc.*open)(&call.cmd));
}

Outcome OpenTable(Call& call) { return Took(call.doc.OpenTableView(&call.cmd)); }
Outcome OpenReport(Call& call) { return Took(call.doc.OpenRecordView(&call.cmd)); }
Outcome OpenTool(Call& call) { return Took(call.doc.OpenToolView(&call.cmd)); }
Outcome OpenCalendar(Call& call) { return Took(call.doc.OpenCalendarView(&call.cmd)); }
Outcome NewRecord(Call& call) { return Took(call.doc.OpenRecordEditor(&call.cmd)); }
Outcome Open(Call& call) { return WithSelection(call, &KWDocument::OpenRecord); }

// The id is rewritten before the call, so OpenRecordView sees the record view's id instead of
// 3571.
Outcome PreviewAsRecordView(Call& call) {
    call.cmd.commandId = OpenViewId::RecordView;
    return OpenReport(call);
}

Outcome EquipmentSetup(Call& call) {
    call.cmd.templateId = OpenViewId::EquipmentSetup;
    return NewRecord(call);
}

Outcome RefreshCloud(Call& call) {
    call.doc.RefreshCloud();
    return Outcome::Done;
}

Outcome About(Call& call) { return call.doc.ShowAbout() ? Outcome::Done : Outcome::NotMine; }

Outcome SelectAll(Call& call) {
    call.doc.SelectAll(&call.cmd);
    return Outcome::Done;
}

Outcome HidePreview(Call& call) {
    if (call.IsListView()) call.cmd.view->SetPreviewShown(false);
    return Outcome::Done;
}

Outcome SplitPreview(Call& call) {
    // Both ids share this handler: 7401 passes true, 7402 passes false.
    if (call.IsListView()) call.cmd.view->SetSplitMode(call.cmd.commandId == 7401);
    return Outcome::Done;
}

Outcome RecipePane(Call& call) {
    if (!call.cmd.db || !call.OpenView()) return Outcome::NotMine;
    SPanel* form = call.RecipeEditorForm();
    SBook* notebook = call.RecipeNotebook();
    // The notebook's pages are found by command id, so a page's id and its command must stay
    // equal. The form is then filled again from its data and the title bar redrawn.
    if (form && notebook && notebook->SelectPageById(call.cmd.commandId)) {
        form->TransferData(false);
        if (STitle* header = call.cmd.view->GetTitleBar()) header->Refresh();
    }
    return Outcome::Done;
}

// In a recipe editor the tool works on the editor's record, with what was typed taken in first
// and the result shown afterwards; elsewhere on the one selected recipe.
Outcome RecipeTool(Call& call) {
    BCommand& cmd = call.cmd;
    if (!cmd.db || !call.OpenView()) return Outcome::NotMine;
    if (SPanel* pane = call.RecipeEditorPane()) {
        // Typed values must be taken in before the tool runs, or it would work on the record as it
        // was before the typing.
        pane->TransferData(true);
        SPanel* form = call.RecipeEditorForm();
        cmd.currentItem = form->GetWorkingCopy().GetId();
        // The answer is kept in a local because the command may belong to someone else once the
        // tool has taken it; the lines below touch only the pane. They run even after a refusal.
        const bool taken = call.doc.RecipeToolCommand(&cmd);
        pane->UpdateControls(0);
        pane->TransferData(false);
        return Took(taken);
    }
    // Outside an editor there must be exactly one recipe: no selection, several records or a
    // record of another type all leave the command with the caller.
    if (cmd.selectionCount != 1 || cmd.currentItem < 1) return Outcome::NotMine;
    if (BData(cmd.db, cmd.currentItem).GetSchemaId() != OpenViewId::Recipe) return Outcome::NotMine;
    return Took(call.doc.RecipeToolCommand(&cmd));
}

Outcome AddToInventory(Call& call) { return Took(call.doc.AddToInventory(&call.cmd)); }
Outcome AddToShoppingList(Call& call) { return Took(call.doc.AddToShoppingList(&call.cmd)); }

// Handled whether or not there was anything to do: an empty shopping list, a view without a
// calendar or an exchange without the cloud layer leave the command to be freed here.
Outcome ClearShoppingList(Call& call) {
    return call.doc.ClearShoppingList(&call.cmd) ? Outcome::Kept : Outcome::Done;
}
Outcome ShiftCalendar(Call& call) { return call.doc.ShiftCalendar(&call.cmd) ? Outcome::Kept : Outcome::Done; }
Outcome SendExchangeRecord(Call& call) {
    return call.doc.SendExchangeRecord(&call.cmd) ? Outcome::Kept : Outcome::Done;
}

// Without an open view the answer is NotMine, since the dialog needs both the view and its type.
Outcome ExchangeDataDialog(Call& call) {
    SView* view = call.OpenView();
    if (!view) return Outcome::NotMine;
    call.doc.ExchangeDataDialog(view, view->GetViewType());
    return Outcome::Done;
}

Outcome CheckForUpdates(Call& call) {
    call.doc.RequestVersionCheck(true);
    return Outcome::Done;
}

// The add-on page, filtered to the kind of library data the command names.
Outcome ShowAddOns(Call& call) {
    // The ids must match those registered for ShowAddOns in Table(). As an example, 9862 passes
    // type 7403, while 8344 passes 0.
    static const std::unordered_map<int, int> tableTypes = {
        {8344, 0},    {9862, 7403}, {9863, 7406}, {9864, 7423}, {9865, 7426}, {9866, 7421},
        {9867, 7430}, {9868, 7428}, {9869, 7434}, {9870, 7478}, {9871, 7482}};
    return call.doc.ShowAddOns(tableTypes.at(call.cmd.commandId)) ? Outcome::Done : Outcome::NotMine;
}

// The answers of web fetches: handled once, then freed.
Outcome CompareVersion(Call& call) {
    // The command is deleted soon after this returns, so CompareVersion must not keep its address;
    // the same holds for DownloadInstaller below.
    call.doc.CompareVersion(&call.cmd);
    return Outcome::Done;
}
Outcome DownloadInstaller(Call& call) {
    call.doc.DownloadInstaller(&call.cmd);
    return Outcome::Done;
}

// Handles 7507, the removal, and 7508. Both need a selection, a database and an open shopping list
// view. A removal builds a selection table only for more than one record, whereas 7508 builds it
// for a single one too.
Outcome ShoppingListChange(Call& call) {
    BCommand& cmd = call.cmd;
    const bool remove = cmd.commandId == 7507;
    if (remove && cmd.selectionCount < 1) return Outcome::NotMine;
    // Built before the view is checked; if that check then fails, ProcessCommand frees the new
    // table on NotMine.
    if (remove && cmd.selectionCount > 1) call.BuildSelection();
    SView* view = call.OpenView();
    if (!call.IsListView() || view->GetViewType() != OpenViewId::ShopList || !cmd.db) return Outcome::NotMine;
    if (!remove) {
        if (cmd.selectionCount < 1) return Outcome::NotMine;
        call.BuildSelection();
        return call.Submit();
    }
    return call.doc.Submit(&cmd) ? Outcome::Kept : Outcome::NotMine;
}

Outcome PrintList(Call& call) {
    if (call.cmd.view) call.cmd.view->PrintList();
    return Outcome::Done;
}

Outcome DefaultReport(Call& call) {
    SView* view = call.OpenView();
    if (call.IsListView() && view->GetListPreview()) view->GetListPreview()->AskDefaultReport();
    return Outcome::Done;
}

Outcome ShowOptions(Call& call) {
    if (DocumentFrame* documentFrame = call.doc.GetFrameOf(call.cmd)) documentFrame->ShowOptions(kOptionsPage);
    return Outcome::Done;
}

Outcome HelpIndex(Call&) {
    ShowHelp(0);
    return Outcome::Done;
}

// Swallows the command: Done frees it and reports it handled, so the caller does not try it
// elsewhere.
Outcome Nothing(Call&) { return Outcome::Done; }

Outcome PrintForm(Call& call) {
    if (!call.cmd.db || !call.OpenView()) return Outcome::NotMine;
    call.cmd.view->Print();
    return Outcome::Done;
}

Outcome Replace(Call& call) {
    call.BuildSelection();
    return call.Submit();
}

Outcome Favorites(Call& call) {
    // A missing frame, or one that is not a DocumentFrame, gives a null pointer and nothing
    // happens. The id goes along so that EditFavorites can tell 8863 from 8864.
    if (auto* documentFrame = dynamic_cast<DocumentFrame*>(call.cmd.frame)) documentFrame->EditFavorites(call.cmd.commandId);
    return Outcome::Done;
}

Outcome ChangeDataDirectory(Call& call) {
    call.doc.ChangeDataDirectory();
    return Outcome::Done;
}

Outcome AutoSave(Call& call) {
    call.doc.AutoSave();
    return Outcome::Done;
}

using Handler = Outcome (*)(Call&);

// Plain assignment, so an id listed twice goes to the handler added last, without any warning.
void Add(std::unordered_map<int, Handler>& table, std::initializer_list<int> ids, Handler handler) {
    for (int id : ids) table[id] = handler;
}

// Built once, on the first command, and only read afterwards. Handlers are plain function
// pointers, so a lambda added here must not capture anything.
const std::unordered_map<int, Handler>& Table() {
    static const std::unordered_map<int, Handler> table = [] {
        std::unordered_map<int, Handler> t;
        Add(t, {3570, 8753}, RefreshCloud);
        Add(t, {3571}, PreviewAsRecordView);
        Add(t, {8948, 8956, 9960}, OpenReport);
        Add(t, {5030, 7371, 7870, 7871, 8958}, Open);
        Add(t, {5034, 7370}, Delete);
        Add(t, {7362}, [](Call& c) { return Took(c.doc.OpenFileDialog(&c.cmd)); });
        Add(t, {7364, 7369}, [](Call& c) { return Took(c.doc.ImportExportDialog(&c.cmd)); });
        Add(t, {7365, 7398}, Print);
        Add(t, {7366, 7367}, CutOrCopy);
        Add(t, {7368}, Paste);
        // These command ids are also the type ids of the lists in the column defaults: 7372, for
        // one, is both the command and the key of its column set.
        Add(t, {7372, 7391, 7403, 7406, 7421, 7423, 7426, 7428, 7430, 7434, 7448, 7478, 7482, 7488, 8717, 8890, 8903,
                9057},
            OpenTable);
        Add(t, {7373}, About);
        Add(t, {7380, 7405, 7413, 7500, 8296, 8627, 7400}, Popup);
        Add(t, {7399}, HidePreview);
        Add(t, {7401, 7402}, SplitPreview);
        Add(t, {7425}, Rename);
        Add(t, {7443, 7475, 8054, 8168, 8222, 8359, 8811, 9140, 9974}, RecipePane);
        Add(t, {7468, 7469, 7470, 7471, 7472, 7498, 7499, 8217}, RecipeTool);
        Add(t, {7476}, SelectAll);
        Add(t, {7477}, Help);
        Add(t, {7490, 7491, 7492, 7493, 9217}, AddToInventory);
        Add(t, {7501}, OpenCalendar);
        Add(t, {7502}, ClearShoppingList);
        Add(t, {7503, 7504, 7505, 7506, 9219}, AddToShoppingList);
        Add(t, {7507, 7508}, ShoppingListChange);
        Add(t, {7510, 7511, 7512, 7513, 7514}, ShiftCalendar);
        // The tools' ids come from a list of their own. One equal to an id added above would take
        // over that entry, and one equal to an id added below would lose its own.
        for (int tool : ToolTypeIds()) t[tool] = OpenTool;
        Add(t, {7859}, PageSetup);
        Add(t, {7861}, PrintList);
        Add(t, {7867}, ChooseColumns);
        Add(t, {7873}, DefaultReport);
        Add(t, {7875, 8411, 9878}, ShowOptions);
        Add(t, {7898}, CopyToOptionFolder);
        Add(t, {7946}, MakeDefaultRecipe);
        Add(t, {8230}, SetPrice);
        Add(t, {8288}, HelpIndex);
        Add(t, {8289, 8290, 8291, 8333, 9941, 9942}, WebPage);
        Add(t, {8336}, CheckForUpdates);
        Add(t, {8344, 9862, 9863, 9864, 9865, 9866, 9867, 9868, 9869, 9870, 9871}, ShowAddOns);
        Add(t, {8353}, Nothing);
        Add(t, {8477}, ChangeDataDirectory);
        Add(t, {8597}, PrintForm);
        Add(t, {8773}, ShareCloudRecipes);
        Add(t, {8774}, ConnectCloud);
        Add(t, {8785}, Replace);
        Add(t, {8813}, UploadToCloud);
        Add(t, {8836}, [](Call& c) { return Took(c.doc.ExportList(&c.cmd)); });
        Add(t, {8863, 8864}, Favorites);
        Add(t, {8955, 9589}, CopyToChosenFolder);
        Add(t, {8960}, CompareVersion);
        Add(t, {8962}, DownloadInstaller);
        Add(t, {9035}, EquipmentSetup);
        Add(t, {7392, 7404, 7407, 7422, 7424, 7427, 7429, 7431, 7435, 7442, 7449, 7456, 7480, 7485}, NewRecord);
        Add(t, {9103}, AutoSave);
        Add(t, {9408}, [](Call& c) {
            c.doc.RecoverDialog(c.cmd);
            return Outcome::Done;
        });
        Add(t, {9574}, RateCloudRecipe);
        Add(t, {9591}, MoveToChosenFolder);
        Add(t, {9903}, [](Call& c) {
            c.doc.ImportPreviousVersion(false);
            return Outcome::Done;
        });
        Add(t, {10033}, [](Call& c) {
            c.doc.BackupDialog(&c.cmd, false);
            return Outcome::Done;
        });
        Add(t, {10034}, [](Call& c) {
            c.doc.RestoreDialog(&c.cmd);
            return Outcome::Done;
        });
        Add(t, {10194}, SendExchangeRecord);
        Add(t, {10196}, ExchangeDataDialog);
        return t;
    }();
    return table;
}
}  // namespace

PopupShower SetPopupShower(PopupShower shower) {
    // The old function is moved out and handed back, so a caller can put it back later. An empty
    // function must not stay in place, as Popup calls it without a check.
    PopupShower previous = std::move(Shower());
    Shower() = std::move(shower);
    return previous;
}
}  // namespace dispatch

// The answer settles ownership: after true the caller must not touch the command again, after
// false it still owns it. A null command or an id without a handler gives false.
bool KWDocument::ProcessCommand(BCommand* cmd) {
    if (!cmd) return false;
    SDocument::ProcessCommand(cmd);
    // The view is used only once it is known to be open, as it may have closed since the command
    // was made. CancelCommand relies on cloudFlag to decide whether a cloud lock is to be
    // released.
    if (cmd->view && IsWindowOpen(cmd->view) && cmd->view->GetViewType() == OpenViewId::CloudList) cmd->cloudFlag = true;
    const auto& table = dispatch::Table();
    const auto found = table.find(cmd->commandId);
    if (found == table.end()) return false;
    // Remembered so that a table built by the handler can be told from the caller's own. If the
    // command came with 0 and leaves with 57, table 57 is freed on NotMine; if it came with 57,
    // that table stays.
    const int callersSelection = cmd->selectionTable;
    dispatch::Call call{*this, *cmd};
    switch (found->second(call)) {
        case dispatch::Outcome::NotMine:
            // A selection built here for a command not taken goes; one the caller made stays.
            if (cmd->selectionTable != callersSelection) cmd->FreeSelectionTable();
            return false;
        // The command now belongs to whoever took it and may already be gone, so nothing here
        // reads it.
        case dispatch::Outcome::Kept: return true;
        case dispatch::Outcome::Done:
            // Unlike NotMine, this frees the selection table even when the caller made it, because
            // the command ends here.
            cmd->FreeSelectionTable();
            // Commands passed in must therefore come from new; one on the stack would break here
            // as soon as a handler answers Done.
            delete cmd;
            return true;
    }
    return false;
}

void KWDocument::SelectAll(BCommand* cmd) {
    auto* documentFrame = dynamic_cast<DocumentFrame*>(cmd->frame);
    // Works on the frame's active view, not the view named in the command. Without a document
    // frame, an active view or a list in it, nothing is selected.
    SView* active = documentFrame ? documentFrame->GetActiveView() : nullptr;
    SListCtrl* list = active && active->GetListPane() ? active->GetListCtrl() : nullptr;
    if (!list) return;
    list->SelectAll();
    list->SetFocus();
}

void KWDocument::RefreshCloud() {
    if (!m_cloud) return;
    const int minutes = Corekit::GetOptions().GetInt(dispatch::kCloudRefreshOption);
    // Anything below 2 minutes, including 0 or a negative setting, counts as one minute. A setting
    // of 15 gives 900,000 ms from now, and the LL suffix keeps the product in 64 bits.
    m_cloud->RequestFoldersAndRecipes(NowMs() + (minutes >= 2 ? minutes * 60'000LL : 60'000LL));
}

// Without a hook it answers false, so command 7373 goes back to the caller unhandled.
bool KWDocument::ShowAbout() {
    if (!dispatch::AboutHook()) return false;
    dispatch::AboutHook()();
    return true;
}

// Passing an empty function removes the hook again.
void KWDocument::SetAboutHook(std::function<void()> hook) { dispatch::AboutHook() = std::move(hook); }

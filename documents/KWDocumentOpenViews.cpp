// The views of a table or folder, of one record's report, of a calculator and of the brew
// calendar. An open view that already shows the same list or report comes forward instead.
#include <algorithm>

#include "corekit/data/BData.h"
#include "corekit/data/BFilter.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SPanelDb.h"
#include "documents/CommandForms.h"
#include "documents/DocumentCloud.h"
#include "documents/OpenViewIds.h"
#include "documents/OpenViewParts.h"

namespace {
constexpr const char* kFile = "Documents/KWDocumentOpenViews.cpp";
constexpr int kReportChoiceLabel = 6563;
constexpr int kCloudRefreshOption = 8772;
constexpr int kCloudSearchField = 8935;
constexpr int kCloudSearchDefault = 8939;
constexpr int kToolOpKind = 2;
constexpr int kTitledList = 1;

// The pane above a search list: the first record of the settings table in its own template.
void AddSearchPane(SView* view, BDb* db, int settingsTable) {
    BData settings(db, db->GetTable(settingsTable));
    if (!settings.IsTable() || settings.TableSize() == 0) return;
    BData record(db, settings.TableGetAt(0));
    if (settingsTable == OpenViewId::CloudSearchSettings)
        record.SetString(kCloudSearchField, GetResourceString(Corekit::GetResource(), kCloudSearchDefault));
    auto* pane = new SPanel(view, wxID_ANY);
    pane->SetData(db, record.GetId(), settingsTable);
    view->SetListSearchPanel(pane);
}

// The filters and refresh hooks of the lists whose records the search and inventory code
// chooses, all in this one place. The search page above the results (template 8894) searches
// again through every view's update, which refills the results here.
void InstallListHooks(SView* view, BDb* db, int type, const BData& folder) {
    const int folderType = folder.GetInt(Fid::TableType);
    if (folderType == OpenViewId::Style) {
        view->AddListFilter(new BFilter(KWDocument::FilterStyleGuide, db));
    } else if (type == OpenViewId::SearchResults) {
        view->AddListFilter(new BFilter(KWDocument::FilterAcceptAll, nullptr));
        view->updateCallback = KWDocument::RefillSearchResults;
    } else if (folderType == OpenViewId::Inventory) {
        // References to the library's ingredients, gathered again at every update of the view.
        KWDocument::BuildInventoryList(db, folder.GetId());
        view->AddListFilter(new BFilter(KWDocument::FilterInStock, db));
        view->updateCallback = KWDocument::RefillInventoryList;
    }
}
}  // namespace

void openview::SetPreviewCommands(SView* view) {
    view->SetPreviewCommands(7365, 7398, 8420, 7399, 7395, 7873,
                             GetResourceString(Corekit::GetResource(), kReportChoiceLabel),
                             OpenViewId::PreviewZoomOption);
}

bool KWDocument::OpenTableView(BCommand* cmd) {
    const int type = cmd->commandId;
    BDb* db = cmd->db ? cmd->db : &m_db;
    const int folderHandle = cmd->tableHandle ? cmd->tableHandle : db->GetTable(type);
    // The cloud lists of a build without the cloud layer cannot open; their commands stay disabled.
    if (!folderHandle || !cmd->frame || !IsRootTableOfThisBuild(type)) return RefuseCommand(kFile, 60);
    if (SView* open = FindView(type, folderHandle, 0x04)) {
        ActivateWindow(open);
        if (type == OpenViewId::CloudList && m_cloud) m_cloud->ShowCloudFolder(open, nullptr, 0);
        delete cmd;
        return true;
    }
    SListColumns* columns = GetColumnSet(type);
    if (!columns) return RefuseCommand(kFile, 70);
    BData folder(db, folderHandle);

    int titleGroup = OpenViewId::ListTitle;
    bool sorted = true;
    bool labelEditing = true;
    if (type == OpenViewId::CloudList) {
        titleGroup = OpenViewId::CloudListTitle;
        folder.SetInt(Fid::TExtra, 0);
    } else if (type == OpenViewId::CloudSearch || type == OpenViewId::Archive) {
        titleGroup = OpenViewId::CloudSearchTitle;
        sorted = type == OpenViewId::Archive;
        labelEditing = false;
    }
    const bool plainList = titleGroup != OpenViewId::CloudSearchTitle;
    SView* view = openview::NewHiddenView(openview::ParentFor(*this, *cmd));
    view->filePath = cmd->argument;
    view->CreateList(db, type, folderHandle, columns, plainList ? OpenViewId::ListSplitOption : 0,
                     openview::Group(*this, *cmd, titleGroup), plainList ? OpenViewId::ListSashBelowOption : 0,
                     plainList ? OpenViewId::ListSashBesideOption : 0, plainList ? kTitledList : 0);
    view->SetListSorted(sorted);
    if (!labelEditing) view->GetListPane()->DisableLabelEditing();
    if (type == OpenViewId::SearchResults) AddSearchPane(view, db, OpenViewId::SearchSettings);
    if (type == OpenViewId::CloudSearch) AddSearchPane(view, db, OpenViewId::CloudSearchSettings);
    SetListAccelerators(view);
    InstallListHooks(view, db, type, folder);
    if (type == OpenViewId::CloudList && m_cloud) m_cloud->PrepareCloudList(view);
    view->SetPreviewResolver(reportFolders);
    openview::SetPreviewCommands(view);
    view->groupId = type == OpenViewId::Recipe ? OpenViewId::RecipeListGroup : type;
    PlaceView(view, *cmd, OpenViewId::ListOption);
    view->Show();
    view->RestoreSashPosition();
    if (type == OpenViewId::CloudList && m_cloud) {
        // The list's first refresh waits 90 seconds per minute of the interval.
        const int minutes = std::max(1, Corekit::GetOptions().GetInt(kCloudRefreshOption));
        m_cloud->RequestFoldersAndRecipes(NowMs() + 90'000LL * (minutes < 2 ? 1 : minutes));
    }
    delete cmd;
    return true;
}

bool KWDocument::OpenRecordView(BCommand* cmd) {
    if (!cmd->frame) return RefuseCommand(kFile, 120);
    BDb* db = cmd->db ? cmd->db : &m_db;
    if (SView* open = FindView(cmd->commandId, cmd->currentItem, 0x20)) {
        ActivateWindow(open);
        delete cmd;
        return true;
    }
    const bool shared = cmd->commandId == OpenViewId::SharedRecipeView;
    SView* view = openview::NewHiddenView(openview::ParentFor(*this, *cmd));
    view->filePath = cmd->argument;
    view->CreatePreview(db, cmd->commandId, cmd->currentItem, reportFolders, cmd->value,
                        openview::Group(*this, *cmd,
                                        shared ? OpenViewId::SharedRecipeViewTitle : OpenViewId::RecordViewTitle));
    view->groupId = cmd->commandId;
    PlaceView(view, *cmd, OpenViewId::ListOption);
    view->Show();
    delete cmd;
    return true;
}

bool KWDocument::OpenToolView(BCommand* cmd) {
    // A calculator this build does not register cannot open; its command stays disabled.
    if (!cmd->frame || !m_db.HasSchema(cmd->commandId)) return RefuseCommand(kFile, 140);
    const int record = FindToolRecord(cmd->commandId);
    if (!record) return RefuseCommand(kFile, 145);
    cmd->opKind = kToolOpKind;
    cmd->db = &m_db;
    cmd->currentItem = record;
    SView* view = openview::NewHiddenView(openview::ParentFor(*this, *cmd));
    // The view keeps the command: the tool edits its one record in place. A tool record has no
    // name, so the view is titled as the tool: its Menu Name, icon and tip, the Short Name on
    // its tab.
    view->KeepCommand(cmd);
    view->db = &m_db;
    view->CreateEditor(&m_db, cmd->commandId, record, openview::Group(*this, *cmd, OpenViewId::ToolTitle));
    view->groupId = OpenViewId::ToolGroup;
    PlaceView(view, *cmd, OpenViewId::ToolOption);
    view->Show();
    return true;
}

bool KWDocument::OpenCalendarView(BCommand* cmd) {
    if (!cmd->frame) return RefuseCommand(kFile, 160);
    if (SView* open = FindView(OpenViewId::Calendar, 0, 0x01)) {
        ActivateWindow(open);
        delete cmd;
        return true;
    }
    cmd->opKind = kToolOpKind;
    SView* view = openview::NewHiddenView(openview::ParentFor(*this, *cmd));
    view->CreateCalendar(&m_db, OpenViewId::Calendar, GetCalendarEntries,
                         openview::Group(*this, *cmd, OpenViewId::CalendarTitle));
    view->KeepCommand(cmd);
    view->groupId = OpenViewId::CalendarGroup;
    PlaceView(view, *cmd, OpenViewId::RecipeEditorOption);
    view->Show();
    return true;
}

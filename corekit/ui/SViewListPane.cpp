// The list side of SView: a folder's records in an SPanelDb with a preview of the selected one
// beside or below it in a splitter, the breadcrumb of recipe folders, and the split and sash
// positions kept in the options record.
#include <wx/filename.h>
#include <wx/splitter.h>

#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SView.h"

namespace {
constexpr const char* kFile = "Corekit/SViewListPane.cpp";
constexpr int kRecipes = 7372;
constexpr int kCloudSummary = 8717;
constexpr int kCloudLocalRecipe = 8711;
constexpr int kCloudHasLocal = 8715;
// Position for the very first split only: CreateList then either applies the stored mode or
// unsplits.
constexpr int kFirstSplit = 150;
constexpr int kMinPaneSize = 100;
// A splitter smaller than this is still being laid out: its sash says nothing about the user's choice.
constexpr int kMinTrackedSize = 12;

// Options by id; an id of 0 is a view without a stored split.
int Option(int id) { return id ? Corekit::GetOptions().GetInt(id) : 0; }
void StoreOption(int id, int value) {
    if (id) Corekit::GetOptions().SetInt(id, value);
}
}  // namespace

SListCtrl* SView::GetListCtrl() const { return list ? list->GetList() : nullptr; }

int SView::GetListTable() const {
    const SListCtrl* listCtrl = GetListCtrl();
    return listCtrl ? listCtrl->GetSourceTable() : 0;
}

// Fills folderPath with the handles down to this folder and m_pathNames with their names, and
// returns the names joined. The first level takes the menu name of the recipes, so a folder Winter
// inside Soups gives that menu name followed by " > Soups > Winter". Without a path both lists
// stay empty and the folder's own name is the title.
wxString SView::BuildFolderPath() {
    folderPath.clear();
    m_pathNames.clear();
    if (!BData::GetFolderPath(folderPath, db, db->GetTable(kRecipes), folder.GetId())) {
        folderPath.clear();
        return folder.TGetName();
    }
    wxString title;
    for (int handle : folderPath) {
        const BData level(db, handle);
        if (!level.IsTable()) continue;
        m_pathNames.push_back(m_pathNames.empty() ? ResourceMenuName(kRecipes) : level.TGetName());
        // The name has been added already, so a size of 1 means the first level, which gets no
        // separator.
        title << (m_pathNames.size() > 1 ? " > " : "") << m_pathNames.back();
    }
    return title;
}

void SView::CreateList(BDb* listDb, int itemType, int folderHandle, SListColumns* columns, int splitOptionId,
                       SGroup* titleCommands, int horizontalSashOptionId, int verticalSashOptionId, int listFlags) {
    viewType = resourceId = itemType;
    db = listDb;
    // Attached before the title is chosen, because BuildFolderPath reads folder.
    folder.Attach(db, folderHandle);
    folderPath.clear();
    m_pathNames.clear();
    wxString title;
    if (!filePath.empty())
        title = wxFileName(filePath).GetFullName();
    else if (itemType != kRecipes || folderHandle == db->GetTable(kRecipes))
        title = ResourceMenuName(itemType);
    else
        title = BuildFolderPath();
    SetTitlePath(title, false);

    DropSizer();
    splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D, "splitter");
    wxArrayString levels;
    for (const wxString& name : m_pathNames) levels.push_back(name);
    list = new SPanelDb(this, splitter, folder, columns, title.wc_str(), titleCommands, listFlags,
                        levels.empty() ? nullptr : &levels);
    if (STitle* bar = list->GetTitleBar()) bar->SetPathClickHandler(&SView::PathClicked, this);
    wxString reports;
    GetReportsDir(reports);
    listPreview = new SPanelPreview(this, splitter, reports, true);
    splitter->SetSashGravity(0.5);
    splitter->SetMinimumPaneSize(kMinPaneSize);
    splitter->SplitHorizontally(list, listPreview, kFirstSplit);
    splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &SView::OnSashChanged, this);

    // The ids go in before SetSplitMode, which writes the mode back under splitOption.
    splitOption = splitOptionId;
    horizontalSashOption = horizontalSashOptionId;
    verticalSashOption = verticalSashOptionId;
    // 0 leaves the list alone, 2 puts the preview beside it, and other values put it below.
    const int split = Option(splitOption);
    if (split != 0) {
        SetSplitMode(split == 2);
    } else {
        splitter->Unsplit(listPreview);
        listPreview->Hide();
    }
    splitter->SetSize(GetClientSize());
}

// Only a recipe folder below the root has a breadcrumb. The returned title is not needed here,
// just the names that BuildFolderPath leaves in m_pathNames.
void SView::RefreshPath() {
    if (viewType != kRecipes || !db || !folder.IsValid() || folder.GetId() == db->GetTable(kRecipes)) return;
    BuildFolderPath();
    wxArrayString levels;
    for (const wxString& name : m_pathNames) levels.push_back(name);
    if (list && list->GetTitleBar()) list->GetTitleBar()->SetPath(levels);
}

// view must be the SView pointer that CreateList registered with the title bar, as the cast checks
// nothing.
void SView::PathClicked(void* view, int level) { static_cast<SView*>(view)->OnPathClick(level); }

void SView::OnPathClick(int level) {
    if (level < 0 || level >= static_cast<int>(folderPath.size())) return;
    auto cmd = std::make_unique<BCommand>();
    FillCommand(cmd.get());
    cmd->currentItem = folderPath[level];
    cmd->selectionCount = 1;
    // The cloud list's root level is no folder of the database: it opens the cloud list.
    cmd->commandId = resourceId == kCloudSummary && folderPath[level] == 0 ? kCloudList : kOpen;
    SDocument* target = GetDocument();
    // True means the document has taken the command over; otherwise the unique_ptr still deletes
    // it.
    if (target && target->ProcessCommand(cmd.get())) cmd.release();
}

void SView::SetListSorted(bool sorted) {
    if (SListCtrl* listCtrl = GetListCtrl()) listCtrl->sorted = sorted;
}

void SView::CustomizeColumns() {
    SListCtrl* listCtrl = GetListCtrl();
    if (!listCtrl || !db || !listCtrl->GetColumns()) return;
    // The type is read from the listed table, not from viewType, and picks both the schema offered
    // and the lists reloaded.
    const int itemType = listCtrl->GetTable().GetInt(Fid::TableType);
    BSchema* schema = db->FindSchema(itemType);
    if (!schema) return;
    if (!listCtrl->GetColumns()->Customize(this, schema)) return;
    if (SDocument* target = GetDocument()) target->ReloadLists(itemType);
}

void SView::AddListFilter(BFilter* filter) {
    SListCtrl* listCtrl = GetListCtrl();
    if (!listCtrl) {
        SAssert(false, kFile, 310, __DATE__);
        return;
    }
    listCtrl->AddFilter(filter);
}

void SView::SetListSearchPanel(SPanel* panel) {
    if (!list) {
        SAssert(false, kFile, 320, __DATE__);
        return;
    }
    list->SetHeaderPanel(panel);
}

void SView::SetPreviewCommands(int printRid, int unusedRid, int saveRid, int closeRid, int unusedRid2, int iconId,
                               const wxString& reportLabel, int zoomOptionId) {
    if (!listPreview) {
        SAssert(false, kFile, 330, __DATE__);
        return;
    }
    listPreview->SetTitleCommands(printRid, unusedRid, saveRid, closeRid, unusedRid2, iconId, reportLabel,
                                  zoomOptionId);
}

// Sash positions are stored in thousandths of the splitter's size so that they fit a window of
// another size: 250 in a width of 800 gives 200. A stored 0 gives 0, which a splitter takes as
// half of its size when it splits. The splitter must exist.
int SView::SashPosition(bool beside) const {
    const wxSize size = splitter->GetClientSize();
    return (beside ? size.x : size.y) * Option(SashOption(beside)) / 1000;
}

void SView::SetSplitMode(bool beside) {
    if (!list || !splitter) {
        SAssert(false, kFile, 340, __DATE__);
        return;
    }
    listPreview->Hide();
    // wxSplitterWindow does not split again while it is split, so changing direction goes through
    // Unsplit.
    if (splitter->IsSplit()) splitter->Unsplit(listPreview);
    if (beside)
        splitter->SplitVertically(list, listPreview, SashPosition(true));
    else
        splitter->SplitHorizontally(list, listPreview, SashPosition(false));
    list->ReloadList();
    listPreview->Show();
    StoreOption(splitOption, beside ? 2 : 1);
}

void SView::SetPreviewShown(bool show) {
    if (!list || !splitter) {
        SAssert(false, kFile, 350, __DATE__);
        return;
    }
    StoreOption(splitOption, show ? 1 : 0);
    if (splitter->IsSplit() == show) return;
    if (show) {
        // Coming back from hidden, the preview goes below the list, matching the stored 1.
        splitter->SplitHorizontally(list, listPreview, SashPosition(false));
        listPreview->Show();
    } else {
        listPreview->Hide();
        splitter->Unsplit(listPreview);
    }
}

void SView::RestoreSashPosition() {
    if (!list || !splitter || !splitter->IsSplit()) return;
    splitter->SetSashPosition(SashPosition(splitter->GetSplitMode() == wxSPLIT_VERTICAL));
    PostSizeEvent();
    // Set last: while sashTracking is false OnSashChanged stores nothing, so positions that arise
    // before the stored one is restored do not replace the user's choice.
    sashTracking = true;
}

// The list's preview just gets the folders, as UpdateWindowUI shows its record; the view's own
// preview has to be given its record again.
void SView::SetPreviewResolver(const std::vector<wxString>& templateFolders) {
    if (listPreview) listPreview->SetTemplateFolders(templateFolders);
    if (!preview) return;
    preview->SetTemplateFolders(templateFolders);
    const BData record(db, previewRecord);
    preview->ShowItem(record.IsValid() ? &record : nullptr, previewReport, false);
}

void SView::OnSashChanged(wxSplitterEvent& event) {
    event.Skip();
    if (!splitter || !list || !splitter->IsSplit() || !sashTracking) return;
    const wxSize size = splitter->GetClientSize();
    if (size.x < kMinTrackedSize || size.y < kMinTrackedSize) return;
    const bool beside = splitter->GetSplitMode() == wxSPLIT_VERTICAL;
    // The reverse of SashPosition, rounding down both ways: 100 of 900 is stored as 111 and comes
    // back as 99. The size test above also rules out a division by 0.
    StoreOption(SashOption(beside), event.GetSashPosition() * 1000 / (beside ? size.x : size.y));
}

// Each update of the user interface hands the selected record to the preview, which is how the
// preview follows the selection. No selection, or a record that no longer exists, shows nothing.
void SView::UpdateWindowUI(long flags) {
    if (list && listPreview) {
        const int selected = list->GetSelectedRecord();
        BData shown;
        if (selected && db && db->Exists(selected)) shown.Attach(db, selected);
        // A cloud entry shows its local recipe, when it has one.
        if (shown.GetSchemaId() == kCloudSummary) {
            // The flag decides: a recipe number left in the entry without it counts as none.
            const int local = shown.GetInt(kCloudHasLocal) ? shown.GetInt(kCloudLocalRecipe) : 0;
            shown = local && db->Exists(local) ? BData(db, local) : BData();
        }
        listPreview->ShowItem(shown.IsValid() ? &shown : nullptr, -1, false);
    }
    wxPanel::UpdateWindowUI(flags);
}

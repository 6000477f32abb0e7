// Small commands beside the views: printing a record's report without showing it, moving the
// calendar by months, clearing the shopping list and the recipe folder named by an option.
#include <wx/frame.h>
#include <wx/weakref.h>

#include "brewing/ShopSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SPanelCalendar.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/SView.h"
#include "documents/CommandForms.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr const char* kFile = "KWDocumentSideCommands.cpp";
constexpr int kOptionFolderName = 7897;
constexpr int kDeleteCommand = 7370;

// The document's hidden print preview: a frame that is never shown holds it. The frame may go
// with the main frame, its parent, so it is held by a weak reference.
class PrintPreviewHost : public wxObject {
public:
    PrintPreviewHost(wxWindow* parent, const wxString& workingFolder) {
        m_frame = new wxFrame(parent, wxID_ANY, "Print");
        m_preview = new SPanelPreview(nullptr, m_frame, workingFolder, true);
    }
    ~PrintPreviewHost() override {
        if (m_frame) delete m_frame.get();
    }
    SPanelPreview* Preview() const { return m_frame ? m_preview : nullptr; }

private:
    wxWeakRef<wxFrame> m_frame;
    SPanelPreview* m_preview = nullptr;
};

int MonthsOf(int commandId) {
    switch (commandId) {
    case 7510: return 1;
    case 7511: return -1;
    case 7513: return 12;
    case 7514: return -12;
    default: return 0;  // 7512: back to the current month
    }
}
}  // namespace

bool KWDocument::PrintRecord(BData& record, int report) {
    if (!record.IsValid()) return false;
    auto* host = dynamic_cast<PrintPreviewHost*>(printPreview);
    if (!host || !host->Preview()) {
        delete printPreview;
        host = new PrintPreviewHost(SFrame::GetMainFrame(), m_dataFolder + "Reports/");
        printPreview = host;
    }
    SPanelPreview* preview = host->Preview();
    preview->SetTemplateFolders(reportFolders);
    preview->Hide();
    // Forced: the same record printed again is generated afresh with that report.
    preview->ShowItem(&record, report, true);
    preview->Print();
    return true;
}

bool KWDocument::ShiftCalendar(BCommand* cmd) {
    if (!cmd || cmd->commandId < 7510 || cmd->commandId > 7514) return false;
    if (!cmd->view || !IsWindowOpen(cmd->view) || !cmd->view->HasCalendarPane()) return false;
    cmd->view->GetCalendar()->ShiftMonth(MonthsOf(cmd->commandId));
    delete cmd;
    return true;
}

bool KWDocument::ClearShoppingList(BCommand* cmd) {
    if (!cmd || !cmd->db) {
        SAssert(false, kFile, __LINE__, __DATE__);
        return false;
    }
    const BData shop(cmd->db, cmd->db->GetTable(ShopField::Type));
    const std::vector<int> items = shop.TableItems();
    if (items.empty()) return false;
    BData selection(cmd->db, cmd->selectionTable);
    if (!selection.IsTable()) selection = BData(cmd->db, cmd->db->NewTable(1, 0, L"Selections", false, 16));
    selection.ClearTable(true);
    for (int item : items) selection.TableAppend(item);
    cmd->commandId = kDeleteCommand;
    cmd->opKind = OpKind::Delete;
    cmd->rootTable = shop.GetId();
    cmd->itemTable = shop.GetId();
    cmd->selectionTable = selection.GetId();
    cmd->currentItem = items.front();
    cmd->selectionCount = static_cast<int>(items.size());
    return Submit(cmd);
}

// The first folder of that name: a recipe of the same name never makes a second folder.
int KWDocument::GetOptionFolder() {
    const wxString name = Corekit::GetOptions().GetStringValue(kOptionFolderName);
    BData recipes(&m_db, m_db.GetTable(RecipeField::TypeId));
    if (const int found = recipes.FindSubTableByName(name)) return found;
    BData folder(&m_db, m_db.NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Folder", true, kRootTableGrowth));
    folder.SetString(Fid::TableName, name);
    recipes.TableAddItem(folder.GetId());
    return folder.GetId();
}

// Printing a view: an editor's form or a calendar's month as one page through SPrintout, lists
// and previews through their report preview, and a list as a plain HTML table.
#include <memory>
#include <random>
#include <wx/filefn.h>
#include <wx/html/htmprint.h>
#include <wx/print.h>
#include <wx/utils.h>

#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/PrivateFiles.h"
#include "corekit/services/TextUtils.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/SPrintout.h"
#include "corekit/ui/SView.h"

namespace {
constexpr int kNameAttempts = 100;

// A new empty file "kwxtmpx_<n>.html" of the folder, made exclusively; empty when none can be.
wxString NewListFile(wxString folder) {
    if (!folder.EndsWith("/") && !folder.EndsWith("\\")) folder += "/";
    static std::mt19937 numbers{std::random_device{}()};
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const wxString path = folder + wxString::Format("kwxtmpx_%u.html", static_cast<unsigned>(numbers() % 1000000));
        // Exclusive creation fails for a name already taken, and the loop then draws another
        // number from 0 to 999999; after 100 taken names the result is empty.
        if (CreatePrivateFile(path, true)) return path;
        if (!wxFileExists(path)) break;  // the folder refuses: another name will not help
    }
    return {};
}
}  // namespace

void SView::Print() {
    // A view with a list prints through the list's preview pane, other views through their own
    // preview; with no such pane, just a form or a calendar can print.
    SPanelPreview* pane = GetListCtrl() ? GetListPreview() : preview;
    if (pane) {
        pane->Print();
        return;
    }
    if (!form && !calendar) return;
    SPrintout printout(this);
    // A copy: the orientation set for this view reaches the shared data only after a successful
    // print, along with what the user chose in the dialog.
    wxPrintDialogData data(SPrintout::SharedPrintData());
    data.GetPrintData().SetOrientation(calendar ? wxLANDSCAPE : wxPORTRAIT);
    bool printed = false;
    if (AskPrint(data, this)) {
        wxPrinter printer(&data);
        // The false keeps wxPrinter from showing its own print dialog after AskPrint.
        printed = printer.Print(this, &printout, false);
        if (printed) SPrintout::SharedPrintData() = printer.GetPrintDialogData().GetPrintData();
    }
    if (printed) return;
    if (wxPrinter::GetLastError() == wxPRINTER_ERROR)
        MessageBox(Translate("There was a problem printing.\nPerhaps your current printer is not set correctly?"),
                   Translate("Printing"), MessageBoxStyle::Ok, this);
    else
        MessageBox(Translate("You cancelled printing"), Translate("Printing"), MessageBoxStyle::Ok, this);
}

void SView::PrintPreview() {
    if (SListCtrl* list = GetListCtrl()) {
        SPanelPreview* pane = GetListPreview();
        const int selected = list->GetSelectedRecord();
        if (!pane || selected <= 0 || !document) return;
        auto cmd = std::make_unique<BCommand>();
        FillCommand(cmd.get());
        // For a list the preview is left to the document: the command names the selected record
        // and the report index of the pane.
        cmd->commandId = kPreviewRecord;
        cmd->value = pane->GetReportIndex();
        cmd->currentItem = selected;
        if (document->ProcessCommand(cmd.get())) cmd.release();
        return;
    }
    if (!form && !calendar) return;
    wxPrintDialogData data(SPrintout::SharedPrintData());
    data.GetPrintData().SetOrientation(calendar ? wxLANDSCAPE : wxPORTRAIT);
    // The preview owns both printouts, the first for the screen and the second for printing from
    // the preview window, so deleting the preview deletes them too.
    auto* shown = new wxPrintPreview(new SPrintout(this), new SPrintout(this), &data);
    if (!shown->IsOk()) {
        delete shown;
        MessageBox(Translate("There was a problem previewing.\nPerhaps your current printer is not set correctly?"),
                   Translate("Preview"), MessageBoxStyle::Ok, this);
        return;
    }
    SPrintout::SharedPrintData() = shown->GetPrintDialogData().GetPrintData();
    // The frame takes over the preview and deletes it when it closes.
    auto* frame = new wxPreviewFrame(shown, this, Translate("Preview"), wxDefaultPosition, wxDefaultSize,
                                     wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    frame->Centre();
    // Has to come before Show, since it builds the frame's controls; the program's other windows
    // stay disabled until the preview is closed.
    frame->InitializeWithModality(wxPreviewFrame_AppModal);
    frame->Maximize();
    frame->Show();
}

bool SView::PrintList() {
    SListCtrl* list = GetListCtrl();
    if (!list || !list->GetColumns()) return false;
    wxString folder;
    GetReportsDir(folder);
    const wxString path = NewListFile(folder);
    if (path.empty()) return false;
    if (!SPanelPreview::WriteHtmlList(path, BData(db, GetListTable()), *list->GetColumns(), GetTitle())) {
        // NewListFile has created the file already, so a failed write would leave it behind.
        wxRemoveFile(path);
        return false;
    }
    if (UsePreviewFileUrl()) {
        wxString url;
        UrlEscape("file://" + path, url);
        wxLaunchDefaultBrowser(url);
        return true;  // the browser reads the file later: it stays
    }
    if (auto* printing = dynamic_cast<wxHtmlEasyPrinting*>(Corekit::Get().m_printing)) printing->PrintFile(path);
    // PrintFile has read the page by the time it returns, so the file can go.
    wxRemoveFile(path);
    return true;
}

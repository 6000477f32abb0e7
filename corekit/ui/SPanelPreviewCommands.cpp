// The preview's commands: title commands, report and zoom choices, the default report,
// printing, saving and the command states.
#include <algorithm>
#include <chrono>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmprint.h>
#include <wx/log.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include "corekit/data/BData.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/TextUtils.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/Browser.h"
#include "corekit/ui/ExternalProgram.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/WebViewModule.h"

wxBEGIN_EVENT_TABLE(SPanelPreview, wxWindow)
    EVT_SIZE(SPanelPreview::OnSize)
    EVT_PAINT(SPanelPreview::OnPaint)
    EVT_MENU(wxID_ANY, SPanelPreview::OnMenu)
    EVT_UPDATE_UI(wxID_ANY, SPanelPreview::OnUpdateUI)
wxEND_EVENT_TABLE()

namespace {
constexpr int kCharWidth = 8;
constexpr int kZoomMin = 30;
constexpr int kZoomMax = 150;
constexpr int kZoomStep = 5;
constexpr int kShortNameField = 3529;
constexpr int kTitleMinSize = 30;
constexpr int kIconOnlyButton = SGroup::IconButton | static_cast<int>(SGroup::IconOnly);

wxString ShortName(int rid) {
    wxString text;
    if (Corekit::GetResource()) Corekit::GetResource()->GetText(rid, kShortNameField, text);
    return text;
}

// The entry's number: its text without the final "%".
long ZoomOf(const wxString& entry) {
    long value = 0;
    wxString number = entry;
    if (number.EndsWith("%")) number.RemoveLast();
    number.ToLong(&value);
    return value;
}
}  // namespace

void SPanelPreview::SetTitleCommands(int printRid, int /*unusedRid*/, int saveRid, int closeRid, int /*unusedRid2*/,
                                     int defaultReportId, const wxString& reportLabel, int zoomOption) {
    m_zoomOption = zoomOption;
    m_defaultReportId = defaultReportId;
    m_commands.orientation = wxHORIZONTAL;
    m_commands.AddItem(defaultReportId, L"", defaultReportId, kIconOnlyButton, 0, nullptr, 0, 0);
    m_commands.AddItem(kReportChoice, reportLabel.wc_str(), 0, SGroup::EmptyChoice, 160, nullptr, 0, 0);
    m_commands.AddItem(3, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0);
    m_commands.AddItem(kZoomChoice, L"", 0, SGroup::EmptyChoice, 7 * kCharWidth, nullptr, 0, 0);
    m_commands.AddItem(kPrint, ShortName(printRid).wc_str(), printRid, SGroup::IconButton, 0, nullptr, 0, 0);
    m_commands.AddItem(kSave, ShortName(saveRid).wc_str(), saveRid, SGroup::IconButton, 0, nullptr, 0, 0);
    m_commands.AddItem(kClose, L"", closeRid, kIconOnlyButton, 0, nullptr, 0, 0);
    // Without a title bar the group is filled but nothing shows it.
    if (!m_titleBar) return;
    m_titleBar->SetGroup(&m_commands, false);
    if (auto* zoom = wxDynamicCast(m_titleBar->GetCommandControl(kZoomChoice), wxChoice)) {
        FillZoomChoice(*zoom);
        zoom->SetSelection(6);  // 60%
        // Seven characters leave no room for "150%" beside the drop-down arrow of some themes.
        zoom->InvalidateBestSize();
        zoom->SetMinSize(wxSize(std::max(zoom->GetMinSize().x, zoom->GetBestSize().x), -1));
        m_titleBar->Layout();
    }
    SyncZoomChoice();
}

void SPanelPreview::FillZoomChoice(wxChoice& choice) {
    choice.Clear();
    for (int percent = kZoomMin; percent <= kZoomMax; percent += kZoomStep)
        choice.Append(wxString::Format("%d%%", percent));
}

wxChoice* SPanelPreview::FindZoomChoice() const {
    // Under the view's list preview; a view without one: among all windows.
    wxWindow* under = m_view ? m_view->GetListPreview() : nullptr;
    return wxDynamicCast(wxWindow::FindWindowById(kZoomChoice, under), wxChoice);
}

void SPanelPreview::FillReportChoice(const std::vector<wxString>& names) {
    SPanelPreview* listPreview = m_view ? m_view->GetListPreview() : nullptr;
    if (!listPreview) return;
    auto* choice = wxDynamicCast(wxWindow::FindWindowById(kReportChoice, listPreview), wxChoice);
    if (!choice) return;
    choice->Clear();
    for (const wxString& name : names) choice->Append(name);
    choice->SetSelection(m_reportIndex);
}

void SPanelPreview::EnableZoomForKind() {
    if (wxChoice* zoom = FindZoomChoice()) zoom->Enable(m_kind == KindHtml);
}

void SPanelPreview::SyncZoomChoice() {
    if (!m_view || m_zoomOption <= 0) return;
    wxChoice* zoom = FindZoomChoice();
    if (!zoom) return;
    const long value = std::clamp(static_cast<long>(Corekit::GetOptions().GetInt(m_zoomOption)),
                                  static_cast<long>(kZoomMin), static_cast<long>(kZoomMax));
    for (unsigned i = 0; i < zoom->GetCount(); ++i)
        if (ZoomOf(zoom->GetString(i)) >= value) {
            zoom->SetSelection(static_cast<int>(i));
            return;
        }
}

void SPanelPreview::OnZoomChoice() {
    if (!m_view || m_zoomOption <= 0) return;
    wxChoice* zoom = FindZoomChoice();
    if (!zoom || zoom->GetSelection() == wxNOT_FOUND) return;
    wxString number = zoom->GetStringSelection();
    if (number.EndsWith("%")) number.RemoveLast();
    Corekit::GetOptions().FromString(m_zoomOption, number, 0);
    if (SDocument* document = m_view->GetDocument()) document->UpdateAllViews(nullptr);
}

wxChoice* SPanelPreview::ReportChoice() const {
    return m_titleBar ? wxDynamicCast(m_titleBar->GetCommandControl(kReportChoice), wxChoice) : nullptr;
}

void SPanelPreview::OnReportChoice() {
    wxChoice* choice = ReportChoice();
    if (!choice || choice->GetSelection() == wxNOT_FOUND) return;
    m_reportIndex = choice->GetSelection();
    ResolveTemplate();
    if (m_view) EnableZoomForKind();
    GeneratePreview();
}

void SPanelPreview::AskDefaultReport() {
    wxChoice* choice = ReportChoice();
    if (m_typeName.empty() || !choice || choice->GetSelection() == wxNOT_FOUND || !Corekit::Get().m_opts) return;
    const wxString question =
        wxString::Format(Translate("Do you want to set the default report for '%s' reports to be '%s'?"), m_typeName,
                         choice->GetStringSelection());
    if (MessageBox(question, Translate("Set Default Report"), MessageBoxStyle::Ok | MessageBoxStyle::Cancel, this) ==
        MessageBoxStyle::Ok)
        Corekit::Get().m_opts->SetCurrentReport(m_typeName, choice->GetSelection());
}

void SPanelPreview::Print() {
    if (m_tempFile.empty() || !wxFileExists(m_tempFile)) return;
    if (UsePreviewFileUrl()) {
        wxString escaped;
        UrlEscape(m_tempFile, escaped);
        OpenInBrowser("file://" + escaped);
        m_tempFile.clear();  // the browser's now: it stays on disk
        GeneratePreview();
        return;
    }
    if (m_kind == KindText)
        PrintText();
    else
        PrintPage();
}

// HTML and XML pages print as the web view shows them, through WebKit's own print dialog; a
// scripted answer to the print question stands in for that dialog. Without a web view the
// library's HTML printing prints the file after the print dialog.
void SPanelPreview::PrintPage() {
    if (GetWebView()) {
        if (HookedReply({QuestionKind::Print, wxString(), wxString(), MessageBoxStyle::Ok | MessageBoxStyle::Cancel,
                         m_tempFile, wxString(), this}))
            return;
        PrintWebView(m_webView);
        return;
    }
    auto* printing = wxDynamicCast(Corekit::Get().m_printing, wxHtmlEasyPrinting);
    if (!printing) return;
    wxPrintDialogData settings(*printing->GetPrintData());
    if (!AskPrint(settings, this)) return;
    *printing->GetPrintData() = settings.GetPrintData();
    wxHtmlPrintout page(wxFileName(m_tempFile).GetFullName());
    page.SetHtmlFile(m_tempFile);
    wxPrinter printer(&settings);
    printer.Print(this, &page, false);
}

// lp gets its options and the path as separate arguments: no shell ever reads the path, so a
// data folder named with quotes, blanks or "$(...)" stays a name. The path is absolute, so lp
// never takes it for an option.
bool SPanelPreview::PrintText() {
    wxFileName page(m_tempFile);
    page.MakeAbsolute();
    ExternalProgram lp;
    bool queued = lp.Start("lp", {"-o", "cpi=17", "-o", "page-left=25", "-o", "page-right=25", "-o", "page-top=25",
                                  "-o", "page-bottom=25", page.GetFullPath()});
    if (queued) {
        // Still running when the time is up: it has the file, so it is on its way.
        const std::optional<int> status = lp.WaitForExit(std::chrono::seconds(kLpSeconds));
        queued = !status || *status == 0;
    }
    if (!queued) {
        MessageBox(Translate("The text file could not be printed: the lp command failed"), Translate("Error Message"),
                   MessageBoxStyle::Ok | MessageBoxStyle::IconError, this);
        return false;
    }
    MessageBox(Translate("Printing text file to default printer"), Translate("Message"), MessageBoxStyle::Ok, this);
    return true;
}

wxString SPanelPreview::SaveFileName(const wxString& title, int kind) {
    wxString name = title.empty() ? wxString("savefile") : title;
    name.Replace("/", "-");  // a name such as "50/50 Blend" names a file, not a folder
    return name + SaveExtension(kind);
}

void SPanelPreview::SaveAs() {
    const wxString filter = m_kind == KindHtml ? "HTML (*.html)|*.html" : "Text (*.txt)|*.txt";
    static wxString folder;  // the data folder, fixed on first use for the life of the process
    if (folder.empty()) GetDataDir(folder, false);
    const std::optional<wxString> path =
        AskSaveFile(Translate("Save"), filter, folder + SaveFileName(GetTitleText(), m_kind), this);
    if (path) SaveCopy(*path);
}

bool SPanelPreview::SaveCopy(const wxString& path) {
    const wxFileName target(path);
    // A unique name beside the target, so that the rename stays in one file system.
    wxString partial;
    {
        wxLogNull quiet;  // a failure is told below, in the user's words
        partial = wxFileName::CreateTempFileName(target.GetPathWithSep() + "." + target.GetFullName());
    }
    bool saved = !partial.empty() && !m_tempFile.empty() && wxFileExists(m_tempFile) &&
                 wxCopyFile(m_tempFile, partial, true) && wxRenameFile(partial, path, true);
    if (!saved) {
        if (!partial.empty() && wxFileExists(partial)) wxRemoveFile(partial);
        MessageBox(wxString::Format(Translate("Could not save the report as '%s'"), path), Translate("Error Message"),
                   MessageBoxStyle::Ok | MessageBoxStyle::IconError, this);
    }
    return saved;
}

void SPanelPreview::OnSize(wxSizeEvent&) { LayOut(); }

void SPanelPreview::LayOut() {
    const wxSize client = GetClientSize();
    if (client.x < kTitleMinSize || client.y < kTitleMinSize) return;
    const int width = std::max(client.x, 40);
    const int height = std::max(client.y, 40);
    int titleHeight = 0;
    if (m_titleBar) {
        titleHeight = m_titleBar->HeightForWidth(width);
        m_titleBar->SetSize(0, 0, width, titleHeight);
        m_titleBar->Refresh();
    }
    if (m_webView) WebViewWindow(m_webView)->SetSize(0, titleHeight, width, std::max(height - titleHeight, 20));
    Refresh();
}

void SPanelPreview::OnMenu(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id == kPrintPreview && m_view) {
        m_view->PrintPreview();
    } else if (id == kPrint) {
        Print();
    } else if (id == kSave) {
        SaveAs();
    } else if (id == kClose && m_view) {
        m_view->SetPreviewShown(false);
    } else if (id == m_defaultReportId && id != 0) {
        AskDefaultReport();
    } else if (!GetParent() || !GetParent()->GetEventHandler()->ProcessEvent(event)) {
        event.Skip();
    }
}

void SPanelPreview::OnUpdateUI(wxUpdateUIEvent& event) {
    const int id = event.GetId();
    if (id == kPrintPreview || id == kPrint || id == kReportChoice || id == kSave) {
        if (m_record > 0 && m_db) {
            const BData record(m_db, m_record);
            event.Enable(record.IsValid() && !record.IsTable());
        } else {
            event.Enable(!m_tempFile.empty() && wxFileExists(m_tempFile));
        }
        return;
    }
    if (!GetParent() || !GetParent()->GetEventHandler()->ProcessEvent(event)) event.Skip();
}

/*
 * Shows a record's report, a folder summary or a short message as a page in a web view that is
 * created late. ShowItem settles the type, report and template, GeneratePreview expands the
 * template into a new temporary file, and ShowURL loads that file or holds its address until the
 * view exists. The view is normally created after the pane has been drawn on screen; GetWebView
 * creates it at once.
 */
#include "corekit/ui/SPanelPreview.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/BStream.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/FileUtils.h"
#include "corekit/services/Folders.h"
#include "corekit/services/IconFiles.h"
#include "corekit/services/TextUtils.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/TempPages.h"
#include "corekit/ui/WebViewModule.h"

namespace {
constexpr const char* kFile = "Corekit/SPanelPreview.cpp";
constexpr int kAttempts = 1000;

int ZoomPercent(int zoomOption) {
    // A pane without a zoom option (a preview-only view) shows its folder page unscaled.
    return zoomOption > 0 ? Corekit::GetOptions().GetInt(zoomOption) : 100;
}
}  // namespace

wxIMPLEMENT_CLASS(SPanelPreview, wxWindow);

SPanelPreview::SPanelPreview(SView* owner, wxWindow* parent, const wxString& workingFolder, bool withTitle)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel"), m_view(owner),
      m_commands(0, L"", wxHORIZONTAL, 2, 0), m_folder(workingFolder) {
    // The separator lets the other methods form paths by plain appending, as in m_folder +
    // "style.css".
    AddTrailingSeparator(m_folder);
    if (withTitle)
        m_titleBar = new STitle(this, wxID_ANY, wxString(), 0, true, 2, GetLargeIconSize(), nullptr, -1);
}

wxWebView* SPanelPreview::GetWebView() {
    CreateWebView();
    return m_webView;
}

// Clearing m_webViewDue first turns a call still queued for CreateDueWebView into a no-op. The
// held address is loaded after LayOut and then dropped, so it is used at most once.
void SPanelPreview::CreateWebView() {
    m_webViewDue = false;
    if (m_webView || IsBeingDeleted()) return;
    m_webView = NewWebView(this, kWebViewId, GetClientSize(), "wxWebView");
    LayOut();
    if (!m_pendingUrl.empty() && m_webView) LoadWebViewUrl(m_webView, m_pendingUrl);
    m_pendingUrl.clear();
}

// The conditions are tested again because the call was queued: GetWebView may have created the
// view meanwhile, or the window may be closing. If the pane is not on screen, m_webViewDue stays
// set for OnPaint to find.
void SPanelPreview::CreateDueWebView() {
    if (!m_webViewDue || m_webView || IsBeingDeleted()) return;
    if (m_drawn && IsShownOnScreen()) CreateWebView();  // else the pane's next drawing asks again
}

void SPanelPreview::OnPaint(wxPaintEvent& event) {
    event.Skip();
    m_drawn = true;
    // After the drawing, so that the window shows before WebKit starts.
    if (m_webViewDue && !m_webView) CallAfter(&SPanelPreview::CreateDueWebView);
}

SPanelPreview::~SPanelPreview() {
    if (!m_tempFile.empty() && wxFileExists(m_tempFile)) wxRemoveFile(m_tempFile);
}

bool SPanelPreview::ShowsRecord() const { return m_record > 0 && m_db; }

void SPanelPreview::SetTitleText(const wxString& text) {
    if (m_titleBar) m_titleBar->SetTitle(text);
}

void SPanelPreview::ShowItem(const BData* record, int reportIndex, bool force) {
    if (!record || !record->IsValid()) {
        ShowNothing();
        return;
    }
    // A type without a subtype field passes its zero or negative field number on as the subtype.
    const int subtypeField = record->GetSubtypeField();
    const int subtype = subtypeField > 0 ? record->GetInt(subtypeField) : subtypeField;
    // The id alone does not identify the record; the same number in another database counts as a
    // different one. Pass force to rebuild the page of the record already shown.
    if (!force && record->GetId() == m_record && record->GetDb() == m_db) return;
    m_subtype = subtype;
    SetTitleText(record->GetName());
    if (record->IsTable()) {
        ShowFolder(*record);
        return;
    }

    m_typeName = record->GetSchema()->GetName();
    if (m_typeName == "Cloud") m_typeName = "Recipe";  // cloud recipes print with the recipe reports
    std::vector<wxString> names;
    Corekit::GetReportNames(m_typeName, names);
    // A caller's index of 0 or more wins. With -1 the index already in use is kept, and the stored
    // choice for the type is asked for only while there is none.
    if (reportIndex >= 0)
        m_reportIndex = reportIndex;
    else if (m_reportIndex < 0 && Corekit::Get().m_opts)
        m_reportIndex = Corekit::Get().m_opts->GetCurrentReport(m_typeName);
    ResolveTemplate();
    if (m_view) {
        FillReportChoice(names);
        EnableZoomForKind();
    }
    // Both must be set before GeneratePreview, which returns at once unless ShowsRecord holds and
    // then opens the record from them.
    m_record = record->GetId();
    m_db = record->GetDb();
    GeneratePreview();
}

void SPanelPreview::ShowFolder(const BData& folder) {
    BStream escaper;
    wxString name;
    escaper.EscapeString(folder.TGetName(), name);
    // A translation must keep %s before %d, since the arguments are matched by position. The
    // finished text later goes in as an argument too, so a percent sign in a folder name is not
    // taken for a format. A zoom of 150 gives font-size:150%.
    const wxString text = wxString::Format(Translate("<h2>%s</h2><h3>Folder contains %d recipes</h3>"), name,
                                           folder.GetInt(Fid::Size));
    // "font-size:" is what CSS reads; the page follows the zoom like the reports do.
    ShowHtml(wxString::Format(
        "<html><style type='text/css'>body{font-size:%d%%;}h2{font-size=2.5em;}h3{font-size=1.8em;}</style>"
        "<body>%s</body></html>",
        ZoomPercent(m_zoomOption), text));
    m_record = folder.GetId();
    m_db = folder.GetDb();
}

void SPanelPreview::ShowNothing() {
    if (m_record == 0) return;
    m_record = 0;
    m_subtype = 0;
    m_typeName.clear();
    SetTitleText(wxString());
    ShowHtml(wxString::Format("<html><body><center><h3>%s</h3></center></body></html>",
                              Translate("No items are currently selected")));
}

// Needs m_typeName, m_reportIndex and m_subtype to be current. A file found nowhere keeps its bare
// name, and GeneratePreview shows a message page if that cannot be opened.
void SPanelPreview::ResolveTemplate() {
    wxString file;
    int kind = m_kind;
    if (Corekit::Get().m_opts) Corekit::Get().m_opts->GetReportFileName(file, m_typeName, m_reportIndex, m_subtype, kind);
    m_kind = kind;
    // Report formats are the user's own: an absolute path of an existing file is used as it is.
    if (wxFileName(file).IsAbsolute() && wxFileExists(file))
        m_templatePath = file;
    else if (!FindFileInDirs(m_templateFolders, file, m_templatePath))
        m_templatePath = file;
}

void SPanelPreview::CopyStyleSheet() const {
    wxString source;
    if (!FindFileInDirs(m_templateFolders, "style.css", source)) return;
    const wxString target = m_folder + "style.css";
    const wxDateTime sourceTime = wxFileName(source).GetModificationTime();
    // The times are compared for equality, not for newer, so a style sheet replaced by one with an
    // older date is copied too.
    if (wxFileExists(target) && wxFileName(target).GetModificationTime() == sourceTime) return;
    // The copy takes the original's time, so the next generation finds them equal.
    if (wxCopyFile(source, target, true)) wxFileName(target).SetTimes(nullptr, &sourceTime, nullptr);
}

// Creates the file as well as naming it, and returns an empty string on failure. The caller gets
// an empty, closed file and opens it again by path.
wxString SPanelPreview::NewTempFile(const wxString& extension) const {
    const wxString suffix = extension.empty() ? wxString() : "." + extension;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const wxString path = m_folder + wxString::Format("%s%d", kTempPrefix, std::rand()) + suffix;
        // O_EXCL makes the test for an existing name and the creation one step, so a random number
        // already in use gives EEXIST and another try instead of overwriting a page.
        const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            NoteTemporaryPage(path);
            return path;
        }
        if (errno != EEXIST) break;  // the folder refuses: another name will not help
    }
    return wxString();
}

void SPanelPreview::GeneratePreview() {
    if (!ShowsRecord()) return;
    CopyStyleSheet();
    BStream in;
    if (!in.Open(m_templatePath, BStream::ModeRead, m_kind)) {
        ShowHtml(wxString::Format("<html><body><h3>%s</h3></body></html>",
                                  Translate("Can't open report template to preview this item")));
        return;
    }
    const wxString path = NewTempFile(wxFileName(m_templatePath).GetExt());
    BStream out;
    if (path.empty() || !out.Open(path, BStream::ModeWrite, m_kind)) {
        if (!path.empty()) wxRemoveFile(path);
        ShowHtml(Translate("<html><body><center><h3>Can't open temporary file to preview this item!</h3></center>"
                           "</body></html>"));
        return;
    }
    if (m_kind == KindText) out.SetRaw(true);
    BData record(m_db, m_record);
    if (!record.IsValid()) {
        SAssert(false, kFile, 212, __DATE__);
        out.Close();
        wxRemoveFile(path);
        return;
    }
    const bool expanded = record.ExpandTemplate(in, out, true);
    out.Flush();
    out.Close();
    // WriteFailed is asked after Flush and Close, when buffered text has been written out too.
    if (!expanded || out.WriteFailed()) {
        wxRemoveFile(path);  // the page before stays current
        return;
    }
    // The former page is deleted only now that its successor is complete, so a failed expansion
    // leaves the shown file in place. The destructor removes the last one.
    if (!m_tempFile.empty() && wxFileExists(m_tempFile)) wxRemoveFile(m_tempFile);
    m_tempFile = path;
    ShowURL(path);
}

bool SPanelPreview::ShowHtml(const wxString& html) {
    const wxString path = NewTempFile("htm");
    BStream out;
    if (path.empty() || !out.Open(path, BStream::ModeWrite, BStream::FormatHtml)) return false;
    out.WriteText(html);
    out.Close();
    ShowURL(path);
    return true;
}

// Without a view the address is only held, and one call is queued however many pages follow: if a
// second page arrives before the view exists, it replaces the first and is the only one loaded.
void SPanelPreview::ShowURL(const wxString& path) {
    wxString escaped;
    UrlEscape(path, escaped);
    if (m_webView) {
        LoadWebViewUrl(m_webView, "file://" + escaped);
        return;
    }
    m_pendingUrl = "file://" + escaped;
    if (!m_webViewDue) {
        m_webViewDue = true;
        CallAfter(&SPanelPreview::CreateDueWebView);
    }
}

// Works from its arguments alone and leaves the previewed page untouched. The title is escaped
// once for both places it appears in; false means that the file could not be opened.
bool SPanelPreview::WriteHtmlList(const wxString& path, const BData& table, const SListColumns& columns,
                                  const wxString& title) {
    BStream out;
    if (!out.Open(path, BStream::ModeWrite, BStream::FormatHtml)) return false;
    wxString escaped;
    out.EscapeString(title, escaped);
    out.WriteText("<html>\n<head>\n<title>" + escaped + "</title>\n</head>\n<body>\n<center><h1>" + escaped +
                  "</h1>\n");
    constexpr int kMashStep = 7432;  // mash steps keep the order of the mash
    BData::WriteHtmlTable(out, table, wxString(), columns, table.GetInt(Fid::TableType) != kMashStep);
    out.WriteText("</center></body>\n</html>");
    out.Close();
    return true;
}

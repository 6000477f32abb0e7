#pragma once
#include <memory>
#include <vector>
#include <wx/window.h>

#include "corekit/ui/SGroup.h"
#include "corekit/ui/STitle.h"

class BData;
class BDb;
class BStream;
class SListColumns;
class SView;
class wxChoice;
class wxWebView;

// One record shown as its report: the template chosen for the record's type is expanded into
// a temporary page of the working folder and shown in the web view; a folder shows a summary,
// nothing selected a notice. An optional title bar carries the record's name, the report and
// zoom choices and the print, save and close buttons. Prints (web view, lp for text, or the
// browser), saves a copy and makes the chosen report the type's default.
class SPanelPreview : public wxWindow, public SReportChoices {
public:
    enum : int {
        kWebViewId = 3999,
        kReportChoice = 3564,
        kZoomChoice = 3572,
        kPrintPreview = 3561,
        kPrint = 3562,
        kSave = 3567,
        kClose = 5001,
    };
    enum Kind : int { KindText = 0, KindHtml = 1, KindXml = 2 };
    // Prefix of every page the pane writes; the main frame's clean-up looks for it.
    static constexpr const char* kTempPrefix = "kwxtmp_";
    // How long printing waits for lp to queue a text report.
    static constexpr int kLpSeconds = 30;

    SPanelPreview(SView* owner, wxWindow* parent, const wxString& workingFolder, bool withTitle);
    // Deletes the last generated report page.
    ~SPanelPreview() override;

    // A record, a folder or (null) the notice. A negative report index keeps the current choice.
    void ShowItem(const BData* record, int reportIndex, bool force);
    void GeneratePreview();
    // Writes the page to a new "kwxtmp_<n>.htm" and shows it; the file stays for the main frame.
    bool ShowHtml(const wxString& html);
    void ShowURL(const wxString& path);
    void SetTitleCommands(int printRid, int unusedRid, int saveRid, int closeRid, int unusedRid2, int defaultReportId,
                          const wxString& reportLabel, int zoomOption);
    void AskDefaultReport();
    void Print();
    // Asks for the file (in the data folder, named after the title) and saves a copy there.
    void SaveAs();
    // ".html" for HTML reports, ".txt" for the others.
    static wxString SaveExtension(int kind) { return kind == KindHtml ? ".html" : ".txt"; }
    // The file name SaveAs proposes: the title (else "savefile") as one name, with the extension.
    static wxString SaveFileName(const wxString& title, int kind);
    // The copy behind SaveAs: to a temporary name beside the target, then renamed over it. The
    // user is told when it fails.
    bool SaveCopy(const wxString& path);
    // The title bar's report (3564) and zoom (3572) choices changed.
    void OnReportChoice();
    void OnZoomChoice();
    void ChangeReport() override { OnReportChoice(); }
    void ChangeZoom() override { OnZoomChoice(); }
    void SyncZoomChoice();
    // "30%" to "150%" in steps of 5.
    static void FillZoomChoice(wxChoice& choice);
    static bool WriteHtmlList(const wxString& path, const BData& table, const SListColumns& columns,
                              const wxString& title);
    void SetTemplateFolders(const std::vector<wxString>& folders) { m_templateFolders = folders; }

    // The web view, made now when the pane has not needed one yet.
    wxWebView* GetWebView();
    bool HasWebView() const { return m_webView != nullptr; }
    STitle* GetTitleBar() const { return m_titleBar; }
    SGroup& GetCommandGroup() { return m_commands; }
    const wxString& GetWorkingFolder() const { return m_folder; }
    const wxString& GetTempFile() const { return m_tempFile; }
    const wxString& GetTemplatePath() const { return m_templatePath; }
    const wxString& GetTypeName() const { return m_typeName; }
    // The title bar's title; empty without a title bar.
    wxString GetTitleText() const { return m_titleBar ? m_titleBar->GetTitle() : wxString(); }
    int GetReportKind() const { return m_kind; }
    int GetReportIndex() const { return m_reportIndex; }
    int GetCurrentRecord() const { return m_record; }
    int GetSubtype() const { return m_subtype; }
    int GetZoomOption() const { return m_zoomOption; }

private:
    void ResolveTemplate();
    void CopyStyleSheet() const;
    // A new file of the working folder named by the prefix, a number and the extension, made
    // exclusively so that no two pages ever share it; empty when none can be made.
    wxString NewTempFile(const wxString& extension) const;
    void ShowFolder(const BData& folder);
    void ShowNothing();
    void FillReportChoice(const std::vector<wxString>& names);
    wxChoice* FindZoomChoice() const;
    // The title bar's report choice; null without a title bar.
    wxChoice* ReportChoice() const;
    void EnableZoomForKind();
    bool PrintText();
    void PrintPage();
    void SetTitleText(const wxString& text);
    bool ShowsRecord() const;
    // WebKit's start is the slowest part of opening the main window, and each web view is a
    // process of WebKit's own: the web view is made when the pane first has a page to show, and
    // only once the pane has been drawn (a window built hidden, a tab behind another, a view
    // closed at once start nothing). The page asked for meanwhile is loaded once it is there.
    void CreateWebView();
    void CreateDueWebView();
    void OnPaint(wxPaintEvent& event);
    void LayOut();

    void OnSize(wxSizeEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);

    SView* m_view = nullptr;
    STitle* m_titleBar = nullptr;
    SGroup m_commands;
    wxWebView* m_webView = nullptr;
    wxString m_pendingUrl;       // asked for before the web view was made
    bool m_webViewDue = false;  // its making is on its way
    bool m_drawn = false;  // drawn at least once
    int m_record = -1;
    BDb* m_db = nullptr;
    wxString m_folder;
    wxString m_typeName;
    int m_subtype = 0;
    int m_zoomOption = 0;
    wxString m_templatePath;
    int m_kind = KindHtml;
    wxString m_tempFile;
    std::vector<wxString> m_templateFolders;
    int m_reportIndex = -1;
    int m_defaultReportId = 0;

    wxDECLARE_CLASS(SPanelPreview);
    wxDECLARE_EVENT_TABLE();
};

#pragma once
#include <map>
#include <wx/dialog.h>

#include "app/KWOptionsData.h"

class BDb;
class BOpts;
class SPanel;
class STitle;

// The options dialog. Its mode picks what it is: a page id (or any other number) opens the
// preferences with nine pages at that page; 7373, 8344 and 8750 show the About, add-ons and
// cloud-login page alone; 10164 is never shown and only carries a working record for the folder
// prompt. Every page edits one working record that the options record fills when the dialog is
// built; only OK (or the Close of a single page) writes it back to the options.
class KWOptions : public wxDialog {
public:
    static constexpr int kDialogId = 5000;
    static constexpr long kDialogStyle = 0x20001800;  // caption, system menu, close box; no resizing
    static constexpr int kIconBundleRid = 7397;
    enum Mode : int { kAboutMode = 7373, kAddOnsMode = 8344, kCloudLoginMode = 8750, kFolderPromptMode = 10164 };
    // The page host's least client size.
    static constexpr int kHostWidth = 700;
    static constexpr int kHostHeight = 500;

    KWOptions(wxWindow* parent, BOpts* optionsDb, BDb* documentDb, const wxString& title, int mode);
    ~KWOptions() override;

    // Builds the content of the mode (the toolkit runs it when the dialog is first shown).
    void InitDialog() override;

    // The full preferences dialog and its pages; a page is built the first time it shows.
    void InitOptionsPages();
    void ShowPage(int pageId);
    SPanel* CreatePage(int pageId);
    void MarkPageButton(int pageId, bool on);

    // The single-page modes (KWOptionsSinglePage.cpp).
    void InitAboutPage();
    void InitAddOnsPage();
    void InitCloudLoginPage();

    // The working record the pages edit.
    BData& GetOpts() { return m_data.Record(); }
    KWOptionsData& GetOptionsData() { return m_data; }
    int GetMode() const { return m_mode; }
    int GetCurrentPageId() const { return m_currentPageId; }
    SPanel* GetCurrentPage() const { return m_currentPage; }
    SPanel* GetPageHost() const { return m_pageHost; }
    SPanel* GetPageButtons() const { return m_pageButtons; }
    STitle* GetTitleBar() const { return m_title; }
    // The page built for that id; null while it has not been shown yet.
    SPanel* GetPage(int pageId) const;
    // The page ids in the order of their buttons.
    static const int* PageIds();
    static bool IsPageId(int id);

    // The document database of the dialog built last: the pages' actions reach the document's
    // tables through it.
    static BDb* DocumentDb() { return KWOptionsData::s_documentDb; }

    // Handlers of the event table.
    void OnOK(wxCommandEvent& event);
    void OnPageButton(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

private:
    // Reads the shown page's controls back into the working record.
    void ReadBackCurrentPage();
    // The one page of a single-page mode with the given buttons under it.
    void InitSinglePage(long buttons);

    SPanel* m_pageHost = nullptr;
    SPanel* m_pageButtons = nullptr;
    STitle* m_title = nullptr;
    int m_mode;
    std::map<int, SPanel*> m_pages;  // null: not built yet
    SPanel* m_currentPage = nullptr;
    int m_currentPageId = 0;  // also the help topic
    BOpts* m_optsDb;
    KWOptionsData m_data;

    wxDECLARE_EVENT_TABLE();
};

// Puts a page into the host as its one embedded child, sized to the host's client area (each
// side at least 30 pixels).
void SetHostedPage(SPanel* host, SPanel* page);

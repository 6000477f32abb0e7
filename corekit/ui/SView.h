#pragma once
#include <wx/panel.h>

class BCommand;
class BDb;
class SDocument;
class SListCtrl;
class SPanelPreview;

// A page of the view notebook bound to the document. The base answers what the document and
// its commands ask of every view; list, editor, preview and calendar views override their part.
class SView : public wxPanel {
public:
    SView(wxWindow* parent, wxWindowID id, int type) : wxPanel(parent, id), viewType(type) {}
    ~SView() override;

    virtual bool HasCalendarPane() const { return false; }
    // The table the view's list pane shows, 0 without a list pane.
    virtual int GetListTable() const { return 0; }
    virtual SListCtrl* GetListCtrl() const { return nullptr; }
    // The record the preview pane shows, 0 without one.
    virtual int GetPreviewRecord() const { return 0; }
    // The stored record the editor form edits (not its working copy), 0 without a form.
    virtual int GetEditorRecord() const { return 0; }
    // Refreshes the page after a document change; the hint may be null.
    virtual void Update(BCommand* hint);
    // false: editor forms read their controls back; true: they show units and values again.
    virtual void RefreshUnits(bool redisplay);
    virtual void UpdateFolderPath() {}
    // Makes the name the view's title (title bar and tab); updateHost also tells the tab and
    // the frame. A form calls it while its record's name is typed.
    virtual void SetTitlePath(const wxString& /*name*/, bool /*updateHost*/) {}

    // Where the view is shown (openMode).
    enum OpenMode { kNotPlaced = 0, kInMainNotebook = 1, kOwnFrame = 2 };

    // What the preview and calendar panes ask of the view that holds them; list views extend
    // the command filling with their selection, views with a title bar show the title there.
    SDocument* GetDocument() const { return document; }
    // The view's database, document, top-level window, itself and the focused control's id.
    virtual void FillCommand(BCommand* command);
    virtual void SetTitle(const wxString& text) { m_title = text; }
    const wxString& GetViewTitle() const { return m_title; }
    virtual void PrintPreview() {}
    virtual void SetPreviewShown(bool) {}
    // The preview beside a list view's list, null without one.
    virtual SPanelPreview* GetListPreview() const { return nullptr; }

    // Process-wide: the record type the column chooser offers the fields of when the active
    // view does not say (the document sets it at start-up).
    static void SetColumnSchemaHint(int hint) { s_columnSchemaHint = hint; }
    static int GetColumnSchemaHint() { return s_columnSchemaHint; }

    int viewType = 0;              // record type or view id the page was made for
    int windowId = 0;              // set by SDocument::AddWindow
    SDocument* document = nullptr;  // set by SDocument::AddWindow
    BDb* db = nullptr;
    bool editorFlag = false;       // created as a record editor
    int openMode = kNotPlaced;     // set by whoever places the view

private:
    static inline int s_columnSchemaHint = 0;
    wxString m_title;
};

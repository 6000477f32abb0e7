#pragma once
#include <wx/frame.h>

class SDocument;
class SView;

// The base of every top-level window: a frame tied to the document that builds itself in a
// fixed order (menus, windows, ribbon). The first frame built with a document becomes the main
// frame for the rest of the run; a detached view frame holds one view of its own.
class SFrame : public wxFrame {
public:
    SFrame() = default;  // dynamic creation: no window, no document, never the main frame
    SFrame(wxWindow* parent, const wxString& title, SDocument* doc);
    ~SFrame() override;

    // The first frame built with the creating constructor; null before it and after it is gone.
    static SFrame* GetMainFrame();

    // The three build steps, each run even when an earlier one failed; failures are logged and
    // asserted, not passed on.
    void Init();
    virtual bool OnInitMenus() { return true; }
    virtual bool OnInitWindows() { return true; }
    virtual bool OnInitRibbon() { return true; }
    // Sizes a detached view frame to its view.
    virtual void FitToView() {}
    // Every menu command of the frame; panes call it with commands of their own making too.
    virtual void OnCommand(wxCommandEvent&) {}
    // A first show lays the frame out at its own size from the start (GiveFirstAllocation).
    bool Show(bool show = true) override;

    SDocument* document = nullptr;  // not owned
    SView* view = nullptr;          // the view of a detached view frame; set by the subclass

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SFrame);
    wxDECLARE_EVENT_TABLE();
};

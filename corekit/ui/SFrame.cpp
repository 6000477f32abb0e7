/*
 * Remembers the first frame built with the creating constructor as the main frame for the whole
 * process, and runs the three build steps in order, reporting a step that returns false before
 * going on to the next.
 */
#include "corekit/ui/SFrame.h"

#include <wx/log.h>

#include "corekit/services/Failure.h"
#include "corekit/ui/FirstAllocation.h"

namespace {
constexpr const char* kFile = "Corekit/SFrame.cpp";
SFrame* g_mainFrame = nullptr;
// Stays true after the main frame is destroyed; a null pointer alone could not tell that from no
// frame yet, and a later frame would take its place.
bool g_mainFrameRecorded = false;

void CheckStep(bool ok, const char* message, int line) {
    if (ok) return;
    wxLogDebug("%s", message);
    SAssert(false, kFile, line, __DATE__);
}
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(SFrame, wxFrame);

wxBEGIN_EVENT_TABLE(SFrame, wxFrame)
wxEND_EVENT_TABLE()

SFrame::SFrame(wxWindow* parent, const wxString& title, SDocument* doc)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxSize(800, 600), wxDEFAULT_FRAME_STYLE, "frame"),
      document(doc) {
    if (g_mainFrameRecorded) return;
    g_mainFrame = this;
    g_mainFrameRecorded = true;
}

// The main frame stays the first one for the whole run; once it is gone nobody reaches it.
SFrame::~SFrame() {
    if (g_mainFrame == this) g_mainFrame = nullptr;
}

SFrame* SFrame::GetMainFrame() { return g_mainFrame; }

bool SFrame::Show(bool show) {
    if (show) GiveFirstAllocation(*this);
    return wxFrame::Show(show);
}

void SFrame::Init() {
    CheckStep(OnInitMenus(), "ERROR: SFrame::OnInitMenus failed", 40);
    CheckStep(OnInitWindows(), "ERROR: SFrame::OnInitWindows failed", 44);
    CheckStep(OnInitRibbon(), "ERROR: SFrame::OnInitRibbon failed", 48);
}

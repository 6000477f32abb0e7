#pragma once
// Saves what a window shows as a PNG, for looking at windows made under Xvfb. The window is
// shown on the (virtual) screen once the pending events have run.
#include <wx/app.h>
#include <wx/utils.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/window.h>

namespace testsupport {
inline bool SaveScreenshot(wxWindow* window, const wxString& path) {
    if (!window) return false;
    window->Raise();
    window->Refresh();
    window->Update();
    if (wxTheApp) wxTheApp->Yield(true);
    wxMilliSleep(100);  // the X server finishes drawing before the screen is read
    if (wxTheApp) wxTheApp->Yield(true);
    const wxSize size = window->GetClientSize();
    if (size.x <= 0 || size.y <= 0) return false;
    wxBitmap bitmap(size);
    {
        // Read back from the screen: the toolkit's window DCs cannot be read on GTK 3.
        wxScreenDC screen;
        wxMemoryDC memory(bitmap);
        const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
        memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    return bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
}
}  // namespace testsupport

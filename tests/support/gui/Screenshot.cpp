#include "support/Screenshot.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/toplevel.h>
#include <wx/window.h>

// The few toolkit calls needed, declared here because only the toolkit's runtime library (not
// its headers) is installed. They are stable parts of the GTK 3 interface.
extern "C" {
typedef int gboolean;
typedef struct _cairo cairo_t;
typedef struct _GtkContainer GtkContainer;
void gtk_container_check_resize(GtkContainer* container);
void gtk_widget_draw(GtkWidget* widget, cairo_t* cr);
gboolean gtk_widget_is_drawable(GtkWidget* widget);
int gtk_widget_get_allocated_width(GtkWidget* widget);
int gtk_widget_get_allocated_height(GtkWidget* widget);
gboolean gtk_widget_translate_coordinates(GtkWidget* source, GtkWidget* destination, int x, int y, int* destX,
                                          int* destY);
}

namespace testsupport {
namespace {
wxSize AllocatedSize(GtkWidget* widget) {
    return wxSize(gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget));
}

// The whole top-level window drawn by the toolkit into a bitmap: the window's background, then
// every child with its paint handler or native drawing.
wxBitmap DrawTopLevel(wxWindow* topLevel) {
    GtkWidget* widget = topLevel->GetHandle();
    // Children added or moved since the last frame of the toolkit's clock have no place yet;
    // the toolkit would draw nothing until its next tick.
    gtk_container_check_resize(reinterpret_cast<GtkContainer*>(widget));
    const wxSize size = AllocatedSize(widget);
    if (size.x <= 0 || size.y <= 0 || !gtk_widget_is_drawable(widget)) return wxBitmap();
    wxBitmap bitmap(size, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(topLevel->GetBackgroundColour()));
    dc.Clear();
    gtk_widget_draw(widget, static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext()));
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
}  // namespace

wxImage CaptureWindow(wxWindow* window) {
    if (!window || !window->IsShownOnScreen() || !wxTheApp) return wxImage();
    // Size events and layout still queued would otherwise be missing from the picture.
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxWindow* topLevel = wxGetTopLevelParent(window);
    if (!topLevel) return wxImage();
    const wxBitmap whole = DrawTopLevel(topLevel);
    if (!whole.IsOk()) return wxImage();
    GtkWidget* widget = window->GetHandle();
    wxRect area(wxPoint(0, 0), AllocatedSize(widget));
    if (window != topLevel &&
        !gtk_widget_translate_coordinates(widget, topLevel->GetHandle(), 0, 0, &area.x, &area.y))
        return wxImage();
    area.Intersect(wxRect(wxPoint(0, 0), whole.GetSize()));
    if (area.IsEmpty()) return wxImage();
    return whole.GetSubBitmap(area).ConvertToImage();
}

bool SaveScreenshot(wxWindow* window, const wxString& path) {
    const wxImage image = CaptureWindow(window);
    if (!image.IsOk()) return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}
}  // namespace testsupport

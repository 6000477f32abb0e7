/*
 * Adds wxImage's PNG handler if missing; wxImage then owns it.
 */
#include "corekit/ui/ImageHandlers.h"

#include <wx/image.h>

void RegisterImageHandlers() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
}

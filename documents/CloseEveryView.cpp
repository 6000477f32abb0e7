// Closing every view before the library is replaced or moved whole (a zip restore, a move of the
// data folder): an editor stores its changes, or the user drops them, before the files change.
#include <algorithm>
#include <vector>
#include <wx/toplevel.h>

#include "corekit/ui/SFrame.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"

// Every view is asked first; once all agreed they close, so none stays open with its answer
// spent, and the forced close that ends the run has nothing left to ask.
bool KWDocument::CloseEveryView() {
    std::vector<SView*> views;
    for (wxWindow* window : GetWindows())
        if (auto* view = dynamic_cast<SView*>(window); view && !view->IsBeingDeleted()) views.push_back(view);
    for (SView* view : views)
        if (!view->CanClose()) return false;
    std::vector<wxWindow*> ownFrames;
    for (SView* view : views) {
        wxWindow* top = wxGetTopLevelParent(view);
        if (top && top != frame && std::ranges::find(ownFrames, top) == ownFrames.end()) ownFrames.push_back(top);
    }
    for (wxWindow* own : ownFrames) own->Close(true);
    auto* host = dynamic_cast<DocumentFrame*>(frame);
    SNotebook* notebook = host ? host->GetNotebook() : nullptr;
    return !notebook || notebook->DeleteAllPages(false);
}

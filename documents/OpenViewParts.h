#pragma once
// Steps every view opener takes: the window a new view is made in, its title commands, and the
// preview commands every list and record view shows.
#include "corekit/data/BCommand.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SViewList.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"

namespace openview {
// The current tab's view stack, else the command's frame, else the document's main frame.
inline wxWindow* ParentFor(KWDocument& doc, const BCommand& cmd) {
    if (DocumentFrame* documentFrame = doc.GetFrameOf(cmd))
        if (SViewList* stack = documentFrame->GetCurrentViewList()) return stack;
    if (cmd.frame) return cmd.frame;
    return doc.frame ? static_cast<wxWindow*>(doc.frame) : SFrame::GetMainFrame();
}

// A view kept hidden while it is filled, with a window id of the document's.
inline SView* NewHiddenView(wxWindow* parent) {
    auto* view = new SView(parent, SDocument::NewWindowId());
    view->Hide();
    return view;
}

inline SGroup* Group(KWDocument& doc, const BCommand& cmd, int groupId) {
    DocumentFrame* documentFrame = doc.GetFrameOf(cmd);
    return documentFrame ? documentFrame->GetGroup(groupId) : nullptr;
}

// Print, preview, save, close the preview pane, the report choice and the zoom option.
void SetPreviewCommands(SView* view);
}  // namespace openview

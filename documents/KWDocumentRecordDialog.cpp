// A library record edited in a modal dialog of its own: the dialog works on a duplicate, and
// OK submits the duplicate as an edit commit, so the change is undoable like any other.
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SFrame.h"
#include "documents/KWDocument.h"

bool KWDocument::EditLibraryRecordInDialog(BCommand* cmd) {
    BData record(cmd->db, cmd->currentItem);
    if (!record.IsValid()) return false;
    BData copy(cmd->db, record.Duplicate());
    wxWindow* parent = frame ? frame : SFrame::GetMainFrame();
    const int templateId = cmd->templateId > 0 ? cmd->templateId : record.GetSchemaId();
    wxString title;
    GetResourceText(record.GetSchemaId(), Fid::ResShortName, title);
    if (copy.EditInDialog(parent, templateId, title, false)) {
        cmd->value = copy.GetId();
        if (Submit(cmd)) return true;
        cmd->value = 0;
    }
    copy.Delete();
    return false;
}

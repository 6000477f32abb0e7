/*
 * Lays out the dialog that shows a cloud recipe's share state and offers its link and share id for
 * copying. AttachShareDialog registers the layout, the change callback and one copy handler for
 * both buttons. A change of the state field is carried over into the record's share flags, and a
 * copy click reads its text from the same record.
 */
#include "cloud/ui/ShareDialog.h"

#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "cloud/CloudShare.h"
#include "corekit/data/BData.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/TextClipboard.h"

namespace {
namespace F = CloudShareField;
namespace C = CloudShareControl;
namespace T = CloudShareText;
}  // namespace

void AttachShareDialog() {
    pages::AttachPage(C::Dialog, ShareDialogLayout, ShareDialogChanged);
    for (int id : {C::CopyLink, C::CopyShareId}) pages::AttachHandler(C::Dialog, id, CopyShareText);
}

wxSizer* ShareDialogLayout(SPanel* pane, BData* record, int) {
    if (!pane || !record || !record->IsValid()) return nullptr;
    auto* box = new wxBoxSizer(wxVERTICAL);
    const auto state = pages::Grid(T::StateHeading);
    pages::AddFields(*state, {F::State});
    pages::Place(box, *state, pane, record);

    const auto give = pages::List(T::GiveHeading);
    pages::AddLabel(*give, T::LinkLabel);
    give->AddItem(F::Link, L"", 0, SGroup::Link, 0, nullptr, 0, 0);
    AddPageButton(give.get(), C::CopyLink, 0);
    pages::AddLabel(*give, T::ShareIdLabel);
    pages::AddFields(*give, {F::ShareId});
    AddPageButton(give.get(), C::CopyShareId, 0);
    pages::Place(box, *give, pane, record);
    return box;
}

void ShareDialogChanged(SPanel*, BData* record, int fieldId) {
    // Changes of other fields leave the flags alone.
    if (fieldId == F::State && record && record->IsValid()) SetShareFlags(*record, record->GetInt(F::State));
}

bool CopyShareText(int controlId, SPanel*, BData* record) {
    if (!record || !record->IsValid()) return true;
    wxString text;
    // The control id picks the field: the link button copies the link, and the other button the
    // share id.
    record->ToString(controlId == C::CopyLink ? F::Link : F::ShareId, text, 0);
    CopyTextToClipboard(text);
    return true;
}

/*
 * Gives the cloud recipe chooser an empty layout and one update rule, which answers nothing but
 * the pick list.
 */
#include "cloud/ui/CloudChooserPage.h"

#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/ui/SPanel.h"

namespace {
constexpr int kChooser = 8786;

wxSizer* ChooserLayout(SPanel*, BData*, int) { return new wxBoxSizer(wxVERTICAL); }

void ChooserUpdate(SPanel* pane, BData* record, int fieldId) {
    // The values are shown again only when the pick was copied into the record.
    if (fieldId == SPanel::kPickListId && pages::CopyPickKeeping(pane, record, {})) pages::ShowValues(pane);
}
}  // namespace

void AttachCloudChooserPage() { pages::AttachPage(kChooser, ChooserLayout, ChooserUpdate); }

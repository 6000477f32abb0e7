#pragma once
// An options page in a frame of its own, as the options dialog builds it (an SPanel editing the
// dialog's working record), and the add-on lists' rows by name.
#include <algorithm>
#include <vector>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "app/KWOptionsData.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/DocumentSchemas.h"

namespace testsupport {

// The frame is the caller's to destroy.
inline SPanel* ShowOptionsPage(KWOptionsData& data, BDb* optsDb, int templateId, const wxSize& size, wxFrame*& frame) {
    frame = new wxFrame(nullptr, wxID_ANY, "Kettlewise", wxDefaultPosition, size);
    auto* page = new SPanel(frame, -1, wxDefaultPosition, wxDefaultSize, 0x80000, "SPanel");
    page->SetData(optsDb, data.SnapshotHandle(), templateId, nullptr, data.Record().GetId());
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(page, 1, wxEXPAND | wxALL, 0);
    frame->SetSizer(box);
    page->TransferData(false);
    frame->Show();
    frame->Layout();
    return page;
}

// The add-on names a list shows, sorted.
inline std::vector<wxString> AddOnNames(SListCtrl* list, BDb* optsDb) {
    std::vector<wxString> names;
    for (long row = 0; list && row < list->GetItemCount(); ++row)
        names.push_back(BData(optsDb, list->RecordAt(row)).GetStringValue(PluginField::Name));
    std::sort(names.begin(), names.end());
    return names;
}

// Selects the row of that add-on; false when the list has none.
inline bool SelectAddOn(SListCtrl* list, BDb* optsDb, const wxString& name) {
    for (long row = 0; list && row < list->GetItemCount(); ++row)
        if (BData(optsDb, list->RecordAt(row)).GetStringValue(PluginField::Name) == name) {
            list->SelectItem(static_cast<int>(row), true);
            return true;
        }
    return false;
}

}  // namespace testsupport

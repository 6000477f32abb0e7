#pragma once
#include <wx/sizer.h>

#include "corekit/data/BField.h"

// The sizer flags of an item without the alignment bits that the sizer ignores anyway (a
// horizontal alignment in a horizontal box, any alignment beside wxEXPAND), which the toolkit
// would report as an error. Items of several layouts share one set of flags, so the bits are
// dropped where they mean nothing rather than at every caller.
inline int FitSizerFlags(const wxSizer* sizer, int flags) {
    if (const auto* box = dynamic_cast<const wxBoxSizer*>(sizer)) {
        const bool horizontal = box->GetOrientation() == wxHORIZONTAL;
        const int along = horizontal ? (wxALIGN_RIGHT | wxALIGN_CENTRE_HORIZONTAL)
                                     : (wxALIGN_BOTTOM | wxALIGN_CENTRE_VERTICAL);
        const int across = horizontal ? (wxALIGN_BOTTOM | wxALIGN_CENTRE_VERTICAL)
                                      : (wxALIGN_RIGHT | wxALIGN_CENTRE_HORIZONTAL);
        flags &= ~along;
        if (flags & wxEXPAND) flags &= ~across;
    } else if (dynamic_cast<const wxGridSizer*>(sizer) && (flags & wxEXPAND)) {
        flags &= ~(wxALIGN_RIGHT | wxALIGN_CENTRE_HORIZONTAL | wxALIGN_BOTTOM | wxALIGN_CENTRE_VERTICAL);
    }
    return flags;
}

inline wxSizerItem* AddFitted(wxSizer* sizer, wxWindow* window, int proportion, int flags, int border) {
    return sizer->Add(window, proportion, FitSizerFlags(sizer, flags), border);
}
inline wxSizerItem* AddFitted(wxSizer* sizer, wxSizer* inner, int proportion, int flags, int border) {
    return sizer->Add(inner, proportion, FitSizerFlags(sizer, flags), border);
}

// The sizer alignment of the control flags' bits (field controls, group items' parameters):
// right, else centred, plus wxEXPAND where the item may expand.
inline int ControlAlignment(int flags, bool withExpand) {
    int align = (flags & FieldAlignRight) ? wxALIGN_RIGHT : (flags & FieldCentre) ? wxALIGN_CENTER : 0;
    if (withExpand && (flags & FieldExpand)) align |= wxEXPAND;
    return align;
}

#pragma once
#include <wx/gdicmn.h>

#include "corekit/data/BData.h"

// A field's display size for the controls built while this lives. The size is state of the
// record type, which every record of it shares: it goes back however the build ends.
class DisplaySizeScope {
public:
    DisplaySizeScope(BData& record, int fieldId, const wxSize& size)
        : m_record(record), m_fieldId(fieldId), m_previous(record.SetDisplaySize(fieldId, size)) {}
    ~DisplaySizeScope() { m_record.SetDisplaySize(m_fieldId, m_previous); }
    DisplaySizeScope(const DisplaySizeScope&) = delete;
    DisplaySizeScope& operator=(const DisplaySizeScope&) = delete;

private:
    BData& m_record;
    int m_fieldId;
    wxSize m_previous;
};

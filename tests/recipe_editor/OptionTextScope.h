#pragma once
// An option of the options record set for one test and put back afterwards, whatever its type:
// the value travels as its stored text.
#include <wx/string.h>

#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"

namespace editortest {

class OptionTextScope {
public:
    OptionTextScope(int id, const wxString& value) : m_id(id) {
        Corekit::GetOptions().ToString(m_id, m_old, TextStored);
        Corekit::GetOptions().FromString(m_id, value, TextStored);
    }
    ~OptionTextScope() { Corekit::GetOptions().FromString(m_id, m_old, TextStored); }
    OptionTextScope(const OptionTextScope&) = delete;
    OptionTextScope& operator=(const OptionTextScope&) = delete;

private:
    int m_id;
    wxString m_old;
};

}  // namespace editortest

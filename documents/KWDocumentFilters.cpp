// The style lists' filter: only the styles of the guides the brewer chose in option 7547.
#include "brewing/StyleSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kStyleGuidesOption = 7547;

// The guide is an item of the comma-separated list. Only its first occurrence counts: it starts
// the list or follows a comma, and a comma follows it or at most one character ends the list
// (the lists brewers have typed since the first versions pass with that rule).
bool GuideListed(const wxString& guide, const wxString& list) {
    const size_t at = list.find(guide);
    if (at == wxString::npos) return false;
    if (at > 0 && list[at - 1] != ',') return false;
    const size_t after = at + guide.length();
    return (after < list.length() && list[after] == ',') || list.length() - after <= 1;
}
}  // namespace

bool KWDocument::FilterStyleGuide(int record, void* db) {
    const BData style(static_cast<BDb*>(db), record);
    if (style.GetSchemaId() != StyleField::TypeId) return false;
    const wxString guides = Corekit::GetOptions().GetStringValue(kStyleGuidesOption);
    if (guides.empty() || guides == "All") return true;
    return GuideListed(style.GetStringValue(StyleField::Guide).Lower(), guides.Lower());
}

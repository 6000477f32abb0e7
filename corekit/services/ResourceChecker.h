#pragma once
#include <vector>
#include <wx/string.h>

class BDb;
class BResource;

// What one piece of code needs of the resources: the resource of an id, in the right table,
// and for a text the argument kinds the code formats it with (PrintfArgs.h letters).
struct ResourceUse {
    int rid;
    int table;  // BResource::kStrings, kFields, kMenus or kOptions
    const char* argumentKinds = "";
};

// The uses of the class library itself.
const std::vector<ResourceUse>& CorekitResourceUses();

// Checks of a resource database read from its file and not yet renumbered: every RID is set
// and unique; field and option names can be element names (no '-' or blank) and no two options
// share one; every menu's icon file exists at 16, 24, 32 and 48 pixels in the resources
// folder; every use finds its resource, and texts take the arguments their callers pass.
// Answers one line per problem.
std::vector<wxString> CheckResources(BResource& resources, const std::vector<ResourceUse>& uses);
// Record types whose names or field names would not read back from their XML, or that have
// two fields of one name.
std::vector<wxString> CheckSchemaNames(const BDb& db);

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

class BOpts;
// Every Menu resource's Help Name has its page in the resources folder's help/ (the rule of
// GetHelpPagePath), and every link of the pages there is relative and leads to a file beside them.
std::vector<wxString> CheckHelpPages(BResource& resources);
// Every system report format of the options names a template that the folders (searched in order)
// hold, and every token of that template names what its record type registers in db: a field
// (through a prefix's link where it has one), or an integer field after "$if_"; blocks do not nest.
std::vector<wxString> CheckReportTemplates(const BDb& db, BOpts& opts, const std::vector<wxString>& folders);

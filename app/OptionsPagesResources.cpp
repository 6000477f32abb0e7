// The resources the options pages read: headings, labels, buttons, messages and one option.
#include "app/OptionsPages.h"
#include "corekit/services/BResource.h"

// Appends the ids of the texts, menu entries, fields and option used by the options pages to the
// caller's list, each with the resource table it is read from. Entries already in the list stay,
// and an id newly used by a layout or handler has to be added here by hand.
void AppendOptionsPagesResourceUses(std::vector<ResourceUse>& uses) {
    const int strings[] = {7887,  7900,  7940,  7941,  7959,  7960,  7974,  7975,  7976,  7977,  7999,
                           8000,  8001,  8002,  8003,  8019,  8020,  8239,  8240,  8429,  8507,  8571,
                           8572,  8573,  8606,  8607,  8615,  8656,  8799,  8843,  9092,  9877,  10141,
                           10142, 10143, 10149, 10152, 10153, 10154, 8329,  8246,  8690,  8259};
    for (int rid : strings) uses.push_back({rid, BResource::kStrings});
    // The two copy messages name the files.
    uses.push_back({10145, BResource::kStrings, "ss"});
    // The letters stand for the placeholders: the message about an unsuitable language file takes
    // one path.
    uses.push_back({10146, BResource::kStrings, "s"});
    const int menus[] = {7876, 7877, 7879, 8313, 8653, 8324, 7875, 7462, 7948, 7949,
                         7950, 8314, 8320, 8321, 8608, 10144, 10150, 10151, 7458};
    for (int rid : menus) uses.push_back({rid, BResource::kMenus});
    // The two links of the cloud page.
    for (int rid : {8767, 8768}) uses.push_back({rid, BResource::kFields});
    uses.push_back({10148, BResource::kOptions});
}

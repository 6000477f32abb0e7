/*
 * Appends the build function of each tool slot to the document's builder list and, in a separate
 * later call, runs the attachers of the page groups.
 */
#include "tools/ui/ToolPages.h"

#include "documents/DocumentBuilders.h"
#include "tools/ToolBuilders.h"

void AddToolBuilders(DocumentBuilders& builders) {
    for (const ToolSlot& slot : ToolBuilders()) builders.tools.emplace_back(slot.build);
}

void AttachToolPages() {
    AttachConverterPages();
    AttachGravityPages();
    AttachCellarPages();
    AttachYeastStarterPage();
    AttachBitternessPage();
    AttachWinePages();
    AttachMashToolPages();
    AttachWaterToolPages();
}

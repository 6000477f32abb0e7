/*
 * Fans one call out to twelve attach functions, run in a fixed order with no result to check.
 */
#include "brewing_ui/RecordPages.h"

void AttachRecordPages() {
    AttachHopsPages();
    AttachGrainPages();
    AttachYeastPages();
    AttachMiscPages();
    AttachWaterPages();
    AttachCarbonationPages();
    AttachEquipmentPages();
    AttachShopPages();
    AttachMashPages();
    AttachStylePages();
    AttachAgePages();
    AttachNotesPages();
}

#include "brewing_ui/RecordPages.h"

void AttachRecordPages() {
    AttachHopsPages();
    AttachGrainPages();
    AttachYeastPages();
    AttachMiscPages();
    AttachWaterPages();
    AttachNotesPages();
}

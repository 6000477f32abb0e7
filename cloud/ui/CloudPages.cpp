#include "cloud/ui/CloudPages.h"

#include "cloud/ui/BrewDayReadings.h"
#include "cloud/ui/CloudChooserPage.h"
#include "cloud/ui/ExchangeDialog.h"

void AttachCloudPages() {
    AttachCloudChooserPage();
    AttachExchangeDialog();
    AttachBrewDayReadings();
}

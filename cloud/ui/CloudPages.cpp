/*
 * Runs the attach function of each cloud page in turn, so that a single call hooks them up.
 */
#include "cloud/ui/CloudPages.h"

#include "cloud/ui/BrewDayReadings.h"
#include "cloud/ui/CloudChooserPage.h"
#include "cloud/ui/ExchangeDialog.h"
#include "cloud/ui/RatingDialog.h"
#include "cloud/ui/SearchPane.h"
#include "cloud/ui/ShareDialog.h"

void AttachCloudPages() {
    AttachCloudChooserPage();
    AttachExchangeDialog();
    AttachBrewDayReadings();
    AttachSearchPane();
    AttachShareDialog();
    AttachRatingDialog();
}

/*
 * Connects three page templates of the Opts record type to their layouts, and the add-on page also
 * to its filter callback and its two buttons. Each template is looked up by itself, so a missing
 * one does not keep the others from being attached. Without a database or the Opts schema nothing
 * happens.
 */
#include "app/InformationPages.h"

#include "app/KWOptionsPairs.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/ui/SDialogTemplate.h"

namespace {
constexpr int kAboutPage = 7373, kCloudLoginPage = 8750, kAddOnsPage = 8344;
constexpr int kInstallButton = 8350, kRemoveButton = 8347;
}  // namespace

void AttachInformationPages(BDb* optionsDb) {
    // The library's own record types have templates of the same ids: only the Opts type's are these pages.
    BSchema* opts = optionsDb ? optionsDb->FindSchema(OptsField::TypeId) : nullptr;
    if (!opts) return;
    if (SDialogTemplate* about = opts->GetDialogTemplate(kAboutPage)) about->layoutCallback = AboutPageLayout;
    if (SDialogTemplate* login = opts->GetDialogTemplate(kCloudLoginPage)) login->layoutCallback = CloudLoginPageLayout;
    if (SDialogTemplate* addOns = opts->GetDialogTemplate(kAddOnsPage)) {
        addOns->layoutCallback = AddOnsPageLayout;
        addOns->updateCallback = OnAddOnFilterChanged;
        addOns->AddHandler(kInstallButton, OnInstallAddOn);
        addOns->AddHandler(kRemoveButton, OnRemoveAddOn);
    }
}

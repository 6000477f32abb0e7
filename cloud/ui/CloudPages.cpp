#include "cloud/ui/CloudPages.h"

#include "cloud/ui/CloudChooserPage.h"

void AttachCloudPages() { AttachCloudChooserPage(); }

#include "cloud/ui/CloudPages.h"

#include "cloud/ui/ExchangeDialog.h"

void AttachCloudPages() { AttachExchangeDialog(); }

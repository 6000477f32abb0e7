#include "cloud/ui/CloudPages.h"

void AttachCloudPages() {}

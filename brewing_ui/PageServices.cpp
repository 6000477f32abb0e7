/*
 * Holds one process-wide services pointer in a function-local static, so it can be set or read
 * even while other globals are being initialised.
 */
#include "brewing_ui/PageServices.h"

namespace {
PageServices*& Installed() {
    static PageServices* services = nullptr;
    return services;
}
}  // namespace

PageServices* SetPageServices(PageServices* services) {
    PageServices* previous = Installed();
    Installed() = services;
    return previous;
}

PageServices& GetPageServices() {
    static PageServices nothing;
    PageServices* services = Installed();
    return services ? *services : nothing;
}

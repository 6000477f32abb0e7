/*
 * Hands Corekit a maker; no printing object is made here yet.
 */
#include "corekit/ui/HtmlPrinting.h"

#include <wx/html/htmprint.h>

#include "corekit/services/Corekit.h"

void InstallHtmlPrinting() {
    Corekit::SetPrintingMaker([]() -> wxObject* { return new wxHtmlEasyPrinting("Printing"); });
}

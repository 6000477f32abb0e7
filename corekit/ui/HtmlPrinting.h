#pragma once

// Makes Corekit::Init create the program's HTML printing object ("Printing"); called by the
// program before Init.
void InstallHtmlPrinting();

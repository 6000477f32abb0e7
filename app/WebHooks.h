#pragma once

// The frame's first idle asks the document for the news and the occasional update check, and
// the record pages open the add-on page, through the shell hooks this fills.
void AttachWebHooks();

#pragma once

// The frame's first idle asks the document for the news and the occasional update check, and
// the record pages open the add-on page, through the shell hooks this fills.
void AttachWebHooks();
// libcurl's start and end: filled before the application starts, so that the start comes first
// and the end, after the last worker has left the transfer queue, comes last.
void AttachNetworkHooks();

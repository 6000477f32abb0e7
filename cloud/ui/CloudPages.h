#pragma once

// Gives the cloud's page templates their layouts, update rules and handlers. The program calls
// it after the document has registered the cloud types and before the library loads; test
// fixtures make the same call.
void AttachCloudPages();

#include "app/WebHooks.h"

#include "app/KWFrame.h"
#include "app/ShellHooks.h"
#include "corekit/services/SCurl.h"
#include "documents/KWDocument.h"

void AttachWebHooks() {
    ShellHooks& hooks = GetShellHooks();
    hooks.checkNews = [](KWDocument& doc, int chance) { doc.CheckNews(chance); };
    // The start-up check is the automatic one: it stays silent unless there is a newer version.
    hooks.checkForUpdates = [](KWDocument& doc) { doc.CheckForUpdates(false); };
    hooks.showAddOns = [](BDb* db, int tableId) {
        KWFrame* main = KWFrame::GetMainKWFrame();
        if (KWDocument* doc = main ? main->GetDocument() : nullptr) doc->ShowAddOns(db, tableId);
    };
}

void AttachNetworkHooks() {
    ShellHooks& hooks = GetShellHooks();
    hooks.startNetwork = [] { StartNetwork(); };
    // The main window's close stopped the queue: its workers leave at their next progress call.
    hooks.stopNetwork = [] { StopNetwork(std::chrono::seconds(3)); };
}

#pragma once
#include <functional>

class BDb;
class KWDocument;
class KWFrame;

// What the application's start, frame and exit ask of layers that come later (the options
// dialog, the data-safety start-up, the cloud and web services). Each slot is empty until its
// layer fills it at start-up; an empty slot does nothing (and a question answers false).
struct ShellHooks {
    // The process-wide network library: started before anything else and released at exit.
    std::function<void()> startNetwork;
    std::function<void()> stopNetwork;
    // Runs the options dialog on the frame at that page; true when the user confirmed it.
    std::function<bool(KWFrame& frame, int pageId)> runOptionsDialog;
    // The add-on list of the options dialog, filtered to one library table.
    std::function<void(BDb* db, int tableId)> showAddOns;
    // The document's work at the main frame's first idle (import of the previous version, a
    // change of data folder), before the frame shows.
    std::function<void(KWDocument& doc)> onStartup;
    // The news check with its one-in-n chance, and the update check; both need the cloud layer.
    std::function<void(KWDocument& doc, int chance)> checkNews;
    std::function<void(KWDocument& doc)> checkForUpdates;
};

ShellHooks& GetShellHooks();

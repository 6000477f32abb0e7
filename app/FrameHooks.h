#pragma once
#include <functional>
#include <wx/string.h>

class BCommand;
class KWDocument;
class SView;

// What the frame's command road and windows ask of document operations that later layers
// build: the About box, opening a user file and the list accelerators. An empty slot does
// nothing; openFile, when set, takes the command over.
struct FrameHooks {
    std::function<void(KWDocument& doc)> showAbout;
    std::function<void(KWDocument& doc, BCommand* cmd, const wxString& path, bool showProgress)> openFile;
    std::function<void(KWDocument& doc, SView& view)> setListAccelerators;
};

FrameHooks& GetFrameHooks();

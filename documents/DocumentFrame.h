#pragma once

// What the document asks of a top-level window of the application. The application's frame
// implements it; the document finds it by a dynamic cast of its frame, and so never includes a
// header of the layer above. Each answer has a harmless default, so a frame that does not
// place views (a test's, or one still being built) can stand in. Later layers add what they ask.
class DocumentFrame {
public:
    virtual ~DocumentFrame() = default;

    // Refills the folder tree after stored folders changed.
    virtual void RefillFolderTree() {}
};

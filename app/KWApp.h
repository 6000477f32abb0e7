#pragma once
#include <wx/app.h>

// The application object. For now it opens one window saying what this build can do.
class KWApp : public wxApp {
public:
    bool OnInit() override;
};

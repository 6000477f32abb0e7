#pragma once
#include "corekit/data/BObject.h"

class wxWindow;

// The context of one exchange of values between a record and its field controls: the window
// under which the controls are found by id, and the direction.
class SDX : public BObject {
public:
    explicit SDX(wxWindow* window) : window(window) {}

    wxWindow* window;        // not owned
    bool fromWindow = false;  // true: the controls are read into the record
};

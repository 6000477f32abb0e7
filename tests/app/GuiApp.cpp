// The window tests run on the program's own application object, so that its event guard and
// its start and exit steps are the ones under test. A toolkit assertion fails the running test
// instead of waiting on a dialog nobody sees.
#include <gtest/gtest.h>

#include "app/KWApp.h"

class GuiTestApp : public KWApp {
public:
    void OnAssertFailure(const wxChar* file, int line, const wxChar* function, const wxChar* condition,
                         const wxChar* message) override {
        ADD_FAILURE() << "toolkit assertion " << wxString(condition) << " in " << wxString(function) << " ("
                      << wxString(file) << ":" << line << "): " << wxString(message ? message : L"");
    }
};

wxIMPLEMENT_APP_NO_MAIN(GuiTestApp);

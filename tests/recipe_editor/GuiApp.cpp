// The window tests need the toolkit's GUI application object, so that the shared test main's
// initialiser sets up the display connection instead of a console application. A toolkit
// assertion fails the running test instead of waiting on a dialog nobody sees.
#include <gtest/gtest.h>
#include <wx/app.h>

class GuiTestApp : public wxApp {
public:
    void OnAssertFailure(const wxChar* file, int line, const wxChar* function, const wxChar* condition,
                         const wxChar* message) override {
        ADD_FAILURE() << "toolkit assertion " << wxString(condition) << " in " << wxString(function) << " ("
                      << wxString(file) << ":" << line << "): " << wxString(message ? message : L"");
    }
};

wxIMPLEMENT_APP_NO_MAIN(GuiTestApp);

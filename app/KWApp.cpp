#include "app/KWApp.h"

#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "corekit/services/Failure.h"

bool KWApp::OnInit() {
    SetAppName("Kettlewise3");
    SetFailureSink([](const FailureReport& report) {
        wxMessageBox(report.message, "Error Message", wxOK | wxICON_ERROR);
        if (report.isAssertion) wxOnAssert(__FILE__, __LINE__, "SAssert", "0", report.message);
    });
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Kettlewise", wxDefaultPosition, wxSize(640, 320));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(frame, wxID_ANY,
                                "Kettlewise 3 - brewing recipes and calculations.\n\n"
                                "This build holds the record store, its files and services, and the\n"
                                "brewing formulas; recipes, libraries and the main window arrive in\n"
                                "later builds."),
               1, wxALL, 24);
    frame->SetSizer(sizer);
    frame->Show();
    return true;
}

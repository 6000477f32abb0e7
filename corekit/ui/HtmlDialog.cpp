/*
 * Shows HTML notices in a modal dialog and turns the button that ended it into a MessageBox
 * answer. HtmlMessageBox and ShowHtmlDialog fill in captions and labels and go through AskHtml,
 * which builds the dialog with RunHtmlDialog when the question hook gives no reply. An empty
 * cancel label means "no Cancel button" all along this path.
 */
#include "corekit/ui/HtmlDialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>

#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/Browser.h"
#include "corekit/ui/MessageDialog.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/Questions.h"

namespace {
constexpr long kDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;

// The browser opens the link; the HTML window never follows it, so the notice stays in view.
void OnHtmlLinkClicked(wxHtmlLinkEvent& event) { OpenInBrowser(event.GetLinkInfo().GetHref()); }

void AddButton(wxDialog& dialog, wxSizer& row, int id, const wxString& label) {
    auto* button = new wxButton(&dialog, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    button->SetBackgroundColour(wxColour(192, 192, 192));
    row.Add(button, 0, wxEXPAND | wxALL, 6);
}

int AskHtml(wxWindow* parent, const wxString& caption, const wxString& html, const wxString& okLabel,
            const wxString& cancelLabel) {
    using namespace MessageBoxStyle;
    // The hook is told of the same buttons that the dialog would show.
    const int buttons = cancelLabel.empty() ? Ok : Ok | Cancel;
    if (auto reply = HookedReply({QuestionKind::Html, html, caption, buttons, {}, {}, parent})) return reply->answer;
    return RunHtmlDialog(parent, caption, html, okLabel, cancelLabel);
}
}  // namespace

int RunHtmlDialog(wxWindow* parent, const wxString& caption, const wxString& html, const wxString& okLabel,
                  const wxString& cancelLabel) {
    const Corekit& kit = Corekit::Get();
    // With m_xpix 8 and m_ypix 16 this is 640 by 380.
    wxDialog dialog(parent, wxID_ANY, caption, wxDefaultPosition, wxSize(kit.m_xpix * 80, kit.m_ypix * 20 + 60),
                    kDialogStyle, "dialog");
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* page = new wxHtmlWindow(&dialog, wxID_ANY, wxDefaultPosition, wxSize(640, 320), wxHW_SCROLLBAR_AUTO,
                                  "htmlWindow");
    page->SetPage(html);
    column->Add(page, 1, wxEXPAND | wxALL, 2);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    AddButton(dialog, *row, wxID_OK, okLabel);
    // Needs the OK button to exist, so it follows the AddButton call that makes it.
    dialog.SetDefaultItem(dialog.FindWindow(wxID_OK));
    if (!cancelLabel.empty()) AddButton(dialog, *row, wxID_CANCEL, cancelLabel);
    column->Add(row, 0, wxEXPAND | wxALL, 2);

    // The click climbs from the page to the dialog. Because the handler does not skip it, the HTML
    // window does not load the link itself.
    dialog.Bind(wxEVT_HTML_LINK_CLICKED, OnHtmlLinkClicked);
    dialog.SetSizer(column);  // not fitted: the dialog keeps its size
    dialog.Layout();
    // Ids other than OK, Yes and No come back as Cancel.
    return AnswerForButton(RunModal(dialog));
}

int HtmlMessageBox(const wxString& html, const wchar_t* okLabel, const wchar_t* cancelLabel) {
    // A null cancel label becomes an empty string, the sign for no Cancel button.
    return AskHtml(nullptr, "Kettlewise", html, okLabel ? wxString(okLabel) : Translate("Ok"),
                   cancelLabel ? wxString(cancelLabel) : wxString());
}

int ShowHtmlDialog(const wxString& html, const wxString& title, wxWindow* parent) {
    return AskHtml(parent, title, html, Translate("Ok"), {});
}

// The About page: what the program is, its version and what it is built with.
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/version.h>

#include "app/InformationPages.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticText.h"
#include "corekit/ui/STitle.h"
#include "documents/ProgramVersion.h"

namespace {
constexpr int kAboutIcon = 7373;
constexpr int kMakerSiteText = 10871;
constexpr int kMakerHomeLink = 8190, kStylesLink = 8229, kToolkitLink = 8406;
constexpr int kGap = 2;

// Strips every trailing slash, so that callers can append a path that begins with its own: a text
// ending in "//" loses both, and site + "/styles" has a single slash at the joint. An empty text
// ends the loop at once and comes back empty.
wxString MakerSite() {
    wxString site = GetResourceString(Corekit::GetResource(), kMakerSiteText);
    while (site.EndsWith("/")) site.RemoveLast();
    return site;
}

void AddLine(SPanel* page, wxSizer* column, const wxString& text) {
    column->Add(new SStaticText(page, wxID_ANY, text), 0, wxALL, kGap);
}

// A link showing its resource label and opening the address in the browser.
void AddLink(SPanel* page, wxSizer* column, int linkId, const wxString& address) {
    // The group is only a local builder: the sizer it creates goes to the column and outlives it.
    // No record is passed, since a link has no field to fill.
    SGroup link(0, nullptr, wxVERTICAL, kGap, 0);
    link.AddItem(linkId, address.wc_str(), 0, SGroup::Link, 0, nullptr, 0, 0);
    column->Add(link.CreateSizer(page, nullptr, 0), 0, 0, 0);
}

void AddSeparator(SPanel* page, wxSizer* column) {
    // With kGap at 2 this leaves 8 pixels above and below; wxEXPAND stretches the line over the
    // column's width.
    column->Add(new wxStaticLine(page, wxID_ANY), 0, wxEXPAND | wxTOP | wxBOTTOM, 4 * kGap);
}

wxSizer* CreditGroup(SPanel* page, const wchar_t* heading, const wchar_t* text) {
    SGroup group(0, heading, wxVERTICAL, kGap, SGroup::HeadingInBox);
    group.AddItem(0, text, 0, SGroup::Label, 0, nullptr, 0, 0);
    return group.CreateSizer(page, nullptr, 0);
}
}  // namespace

// The record and the number are ignored, as nothing on the page is bound to data. The sizer is
// returned without being set on the page, which is left to the caller.
wxSizer* AboutPageLayout(SPanel* page, BData*, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(new STitle(page, wxID_ANY, "Kettlewise 3", kAboutIcon, true, kGap, 32, nullptr, -1), 0, wxEXPAND);

    const wxString site = MakerSite();
    auto* about = new wxBoxSizer(wxVERTICAL);
    AddLine(page, about, "Kettlewise: recipe design and brewing records for home brewers");
    AddLine(page, about, L"Copyright \u00a9 the Kettlewise developers");
    AddLine(page, about, "Written by the Kettlewise developers");
    AddLine(page, about, "All rights reserved.");
    AddLine(page, about, wxString("Version ") + kProgramVersion);
    AddLink(page, about, kMakerHomeLink, site);
    AddSeparator(page, about);
    AddLine(page, about, "The beer styles and their descriptions are Kettlewise's own.");
    AddLink(page, about, kStylesLink, site + "/styles");
    AddSeparator(page, about);
    // The macro comes from the wxWidgets headers, so it names the version compiled against, not
    // that of a library loaded at run time.
    AddLine(page, about, wxString("Built with ") + wxVERSION_STRING);
    AddLine(page, about, "wxWidgets is distributed under the wxWindows Library Licence.");
    AddLink(page, about, kToolkitLink, "https://www.wxwidgets.org");

    auto* credits = new wxBoxSizer(wxVERTICAL);
    credits->Add(CreditGroup(page, L"Designer/Author", L"The Kettlewise developers"), 0, wxEXPAND | wxALL, kGap);
    credits->Add(CreditGroup(page, L"Graphics/Icons", L"The Kettlewise developers"), 0, wxEXPAND | wxALL, kGap);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 1 against 0: the text column takes the spare width while the credits keep their
    // own.
    row->Add(about, 1, wxEXPAND | wxALL, kGap);
    row->Add(credits, 0, wxEXPAND | wxALL, kGap);
    box->Add(row, 0, wxEXPAND | wxALL, kGap);
    return box;
}

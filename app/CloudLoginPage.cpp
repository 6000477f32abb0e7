// The cloud login page: the account's user name and password, and the service's pages for a
// lost password and a new account.
#include <wx/sizer.h>

#include "app/InformationPages.h"
#include "app/KWOptionsPairs.h"
#include "cloud/CloudWebPages.h"
#include "app/SecretOptions.h"
#include "corekit/data/BField.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticText.h"

namespace {
constexpr int kAccountHeading = 8653;
constexpr int kLostPasswordLink = 8659, kNewUserLink = 8767;
// Told when no secret store keeps the password beyond this run.
constexpr int kSessionOnlyNote = 10872;
constexpr int kNoteChars = 40;
constexpr int kGap = 2;
}  // namespace

wxSizer* CloudLoginPageLayout(SPanel* page, BData* working, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxString heading;
    // The heading is the name of a menu resource, so it is read by field; the note further down is
    // a plain string and comes through ResourceText.
    GetResourceText(kAccountHeading, Fid::ResMenuName, heading);
    SGroup account(0, heading.wc_str(), wxVERTICAL, kGap, SGroup::TwoColumns);
    account.AddItem(OptsField::CloudUser, L"", 0, SGroup::DataField, 0, nullptr, 0, 0);
    account.AddItem(OptsField::CloudPassword, L"", 0, SGroup::DataField, FieldPassword, nullptr, 0, 0);
    // The record is passed because both items edit its fields; the links below have none and get
    // null.
    box->Add(account.CreateSizer(page, working, 0), 0, wxEXPAND | wxALL, kGap);
    if (SecretsLastForSessionOnly()) {
        auto* note = new SStaticText(page, kSessionOnlyNote, ResourceText(kSessionOnlyNote));
        // Wrap takes pixels, so the 40 characters are turned into a width: at 7 pixels each, 280.
        // Without it the note could widen the page to the full length of its text.
        note->Wrap(kNoteChars * Corekit::Get().m_xpix);
        box->Add(note, 0, wxEXPAND | wxALL, kGap);
    }

    SGroup links(0, nullptr, wxVERTICAL, kGap, 0);
    // Named variables rather than temporaries: wc_str points into them, and they must live until
    // CreateSizer below has used the items.
    const wxString lostPassword = CloudWebPage("/lostpassword"), newUser = CloudWebPage("/newuser");
    links.AddItem(kLostPasswordLink, lostPassword.wc_str(), 0, SGroup::Link, FieldCentre, nullptr, 0, 0);
    links.AddItem(kNewUserLink, newUser.wc_str(), 0, SGroup::Link, FieldCentre, nullptr, 0, 0);
    box->Add(links.CreateSizer(page, nullptr, 0), 0, wxEXPAND | wxALL, kGap);
    return box;
}

// Pictures of the carbonation, equipment and shop pages as a user sees them, under
// screenshots/pages/, and the page buttons' labels and icons.
#include <functional>
#include <wx/dialog.h>
#include <wx/utils.h>

#include "LibraryPagesFixture.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/SView.h"
#include "support/Screenshot.h"

namespace pagetest {
namespace library_page_pictures_test {

using ProfilePagePictures = LibraryPagesTest;

// Opens the library pages on sample records and saves what shows as PNG files below the working
// directory, then checks that the page commands and record types have texts and icons. Dialog
// pages come from a table and run through ShowModal, with a scripted runner that takes the picture
// and answers Cancel; the runner must therefore exist before ShowModal is called. Set-up page 1 is
// also pictured inside an editor view. The tests check only that a picture was saved, not what it
// looks like.
wxString PicturePath(const char* file) {
    return wxString::Format("%s/screenshots/pages/%s.png", wxGetCwd(), file);
}

TEST_F(ProfilePagePictures, EveryPageInADialog) {
    // The file string names the picture and is also passed to ShowModal; two equal strings would
    // lead to the same path. A null prepare is allowed here, because the loop tests it before the
    // call.
    struct Picture {
        const char* file;
        int typeId, templateId;
        std::function<void(BData&)> prepare;
    };
    const auto equipment = [](int type) {
        return [type](BData& e) { e.SetInt(EquipmentField::EquipmentType, type); };
    };
    const Picture pictures[] = {
        {"carbonation", CarbonationField::Type, 7478, nullptr},
        {"carbonation-keg", CarbonationField::Type, 7478, [](BData& c) { c.SetInt(CarbonationField::Kind, 1); }},
        {"carbonation-picker", CarbonationField::Type, 7479, nullptr},
        {"equipment-all-grain", EquipmentField::TypeId, 7430, equipment(3)},
        {"equipment-extract", EquipmentField::TypeId, 7430, equipment(1)},
        {"equipment-mead", EquipmentField::TypeId, 7430, equipment(5)},
        {"equipment-setup-1", EquipmentField::TypeId, 9035, equipment(3)},
        {"equipment-setup-2", EquipmentField::TypeId, 9036, equipment(3)},
        {"equipment-setup-3", EquipmentField::TypeId, 9041, equipment(3)},
        {"equipment-setup-1-cider", EquipmentField::TypeId, 9035, equipment(4)},
        {"equipment-picker", EquipmentField::TypeId, 7458, nullptr},
        {"shop", ShopField::Type, 7448, [](BData& s) { s.SetInt(ShopField::Kind, ShopItemType::Hops); }},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.file);
        BData record = New(picture.typeId);
        record.SetName(L"Sample");
        if (picture.prepare) picture.prepare(record);
        // Only these two templates are pickers. They get a library with one profile, so that the
        // list has a row to show; the other pages get a null library.
        const bool picker = picture.templateId == 7479 || picture.templateId == 7458;
        if (picker) AddToLibrary(picture.typeId, L"Library profile");
        BData library = Library(picture.typeId);
        // The callback shows the dialog itself before the capture, then returns Cancel as the
        // answer that ends ShowModal.
        ScriptedRunner runner([&](wxDialog& dialog) {
            dialog.Show();
            EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, PicturePath(picture.file)));
            return int{SPanel::kCancelId};
        });
        auto* pane = new SPanel(m_frame, wxID_ANY);
        pane->ShowModal(m_frame, &m_db, record.GetId(), picture.templateId, picture.file, picker ? &library : nullptr);
        pane->Destroy();
    }
}

// Set-up page 1 inside an editor view, with the frame's command group in the view's title.
TEST_F(ProfilePagePictures, SetupPageInAView) {
    // The recording services keep one group per id, so the group filled here is the same object
    // that a later request for 9035 receives. It is filled before the view opens.
    SGroup* group = services.GetGroup(9035);
    for (int command : {9036, 7393}) AddCommandItem(group, command, 0);
    BData equipment = AddToLibrary(EquipmentField::TypeId, L"Brewhouse");
    auto* view = new SView(m_frame, wxID_ANY);
    view->CreateEditor(&m_db, EquipmentField::TypeId, equipment.GetId(), nullptr);
    view->SetSize(m_frame->GetClientSize());
    Idle();
    Click(view->GetForm(), 9035);
    Idle();
    Idle();
    EXPECT_TRUE(testsupport::SaveScreenshot(m_frame, PicturePath("equipment-setup-1-view")));
}

// The page buttons have a label and an icon to show, and each type its large icon.
TEST_F(ProfilePagePictures, ButtonsAndIconsHaveSomethingToShow) {
    // The text starts empty in each pass, so a lookup that leaves it untouched fails the check.
    // Failures carry the command number and do not stop the loop, so one run lists them all.
    for (int command : {9035, 9036, 9037, 9040, 9041, 9043, 7393, 9053, 9867, 9881, 9870}) {
        wxString shortName;
        GetResourceText(command, Fid::ResShortName, shortName);
        EXPECT_FALSE(shortName.empty()) << command;
        wxBitmap icon;
        EXPECT_TRUE(ResourceIcons().GetIconBitmap(command, 16, icon)) << command;
    }
    // The types come from the fixture's array, so a type added there is checked here as well.
    for (int type : kLibraryPageTypes) {
        wxBitmap large;
        EXPECT_TRUE(ResourceIcons().GetLargeIcon(type, large)) << type;
        EXPECT_EQ(large.GetWidth(), 48) << type;
    }
}

}  // namespace
}  // namespace pagetest

/*
 * Loads resource databases from files on disk and checks what ends up in them: renumbered RIDs,
 * the message for a missing file and texts replaced by language files. The fixture directs the
 * resources folder into the scratch home and records messages through a hook, so a test can ask
 * for one exact message or for none. LoadResources reads Res.xml and Lang.xml from that folder;
 * LoadLanguage adds the Lang.xml of another folder on top.
 */
#include <gtest/gtest.h>

#include "ScratchHome.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBoxHook.h"

namespace resource_files_test {
// A resources folder of the test's own, with Res.xml and Lang.xml written per case; every
// message the loading shows is recorded.
class ResourceFiles : public ScratchHome {
protected:
    void SetUp() override {
        ScratchHome::SetUp();
        Redirect("KW_RESOURCES_DIR", m_root + "res");
        wxMkdir(m_root + "res");
        SetMessageBoxHook([this](const wxString& message, const wxString& caption, int) {
            m_messages.push_back(caption + ": " + message);
            // MessageBox turns 4 into Ok, so loading goes on as if the notice had been confirmed.
            return 4;
        });
    }
    void TearDown() override {
        // The hook captures this and writes to m_messages, so it must not outlive the fixture.
        SetMessageBoxHook(nullptr);
        ScratchHome::TearDown();
    }

    void WriteDatabase(const wxString& file, const wxString& tables) {
        // The name is appended to "res/", so "../data/Lang.xml" leads to a sibling folder, which
        // has to exist already.
        WriteFile(m_root + "res/" + file, "<Database>\n" + tables + "</Database>\n");
    }
    wxString Text(BResource& res, int rid, int field) {
        wxString out;
        res.GetText(rid, field, out);
        return out;
    }

    std::vector<wxString> m_messages;
};

TEST_F(ResourceFiles, RenumberingIsReportedOnce) {
    WriteDatabase("Res.xml",
                  "<Strings><Data><String><Value>first</Value><RID>7000</RID></String>\n"
                  "<String><Value>second</Value><RID>7000</RID></String></Data></Strings>\n"
                  "<Fields><Data><Field><Name>og</Name><RID>0</RID></Field></Data></Fields>\n");
    BResource res;
    res.LoadResources();
    // The first record keeps 7000 and the duplicate moves to 6499. The field's RID of 0 stands for
    // none, so it gets a new one, 7001. Two changes, yet a single message.
    EXPECT_EQ(GetResourceString(&res, 7000), "first");
    EXPECT_EQ(GetResourceString(&res, 6499), "second");
    EXPECT_EQ(Text(res, 7001, Fid::ResName), "og");
    EXPECT_EQ(m_messages, std::vector<wxString>{"Error: Forced to remap some resources while reading resource file"});
}

TEST_F(ResourceFiles, AMissingResourceFileIsReportedWithItsPath) {
    BResource res;
    res.LoadResources();
    EXPECT_EQ(m_messages, std::vector<wxString>{m_root + "res/Res.xml: Can't Open Appplication Resource File"});
    // No menus were loaded, so the up marker stays at -1.
    EXPECT_EQ(res.GetUpRid(), -1);
}

TEST_F(ResourceFiles, LanguageFilesChangeTextsOnly) {
    WriteDatabase("Res.xml",
                  "<Fields><Data><Field><Name>batch_size</Name><Label>Batch Size</Label>"
                  "<Column-Name>Batch</Column-Name><Units>gal</Units><RID>7001</RID></Field></Data></Fields>\n"
                  "<Menus><Data><Menu><Short-Name>Up</Short-Name><Icon-File>SortUp</Icon-File><RID>3597</RID></Menu>"
                  "</Data></Menus>\n");
    // Records are matched by RID, and only the texts present are replaced: 7001 gets a new label
    // and keeps its column name. 7999 is not in Res.xml, and no record may be made for it.
    WriteDatabase("Lang.xml",
                  "<Fields><Data><Field><Label>Volume du brassin</Label><RID>7001</RID></Field>"
                  "<Field><Label>unknown</Label><RID>7999</RID></Field></Data></Fields>\n"
                  "<Menus><Data><Menu><Short-Name>Haut</Short-Name><RID>3597</RID></Menu></Data></Menus>\n");
    wxMkdir(m_root + "data");
    WriteDatabase("../data/Lang.xml", "<Fields><Data><Field><Units>L</Units><RID>7001</RID></Field></Data></Fields>\n");

    BResource res;
    res.LoadResources();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(Text(res, 7001, Fid::ResLabel), "Volume du brassin");
    EXPECT_EQ(Text(res, 7001, Fid::ResName), "batch_size");
    EXPECT_EQ(Text(res, 7001, Fid::ResColumnName), "Batch");
    EXPECT_EQ(res.GetUpRid(), 3597);  // the marker is found by its untranslated short name
    EXPECT_EQ(res.FindRecord(7999), 0);

    // This file gives only the units, so the label from the first language file has to survive.
    res.LoadLanguage(m_root + "data/");
    EXPECT_EQ(Text(res, 7001, Fid::ResUnits), "L");
    EXPECT_EQ(Text(res, 7001, Fid::ResLabel), "Volume du brassin");
    res.LoadLanguage(m_root + "nowhere/");  // no file: nothing happens
    EXPECT_EQ(Text(res, 7001, Fid::ResUnits), "L");
}
}  // namespace

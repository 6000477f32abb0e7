#include <gtest/gtest.h>

#include <memory>
#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/services/FileUtils.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"

namespace {
// A fresh folder under the temporary folder, removed with everything in it afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::make_unique<testsupport::ScratchFolder>("kwfiles");
        m_root = m_folder->Path();
    }
    void TearDown() override { m_folder.reset(); }

    void WriteFile(const wxString& path, const wxString& text) {
        wxFFile f(m_root + path, "w");
        f.Write(text);
    }
    wxString ReadFile(const wxString& path) {
        wxString text;
        wxFFile f(m_root + path, "r");
        f.ReadAll(&text);
        return text;
    }
    std::unique_ptr<testsupport::ScratchFolder> m_folder;
    wxString m_root;
};

using CopyDirectoryTest = TempFolder;
using FindFileInDirsTest = TempFolder;

TEST_F(CopyDirectoryTest, CopiesTreeWithHiddenFilesAndTimes) {
    ASSERT_TRUE(wxMkdir(m_root + "src"));
    ASSERT_TRUE(wxMkdir(m_root + "src/sub"));
    WriteFile("src/a.txt", "A");
    WriteFile("src/.hidden", "H");
    WriteFile("src/sub/b.txt", "B");
    const wxDateTime old(1, wxDateTime::Jan, 2020, 12);
    wxFileName(m_root + "src/a.txt").SetTimes(&old, &old, nullptr);
    ASSERT_TRUE(wxMkdir(m_root + "dst"));
    WriteFile("dst/a.txt", "overwritten");

    EXPECT_TRUE(CopyDirectory(m_root + "src", m_root + "dst"));
    EXPECT_EQ(ReadFile("dst/a.txt"), "A");
    EXPECT_EQ(ReadFile("dst/.hidden"), "H");
    EXPECT_EQ(ReadFile("dst/sub/b.txt"), "B");
    wxDateTime modified;
    wxFileName(m_root + "dst/a.txt").GetTimes(nullptr, &modified, nullptr);
    EXPECT_EQ(modified, old);
}

TEST_F(CopyDirectoryTest, Refusals) {
    ASSERT_TRUE(wxMkdir(m_root + "src"));
    EXPECT_FALSE(CopyDirectory(m_root + "missing", m_root + "dst"));
    EXPECT_FALSE(wxDirExists(m_root + "dst"));
    EXPECT_FALSE(CopyDirectory(m_root + "src", m_root + "no/parent"));  // only the last level is made
    EXPECT_TRUE(CopyDirectory(m_root + "src", m_root + "made"));
    EXPECT_TRUE(wxDirExists(m_root + "made"));
}

TEST_F(FindFileInDirsTest, FirstFolderHoldingTheName) {
    ASSERT_TRUE(wxMkdir(m_root + "one"));
    ASSERT_TRUE(wxMkdir(m_root + "two"));
    WriteFile("two/Res.xml", "x");
    WriteFile("one/other.xml", "x");
    const std::vector<wxString> dirs = {m_root + "one/", m_root + "two/other.xml", m_root + "two/"};

    wxString path = "untouched";
    EXPECT_TRUE(FindFileInDirs(dirs, "Res.xml", path));
    EXPECT_EQ(path, m_root + "two/Res.xml");  // the second entry's folder part is two/
    EXPECT_FALSE(FindFileInDirs(dirs, "Lang.xml", path));

    path = "untouched";
    EXPECT_TRUE(FindFileInDirs({}, m_root + "two/Res.xml", path));
    EXPECT_EQ(path, "untouched");
    EXPECT_FALSE(FindFileInDirs(dirs, m_root + "Res.xml", path));
}
}  // namespace

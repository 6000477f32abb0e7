#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>
#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/services/FileUtils.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"

namespace file_utils_test {
// A fresh folder under the temporary folder, removed with everything in it afterwards.
class TempFolder : public ::testing::Test {
public:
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

// Every file or folder that could not be copied is named, the rest is copied all the same, and
// the answer stays true, as callers that skip failures rely on.
TEST_F(CopyDirectoryTest, ListsEveryEntryThatFailed) {
    struct Case {
        const char* name;
        std::function<void(TempFolder&)> spoil;  // makes one entry of src fail
        const char* failedEntry;
    };
    const Case cases[] = {
        {"a folder holds a link's name in the target", [](TempFolder& t) {
             ASSERT_EQ(symlink("a.txt", (t.m_root + "src/link.kwmx").utf8_str()), 0);
             ASSERT_TRUE(wxMkdir(t.m_root + "dst/link.kwmx"));
         },
         "src/link.kwmx"},
        {"a folder holds the file's name in the target", [](TempFolder&t) { ASSERT_TRUE(wxMkdir(t.m_root + "dst/a.txt")); },
         "src/a.txt"},
        {"a file holds the folder's name in the target", [](TempFolder& t) { t.WriteFile("dst/sub", "file"); },
         "src/sub"},
        {"a file deep down", [](TempFolder& t) {
             ASSERT_TRUE(wxMkdir(t.m_root + "dst/sub"));
             ASSERT_TRUE(wxMkdir(t.m_root + "dst/sub/b.txt"));
         },
         "src/sub/b.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_TRUE(wxMkdir(m_root + "src"));
        ASSERT_TRUE(wxMkdir(m_root + "src/sub"));
        ASSERT_TRUE(wxMkdir(m_root + "dst"));
        WriteFile("src/a.txt", "A");
        WriteFile("src/z.txt", "Z");
        WriteFile("src/sub/b.txt", "B");
        c.spoil(*this);

        std::vector<wxString> failed;
        EXPECT_TRUE(CopyDirectory(m_root + "src", m_root + "dst", &failed));
        EXPECT_EQ(failed, std::vector<wxString>{m_root + c.failedEntry});
        EXPECT_EQ(ReadFile("dst/z.txt"), "Z") << "the other files are still copied";
        EXPECT_TRUE(CopyDirectory(m_root + "src", m_root + "dst")) << "without a list, as before";
        TearDown();
    }
}

// Copying a folder into a folder of its own copies everything once and ends.
TEST_F(CopyDirectoryTest, TargetInsideTheSourceIsLeftOut) {
    ASSERT_TRUE(wxMkdir(m_root + "lib"));
    WriteFile("lib/Recipe.kwmx", "R");
    std::vector<wxString> failed;
    EXPECT_TRUE(CopyDirectory(m_root + "lib", m_root + "lib/./moved", &failed));
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(ReadFile("lib/moved/Recipe.kwmx"), "R");
    EXPECT_FALSE(wxDirExists(m_root + "lib/moved/moved"));
}

// Links are copied as links to the same place and never followed: a loop would never end, and a
// link to a folder elsewhere would bring that whole folder along. A second copy over the first
// replaces the links as it replaces files.
TEST_F(CopyDirectoryTest, LinksAreCopiedAsLinksNeverFollowed) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(wxMkdir(m_root + "src"));
    ASSERT_TRUE(wxMkdir(m_root + "src/sub"));
    ASSERT_TRUE(wxMkdir(m_root + "elsewhere"));
    WriteFile("src/a.txt", "A");
    WriteFile("elsewhere/big.bin", "big");
    struct Link {
        const char* name;
        wxString pointsTo;
    };
    const Link links[] = {
        {"src/sub/loop", ".."},                         // back to src: a loop
        {"src/self", m_root + "src"},                   // the same loop, absolute
        {"src/outside", m_root + "elsewhere"},          // a folder outside the tree
        {"src/a-link.txt", "a.txt"},                    // a file beside it
        {"src/dangling", "nowhere"},                    // nothing at all
    };
    for (const Link& link : links) ASSERT_EQ(symlink(link.pointsTo.utf8_str(), (m_root + link.name).utf8_str()), 0);

    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        std::vector<wxString> failed;
        EXPECT_TRUE(CopyDirectory(m_root + "src", m_root + "dst", &failed));
        EXPECT_TRUE(failed.empty());
        for (const Link& link : links) {
            const fs::path copied = fs::path(m_root.utf8_string()) / ("dst" + std::string(link.name).substr(3));
            SCOPED_TRACE(copied.string());
            ASSERT_TRUE(fs::is_symlink(fs::symlink_status(copied)));
            EXPECT_EQ(fs::read_symlink(copied).string(), link.pointsTo.utf8_string());
        }
        EXPECT_EQ(ReadFile("dst/a.txt"), "A");
        EXPECT_EQ(ReadFile("dst/a-link.txt"), "A") << "read through the copied link";
    }
    std::vector<std::string> copiedFiles;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(m_root.utf8_string()) / "dst"))
        if (entry.is_regular_file() && !entry.is_symlink()) copiedFiles.push_back(entry.path().filename().string());
    EXPECT_EQ(copiedFiles, std::vector<std::string>{"a.txt"}) << "nothing was copied through a link";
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

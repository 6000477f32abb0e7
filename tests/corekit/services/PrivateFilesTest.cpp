/*
 * Checks that CreatePrivateFile leaves an empty file that only its owner can read and write, and
 * that it refuses links and, when exclusive, existing files. Each table row prepares the path in a
 * fresh scratch folder, makes the call and then looks at the mode and content, or at what a link
 * points to. The second test writes through the wxFile handed back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/file.h>
#include <wx/filefn.h>

#include "corekit/services/PrivateFiles.h"
#include "support/ScratchFolder.h"

namespace private_files_test {
using testsupport::FileMode;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// What is at the path before the call decides the answer; a link is refused and nothing behind
// it changes.
TEST(PrivateFiles, CreatePrivateFileTable) {
    enum class Before { Nothing, File, LinkToFile, DanglingLink };
    const struct {
        const char* name;
        Before before;
        bool exclusive;
        bool created;
    } cases[] = {
        {"new file", Before::Nothing, false, true},
        {"new file, exclusive", Before::Nothing, true, true},
        {"older file is emptied", Before::File, false, true},
        {"older file, exclusive", Before::File, true, false},
        {"link to a file", Before::LinkToFile, false, false},
        {"link to a file, exclusive", Before::LinkToFile, true, false},
        {"link to nothing", Before::DanglingLink, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScratchFolder folder;
        const wxString path = folder / "f.txt";
        const wxString target = folder / "target.txt";
        if (c.before == Before::File) {
            WriteBytes(path, "older");
            ::chmod(path.fn_str(), 0644);
        }
        if (c.before == Before::LinkToFile) WriteBytes(target, "secret");
        if (c.before == Before::LinkToFile || c.before == Before::DanglingLink) {
            ASSERT_EQ(::symlink(target.fn_str(), path.fn_str()), 0);
        }

        EXPECT_EQ(CreatePrivateFile(path, c.exclusive), c.created);
        if (c.created) {
            EXPECT_EQ(FileMode(path), 0600);
            EXPECT_EQ(ReadBytes(path), "");
        } else if (c.before == Before::File) {
            EXPECT_EQ(ReadBytes(path), "older");
        } else {
            // Opening through a dangling link could create its target. The content is expected to
            // be "" for a missing target, which an empty file would match too, so existence is
            // checked separately.
            EXPECT_EQ(ReadBytes(target), c.before == Before::LinkToFile ? "secret" : "");
            EXPECT_EQ(wxFileExists(target), c.before == Before::LinkToFile);
        }
    }
}

TEST(PrivateFiles, HandsBackTheOpenFile) {
    testsupport::ScratchFolder folder;
    const wxString path = folder / "out.txt";
    // Longer than the three bytes written below, so leftovers would show if the file were not
    // emptied.
    WriteBytes(path, "a longer older content");
    {
        wxFile file;
        ASSERT_TRUE(CreatePrivateFile(path, false, &file));
        ASSERT_TRUE(file.IsOpened());
        EXPECT_EQ(file.Write("new", 3), 3u);
    }
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(FileMode(path), 0600);

    wxFile none;
    EXPECT_FALSE(CreatePrivateFile(folder / "missing/out.txt", false, &none));
    EXPECT_FALSE(none.IsOpened());
}
}  // namespace

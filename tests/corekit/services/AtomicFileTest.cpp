// The atomic write: a file written over an existing one keeps who may read it; a new one, and
// a settings file, are the user's only; a failed write leaves the old file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <wx/ffile.h>
#include <wx/filefn.h>

#include "corekit/services/AtomicFile.h"
#include "support/ScratchFolder.h"

namespace atomic_file_test {
using testsupport::FileMode;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

bool WriteNew(const wxString& temporary) {
    wxFFile out(temporary, "wb");
    return out.IsOpened() && out.Write("new", 3) == 3 && out.Close();
}

TEST(AtomicFile, TheWrittenFileKeepsTheModeOfTheOneItReplaces) {
    constexpr int kNoFile = -1;
    const struct {
        const char* name;
        int before;  // the mode of the file already there
        AtomicFileMode mode;
        bool writes;
        const char* content;  // afterwards
        int after;
    } cases[] = {
        {"new file", kNoFile, AtomicFileMode::KeepExisting, true, "new", 0600},
        {"shared with everyone", 0644, AtomicFileMode::KeepExisting, true, "new", 0644},
        {"shared with the group", 0640, AtomicFileMode::KeepExisting, true, "new", 0640},
        {"private", 0600, AtomicFileMode::KeepExisting, true, "new", 0600},
        {"read-only", 0444, AtomicFileMode::KeepExisting, true, "new", 0444},
        {"settings file", 0644, AtomicFileMode::Private, true, "new", 0600},
        {"new settings file", kNoFile, AtomicFileMode::Private, true, "new", 0600},
        {"failed write", 0644, AtomicFileMode::KeepExisting, false, "older", 0644},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScratchFolder folder;
        const wxString path = folder / "user.xml";
        if (c.before != kNoFile) {
            WriteBytes(path, "older");
            ASSERT_EQ(::chmod(path.fn_str(), c.before), 0);
        }
        const auto write = [&c](const wxString& temporary) { return c.writes && WriteNew(temporary); };
        EXPECT_EQ(WriteFileAtomically(path, write, c.mode), c.writes);
        EXPECT_EQ(ReadBytes(path), c.content);
        EXPECT_EQ(FileMode(path), c.after);
        EXPECT_FALSE(wxFileExists(path + ".tmp"));
    }
}
}  // namespace atomic_file_test

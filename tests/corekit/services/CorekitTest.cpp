/*
 * Exercises start-up, the preview option, scaled sizes and icon file names. Most of this state
 * hangs on the one object behind Corekit::Get(), so a test that changes it has to put it back
 * before the next one runs. Start-up cannot be undone that way and is checked in a child process,
 * which reports through its exit code.
 */
#include <gtest/gtest.h>

#include "corekit/services/BOpts.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/IconFiles.h"
#include "corekit/services/MessageBoxHook.h"

namespace corekit_test {
// Init runs once per process, so its test runs in a child process of its own.
TEST(CorekitInit, LoadsTheShippedResourcesAndOptionsOnce) {
    // The second Init has to change nothing: the name stays "Kettlewise3". The hook answers
    // message boxes with 4, so none waits for a user.
    EXPECT_EXIT(
        {
            SetMessageBoxHook([](const wxString&, const wxString&, int) { return 4; });
            Corekit::Init("Kettlewise3");
            Corekit::Init("Another Name");
            Corekit& kit = Corekit::Get();
            const bool ok = kit.m_appName == "Kettlewise3" && kit.m_resource && kit.m_opts &&
                            Corekit::GetOptions().HasField(9475) && Corekit::GetOptions().GetInt(9475) == 0 &&
                            !GetResourceString(kit.m_resource, 8685).empty() && kit.m_xpix == 8 && kit.m_ypix == 16;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(CorekitSettings, PreviewByUrlOnlyOnceTheOptionIsRegistered) {
    BDb db;
    auto* schema = new BSchema(&db, 3603, "Schema.Opts");
    schema->AddInt(9475, "preview_in_browser", 1, 0);
    // The shared options are swapped for a record with this one field and copied back at the end,
    // before db goes out of scope.
    BData saved = Corekit::GetOptions();
    Corekit::GetOptions() = BData(&db, schema);
    EXPECT_FALSE(UsePreviewFileUrl());
    // The field already reads as on, yet the answer was false until its id was registered here.
    SetPreviewUrlOption(9475);
    EXPECT_TRUE(UsePreviewFileUrl());
    Corekit::GetOptions().SetInt(9475, 0);
    EXPECT_FALSE(UsePreviewFileUrl());
    SetPreviewUrlOption(0);
    Corekit::GetOptions() = saved;
}

TEST(CorekitSettings, MinimumSizeAndIconSizesByScale) {
    int width = 30, height = 500;
    EnsureMinSize(width, height, 40);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 500);

    struct Case {
        int scale, icon, large;
    };
    // Scale is in thousandths: 1500 makes 16 into 24. The large size does not grow in proportion,
    // staying at 24 for 1500.
    const Case cases[] = {{1000, 16, 24}, {1500, 24, 24}, {2000, 32, 32}};
    for (const Case& c : cases) {
        Corekit::Get().m_scale = c.scale;
        EXPECT_EQ(GetIconSize(), c.icon) << c.scale;
        EXPECT_EQ(GetLargeIconSize(), c.large) << c.scale;
    }
    // The scale belongs to the shared object, so later tests would see 2000 without this.
    Corekit::Get().m_scale = 1000;
}

TEST(IconFiles, PathsAndSafeNames) {
    wxString path;
    GetIconPath(path, "Hops", 16);
    EXPECT_TRUE(path.EndsWith("/icons/Hops16.png"));
    GetIconPath(path, "Hops", -1);
    EXPECT_TRUE(path.EndsWith("/icons/Hops.png"));
    for (const char* name : {"Hops", "Sort_Up-2"}) EXPECT_TRUE(IsSafeIconFileName(name)) << name;
    // Refused are the empty name, either kind of slash and a leading "..".
    for (const char* name : {"", "sub/Hops", "..", "..Hops", "a\\b", "/etc/x"}) EXPECT_FALSE(IsSafeIconFileName(name)) << name;
}
}  // namespace

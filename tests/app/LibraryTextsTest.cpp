#include <gtest/gtest.h>

#include "app/LibraryTexts.h"
#include "corekit/services/Translate.h"
#include "tests/app/AppFixture.h"

namespace library_texts_test {
using apptest::AppTest;

// The class library's own dialogs show the resource texts once the start registered them.
TEST_F(AppTest, LibraryTextsTakeTheResourceTexts) {
    EXPECT_EQ(LibraryTextIds().size(), 42u);
    KWApp::InitLibraryTexts();
    const std::pair<const char*, int> samples[] = {
        {"Choose Fields", 8674},
        {"Can't add more than %d fields", 8681},
        {"Cancel", 8259},
        {"There was a problem printing.\nPerhaps your current printer is not set correctly?", 8699},
        {"Addon", 10221},
    };
    for (const auto& [english, rid] : samples) EXPECT_EQ(Translate(english), ResourceText(rid)) << english;
}

}  // namespace

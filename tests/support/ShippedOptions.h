#pragma once
#include <gtest/gtest.h>

#include "corekit/data/BData.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBoxHook.h"

namespace testsupport {

// Runs a test on the options the program really starts with: Corekit::Init builds them from
// the shipped Res.xml (the test run points the resources folder at the source tree and the
// application-data folder into the build tree). Init runs once per process; each test gets
// the shipped options record back as the library's options, at the values Init gives it,
// whatever an earlier test set.
class ShippedOptionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A resource file that does not load would ask a question; answer it and fail below.
        SetMessageBoxHook([](const wxString&, const wxString&, int) { return 4; });
        Corekit::Init("Kettlewise3");
        SetMessageBoxHook(nullptr);
    }
    void SetUp() override {
        ASSERT_NE(Corekit::Get().m_opts, nullptr) << "the shipped resources did not load";
        m_saved = Corekit::GetOptions();
        BData& shipped = Corekit::Get().m_opts->GetOptions();
        // A new record of the options type holds what Init gives. It is made in the options
        // database of this moment: an earlier test may have replaced that database, and a record
        // kept from the one before would name a freed handle.
        BData pristine(Corekit::Get().m_opts, shipped.GetSchema());
        shipped.CopyFrom(pristine.GetId());
        pristine.Delete();
        Corekit::GetOptions() = shipped;
    }
    void TearDown() override { Corekit::GetOptions() = m_saved; }

private:
    BData m_saved;
};

}  // namespace testsupport

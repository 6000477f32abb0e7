#include <gtest/gtest.h>

#include "documents/CloudForm.h"

namespace cloud_form_test {
// Form bodies encode both sides with the class library's encoder and join the pairs with '&'.
TEST(CloudForm, FormQueryTable) {
    const struct {
        FormFields fields;
        const char* body;
    } cases[] = {
        {{}, ""},
        {{{"uname", "x y"}, {"id", "7"}}, "uname=x%20y&id=7"},
        {{{"a&b", "c=d"}}, "a%26b=c%3dd"},
        {{{"name", wxString::FromUTF8("Caf\xC3\xA9 *1")}}, "name=Caf%c3%a9%20%2a1"},
        {{{"empty", ""}, {"", "v"}}, "empty=&=v"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormQuery(c.fields), c.body);
}
}  // namespace

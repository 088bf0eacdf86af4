#include "diagnostics/mail_errors.h"

#include <gtest/gtest.h>

#include <string>

namespace diagnostics {
namespace {

// What the protocol's error line shows for a few results of the mail client.
TEST(MailErrors, MapiResultsAsTheProtocolNamesThem) {
    struct Case {
        std::uint32_t mapiResult;
        std::int32_t code;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "unknown error"},  // success has no text of its own
        {1, 13, "The user canceled one of the dialog boxes"},
        {2, 1, "unspecified error"},  // MAPI_E_FAILURE
        {5, 2, "not enough mem"},
        {11, 5, "The specified attachment was not found"},
        {25, 8, "One or more recipients were invalid or did not resolve to any address"},
        {26, 4, "The operation was not supported by the underlying messaging system."},
        {27, 1, "unspecified error"},
        {0xFFFFFFFF, 1, "unspecified error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapiResult);
        EXPECT_EQ(MailErrorFromMapi(c.mapiResult), c.code);
        EXPECT_STREQ(MailErrorText(MailErrorFromMapi(c.mapiResult)), c.text);
    }
    EXPECT_STREQ(MailErrorText(3), "cannot open library");
    EXPECT_STREQ(MailErrorText(14), "unknown error");  // no code 14
}

}  // namespace
}  // namespace diagnostics

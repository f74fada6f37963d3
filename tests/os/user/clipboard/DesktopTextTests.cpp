// Line ends between the platform's CR LF and the desktop's LF.
#include <gtest/gtest.h>

#include "platform/os/user/clipboard/DesktopText.h"

TEST(DesktopText, LineEndsConvertBothWays) {
    struct Case {
        const char* platform;
        const char* desktop;
        const char* back; // the desktop text made the platform's again
    };
    const Case cases[] = {
        {"a\r\nb", "a\nb", "a\r\nb"},
        {"\r\n\r\n", "\n\n", "\r\n\r\n"},
        {"lone\rcr", "lone\rcr", "lone\r\ncr"},
        {"lone\nlf", "lone\nlf", "lone\r\nlf"},
        {"\r\r\n", "\r\n", "\r\n"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        EXPECT_EQ(user::toDesktopLineEnds(c.platform), c.desktop);
        EXPECT_EQ(user::toPlatformLineEnds(c.desktop), c.back);
    }
}

#include <gtest/gtest.h>

#include "url_policy.hpp"

using rizovor::browser_open_allowed;

TEST(UrlPolicy, BrowserOpenAllowList) {
    struct Case {
        const char* address;
        bool allowed;
    };
    const Case cases[] = {
        {"https://docs.rizovor.example/guide/start?x=1#top", true},
        {"http://rizovor.example", true},
        {"https://rizovor.example/", true},
        {"https://user@host:8443/p", true},
        {"https://[::1]:8443/", true},
        {"mailto:support@rizovor.example", false},
        {"rizovor.example/guide", false},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"HTTPS://rizovor.example", false},
        {"ftp://rizovor.example/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {" https://rizovor.example", false},
        {"https:/rizovor.example", false},
        {"httpss://rizovor.example", false},
        {"https://host/line\nbreak", false},  // "." stops at a line break, as the expression's dialect says
    };
    for (const auto& c : cases) EXPECT_EQ(browser_open_allowed(c.address), c.allowed) << c.address;
}

#include <gtest/gtest.h>

#include <string>

#include "build_settings.hpp"
#include "updater_settings.hpp"

using rizovor::BuildTarget;
using rizovor::expand_endpoint;

TEST(UpdaterSettings, EndpointComesFromTheBuildSettings) {
    const auto settings = rizovor::updater_settings();
    EXPECT_EQ(settings.endpoint, "https://" + std::string(rizovor::build::kUpdateHost) +
                                     "/api/desktop/update?platform={{target}}&current={{current_version}}");
    EXPECT_EQ(settings.current_version, rizovor::build::kVersion);
    EXPECT_EQ(settings.public_key, rizovor::build::kUpdatePublicKey);
    EXPECT_EQ(settings.target, BuildTarget::Linux);  // these tests run on the Linux build
}

TEST(UpdaterSettings, ExpandsPlaceholdersAsText) {
    const std::string endpoint = rizovor::endpoint_template("updates.example.test");
    EXPECT_EQ(expand_endpoint(endpoint, BuildTarget::Windows, "1.0.42"),
              "https://updates.example.test/api/desktop/update?platform=windows&current=1.0.42");
    EXPECT_EQ(expand_endpoint(endpoint, BuildTarget::Linux, "1.0.42"),
              "https://updates.example.test/api/desktop/update?platform=linux&current=1.0.42");

    const struct {
        const char* endpoint;
        const char* expected;
    } cases[] = {
        {"https://h/{{target}}/{{arch}}/{{current_version}}", "https://h/windows/x86_64/2.0.0-rc.1"},
        {"https://h/?a={{arch}}&b={{arch}}", "https://h/?a=x86_64&b=x86_64"},
        {"https://h/{{unknown}}{{target", "https://h/{{unknown}}{{target"},
        {"https://h/{{{target}}}", "https://h/{windows}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expand_endpoint(c.endpoint, BuildTarget::Windows, "2.0.0-rc.1"), c.expected) << c.endpoint;
    }
    // A replacement is never scanned again for placeholders.
    EXPECT_EQ(expand_endpoint("{{current_version}}", BuildTarget::Linux, "{{target}}"), "{{target}}");
}

TEST(UpdaterSettings, PlatformKeyIsTargetAndArch) {
    EXPECT_EQ(rizovor::platform_key(BuildTarget::Windows), "windows-x86_64");
    EXPECT_EQ(rizovor::platform_key(BuildTarget::Linux), "linux-x86_64");
}

#include <gtest/gtest.h>

#include "semver.hpp"

using rizovor::compare;
using rizovor::parse_semver;

namespace {

std::strong_ordering order(const char* a, const char* b) {
    const auto x = parse_semver(a);
    const auto y = parse_semver(b);
    EXPECT_TRUE(x.ok()) << a;
    EXPECT_TRUE(y.ok()) << b;
    return compare(*x, *y);
}

}  // namespace

TEST(SemVer, OrdersByPrecedence) {
    // Each version is lower than the next one.
    const char* ascending[] = {
        "0.9.99",       "1.0.0-0",     "1.0.0-2",          "1.0.0-10",      "1.0.0-alpha",
        "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta", "1.0.0-beta.2", "1.0.0-beta.11",
        "1.0.0-rc.1",   "1.0.0",       "1.0.42",           "1.0.43-rc.1",   "1.0.43",
        "1.1.0",        "2.0.0",       "10.0.0",           "18446744073709551615.0.0",
    };
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_EQ(order(ascending[i], ascending[i + 1]), std::strong_ordering::less)
            << ascending[i] << " < " << ascending[i + 1];
        EXPECT_EQ(order(ascending[i + 1], ascending[i]), std::strong_ordering::greater)
            << ascending[i + 1] << " > " << ascending[i];
    }
}

TEST(SemVer, BuildMetadataDoesNotCount) {
    EXPECT_EQ(order("1.0.42+build.7", "1.0.42"), std::strong_ordering::equal);
    EXPECT_EQ(order("1.0.42-rc.1+a", "1.0.42-rc.1+b"), std::strong_ordering::equal);
    EXPECT_EQ(order("1.0.42", "1.0.42"), std::strong_ordering::equal);
}

TEST(SemVer, RefusesInvalidVersions) {
    for (const char* text : {"", "1", "1.0", "1.0.42.1", "v1.0.42", "01.0.0", "1.00.0", "1.0.0-", "1.0.0+",
                             "1.0.0-01", "1.0.0-a..b", "1.0.0-a_b", "1.0.0+a..b", " 1.0.0", "1.0.0 ", "-1.0.0",
                             "1.a.0", "18446744073709551616.0.0", "1.0.0-\xC3\xA9"}) {
        const auto version = parse_semver(text);
        EXPECT_FALSE(version.ok()) << '"' << text << '"';
        if (!version.ok()) {
            EXPECT_NE(version.error().find("is not a valid semantic version"), std::string::npos);
        }
    }
    const auto absurd = parse_semver("1.0.0-" + std::string(300, 'a'));
    ASSERT_FALSE(absurd.ok());
    EXPECT_LT(absurd.error().size(), 120u);
}

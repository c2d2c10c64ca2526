#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "rfc3339.hpp"
#include "update_manifest.hpp"

using nlohmann::json;
using rizovor::parse_update_manifest;

namespace {

constexpr const char* kKey = "windows-x86_64";

json record() { return {{"url", "https://dl.example.test/rizovor-1.0.43.zip"}, {"signature", "c2ln"}}; }

json manifest() {
    return {{"version", "1.0.43"},
            {"notes", "Fixes."},
            {"pub_date", "2026-12-01T09:30:00Z"},
            {"platforms", {{kKey, record()}, {"linux-x86_64", {{"url", "https://other.test/l.zip"}, {"signature", "x"}}}}}};
}

std::string parse_error(const json& document) {
    const auto result = parse_update_manifest(document.dump(), kKey);
    return result.ok() ? "<parsed>" : result.error();
}

}  // namespace

TEST(UpdateManifest, ReadsTheRecordForThisPlatform) {
    const auto parsed = parse_update_manifest(manifest().dump(), kKey);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed->version, "1.0.43");
    EXPECT_EQ(parsed->notes, "Fixes.");
    EXPECT_EQ(parsed->pub_date, "2026-12-01T09:30:00Z");
    EXPECT_EQ(parsed->package.url, "https://dl.example.test/rizovor-1.0.43.zip");
    EXPECT_EQ(parsed->package.signature, "c2ln");
    EXPECT_FALSE(parsed->package.with_elevated_task);

    const auto linux_record = parse_update_manifest(manifest().dump(), "linux-x86_64");
    ASSERT_TRUE(linux_record.ok());
    EXPECT_EQ(linux_record->package.url, "https://other.test/l.zip");
}

TEST(UpdateManifest, AcceptsTheAlternativeFormsAndOptionalFields) {
    json flat = record();
    flat["name"] = "1.0.43+build.5";
    flat["with_elevated_task"] = true;
    const auto parsed = parse_update_manifest(flat.dump(), kKey);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed->version, "1.0.43+build.5");
    EXPECT_EQ(parsed->notes, "");
    EXPECT_FALSE(parsed->pub_date.has_value());
    EXPECT_EQ(parsed->package.url, record()["url"]);
    EXPECT_TRUE(parsed->package.with_elevated_task);

    json nulls = manifest();
    nulls["notes"] = nullptr;
    nulls["pub_date"] = nullptr;
    const auto with_nulls = parse_update_manifest(nulls.dump(), kKey);
    ASSERT_TRUE(with_nulls.ok()) << with_nulls.error();
    EXPECT_EQ(with_nulls->notes, "");
    EXPECT_FALSE(with_nulls->pub_date.has_value());
}

TEST(UpdateManifest, RefusesBadAnswersWithTheFieldsMessage) {
    const auto change = [](auto edit) {
        json document = manifest();
        edit(document);
        return document;
    };
    const struct {
        const char* name;
        json document;
        const char* error;  // exact text, or its beginning when it ends in a space
    } cases[] = {
        {"no url", change([](json& d) { d["platforms"][kKey].erase("url"); }),
         "the `url` field was not set on the updater response"},
        {"null url", change([](json& d) { d["platforms"][kKey]["url"] = nullptr; }),
         "the `url` field was not set on the updater response"},
        {"no signature", change([](json& d) { d["platforms"][kKey].erase("signature"); }),
         "the `signature` field was not set on the updater response"},
        {"flat without url", json{{"version", "1.0.43"}, {"signature", "c2ln"}},
         "the `url` field was not set on the updater response"},
        {"flat without signature", json{{"version", "1.0.43"}, {"url", "https://h/p.zip"}},
         "the `signature` field was not set on the updater response"},
        {"no platform entry", change([](json& d) { d["platforms"].erase(kKey); }),
         "the platform `windows-x86_64` was not found in the `platforms` object of the updater response"},
        {"platforms not an object", change([](json& d) { d["platforms"] = json::array(); }),
         "the `platforms` field of the updater response must be an object"},
        {"entry not an object", change([](json& d) { d["platforms"][kKey] = "https://h/p.zip"; }),
         "the `platforms` entry for `windows-x86_64` must be an object"},
        {"bad pub_date", change([](json& d) { d["pub_date"] = "yesterday"; }), "invalid value for `pub_date`: "},
        {"pub_date a number", change([](json& d) { d["pub_date"] = 20261201; }), "invalid value for `pub_date`: "},
        {"no version", change([](json& d) { d.erase("version"); }),
         "the `version` field was not set on the updater response"},
        {"version a number", change([](json& d) { d["version"] = 1.5; }),
         "the `version` field of the updater response must be a text"},
        {"absurd version", change([](json& d) { d["version"] = "99999999999999999999.0.0"; }),
         "the `version` field of the updater response is not a valid version: "},
        {"name not a version", json{{"name", "latest"}, {"url", "https://h/p.zip"}, {"signature", "s"}},
         "the `name` field of the updater response is not a valid version: "},
        {"notes a list", change([](json& d) { d["notes"] = json::array({"a"}); }),
         "the `notes` field of the updater response must be a text"},
        {"url a number", change([](json& d) { d["platforms"][kKey]["url"] = 7; }),
         "the `url` field of the updater response must be a text"},
        {"signature an object", change([](json& d) { d["platforms"][kKey]["signature"] = json::object(); }),
         "the `signature` field of the updater response must be a text"},
        {"http url", change([](json& d) { d["platforms"][kKey]["url"] = "http://dl.example.test/p.zip"; }),
         "the package `url` of the updater response must be an absolute https address"},
        {"file url", change([](json& d) { d["platforms"][kKey]["url"] = "file:///tmp/p.zip"; }),
         "the package `url` of the updater response must be an absolute https address"},
        {"relative url", change([](json& d) { d["platforms"][kKey]["url"] = "/p.zip"; }),
         "the package `url` of the updater response must be an absolute https address"},
        {"elevated flag a text", change([](json& d) { d["platforms"][kKey]["with_elevated_task"] = "yes"; }),
         "the `with_elevated_task` field of the updater response must be true or false"},
        {"array answer", json::array({manifest()}), "the updater response is not a JSON object"},
    };
    for (const auto& c : cases) {
        const std::string error = parse_error(c.document);
        const std::string expected = c.error;
        if (expected.back() == ' ') {
            EXPECT_TRUE(error.starts_with(expected)) << c.name << ": " << error;
            EXPECT_GT(error.size(), expected.size()) << c.name;
        } else {
            EXPECT_EQ(error, expected) << c.name;
        }
    }
}

TEST(UpdateManifest, RefusesTextThatIsNotJson) {
    for (const char* body : {"", "<html>503</html>", "{\"version\": \"1.0.43\"", "\xFF\xFE{}"}) {
        const auto result = parse_update_manifest(body, kKey);
        ASSERT_FALSE(result.ok()) << body;
        EXPECT_TRUE(result.error().starts_with("the updater response is not valid JSON: ")) << result.error();
        EXPECT_NO_THROW((void)json(result.error()).dump());  // always safe to hand to a page
    }
}

TEST(UpdateManifest, HttpsAddressCheck) {
    for (const char* url : {"https://h", "https://h/p.zip", "HTTPS://H:8443/p?x=1", "https://u@h/p"}) {
        EXPECT_TRUE(rizovor::is_https_address(url)) << url;
    }
    for (const char* url : {"", "https://", "https:///p.zip", "https://:443/p", "http://h/p", "ftp://h/p",
                            "https://h/a b", "https://h/\n", "//h/p", "https:h/p"}) {
        EXPECT_FALSE(rizovor::is_https_address(url)) << url;
    }
}

TEST(Rfc3339, DateTimes) {
    for (const char* text : {"2026-12-01T09:30:00Z", "2026-12-01t09:30:00z", "2026-12-01 09:30:00+01:00",
                             "2024-02-29T23:59:60.123456-05:30", "2000-02-29T00:00:00Z"}) {
        EXPECT_TRUE(rizovor::is_rfc3339_date_time(text)) << text;
    }
    for (const char* text : {"", "2026-12-01", "2026-12-01T09:30Z", "2026-12-01T09:30:00", "2026-13-01T00:00:00Z",
                             "2026-02-29T00:00:00Z", "1900-02-29T00:00:00Z", "2026-04-31T00:00:00Z",
                             "2026-12-01T24:00:00Z", "2026-12-01T09:60:00Z", "2026-12-01T09:30:61Z",
                             "2026-12-01T09:30:00.Z", "2026-12-01T09:30:00+0100", "2026-12-01T09:30:00Z ",
                             "2026-12-01T09:30:00+24:00", "26-12-01T09:30:00Z", "Tue, 01 Dec 2026 09:30:00 GMT"}) {
        EXPECT_FALSE(rizovor::is_rfc3339_date_time(text)) << text;
    }
}

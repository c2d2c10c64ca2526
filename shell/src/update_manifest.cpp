#include "update_manifest.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "printable.hpp"
#include "rfc3339.hpp"

namespace rizovor {

namespace {

using nlohmann::json;

bool absent(const json& object, const char* key) { return !object.contains(key) || object.at(key).is_null(); }

Result<std::string> optional_text(const json& object, const char* key, std::string fallback) {
    if (absent(object, key)) return fallback;
    if (!object.at(key).is_string()) {
        return fail("the `" + std::string(key) + "` field of the updater response must be a text");
    }
    return object.at(key).get<std::string>();
}

Result<std::string> required_text(const json& object, const char* key) {
    if (absent(object, key)) return fail("the `" + std::string(key) + "` field was not set on the updater response");
    return optional_text(object, key, "");
}

Result<PackageRecord> parse_record(const json& record) {
    auto url = required_text(record, "url");
    if (!url) return Error{url.error()};
    auto signature = required_text(record, "signature");
    if (!signature) return Error{signature.error()};
    if (!is_https_address(*url)) {
        return fail("the package `url` of the updater response must be an absolute https address");
    }
    PackageRecord package{std::move(*url), std::move(*signature), false};
    if (!absent(record, "with_elevated_task")) {
        if (!record.at("with_elevated_task").is_boolean()) {
            return fail("the `with_elevated_task` field of the updater response must be true or false");
        }
        package.with_elevated_task = record.at("with_elevated_task").get<bool>();
    }
    return package;
}

}  // namespace

bool is_https_address(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) return false;
    const auto authority = url.substr(kScheme.size(), url.find_first_of("/?#", kScheme.size()) - kScheme.size());
    const auto host = authority.substr(authority.find('@') == std::string_view::npos ? 0 : authority.find('@') + 1);
    return !host.empty() && host.front() != ':';
}

Result<UpdateManifest> parse_update_manifest(std::string_view body, std::string_view platform_key) {
    json document;
    try {
        document = json::parse(body);
    } catch (const json::exception& error) {
        return fail("the updater response is not valid JSON: " + printable(error.what()));
    }
    if (!document.is_object()) return fail("the updater response is not a JSON object");

    UpdateManifest manifest;
    const char* version_key = absent(document, "version") ? "name" : "version";
    if (absent(document, version_key)) return fail("the `version` field was not set on the updater response");
    auto version = required_text(document, version_key);
    if (!version) return Error{version.error()};
    auto semver = parse_semver(*version);
    if (!semver) {
        return fail("the `" + std::string(version_key) + "` field of the updater response is not a valid version: " +
                    semver.error());
    }
    manifest.version = std::move(*version);
    manifest.semver = std::move(*semver);

    auto notes = optional_text(document, "notes", "");
    if (!notes) return Error{notes.error()};
    manifest.notes = std::move(*notes);

    if (!absent(document, "pub_date")) {
        const json& date = document.at("pub_date");
        if (!date.is_string()) return fail("invalid value for `pub_date`: expected an RFC 3339 date-time text");
        const auto text = date.get<std::string>();
        if (!is_rfc3339_date_time(text)) {
            return fail("invalid value for `pub_date`: \"" + printable(text, 64) +
                        "\" is not an RFC 3339 date-time");
        }
        manifest.pub_date = text;
    }

    const json* record = &document;
    if (!absent(document, "platforms")) {
        const json& platforms = document.at("platforms");
        if (!platforms.is_object()) return fail("the `platforms` field of the updater response must be an object");
        const std::string key(platform_key);
        if (!platforms.contains(key)) {
            return fail("the platform `" + key + "` was not found in the `platforms` object of the updater response");
        }
        record = &platforms.at(key);
        if (!record->is_object()) return fail("the `platforms` entry for `" + key + "` must be an object");
    }
    auto package = parse_record(*record);
    if (!package) return Error{package.error()};
    manifest.package = std::move(*package);
    return manifest;
}

}  // namespace rizovor

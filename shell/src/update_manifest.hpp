#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "result.hpp"
#include "semver.hpp"

namespace rizovor {

// Where this platform's package comes from and how it is signed.
struct PackageRecord {
    std::string url;        // absolute https address
    std::string signature;  // base64 of the signature file text
    bool with_elevated_task = false;
};

// The endpoint's answer, checked.
struct UpdateManifest {
    std::string version;  // as offered
    SemVer semver;
    std::string notes;                    // empty when none
    std::optional<std::string> pub_date;  // RFC 3339, as given
    PackageRecord package;
};

// Takes the record under `platform_key` from `platforms`, else the top-level `url` and `signature`.
Result<UpdateManifest> parse_update_manifest(std::string_view body, std::string_view platform_key);

// An absolute https address with a host: the only kind of package address the updater downloads.
bool is_https_address(std::string_view url);

}  // namespace rizovor

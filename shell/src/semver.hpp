#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"

namespace rizovor {

// A semantic version. Build metadata is accepted and dropped: it never affects order.
struct SemVer {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string> prerelease;  // dot-separated identifiers; empty for a release
};

Result<SemVer> parse_semver(std::string_view text);

// Semantic-version precedence: a pre-release sorts before its release, identifiers compare
// numerically when both are numeric, numeric before alphanumeric, more identifiers after fewer.
std::strong_ordering compare(const SemVer& a, const SemVer& b);

}  // namespace rizovor

#include "semver.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <tuple>

#include "printable.hpp"

namespace rizovor {

namespace {

// Longer texts are not versions anyone publishes; refusing them keeps messages and work bounded.
constexpr std::size_t kMaxLength = 256;

bool is_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool is_identifier(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-';
    });
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

bool parse_number(std::string_view text, std::uint64_t& out) {
    if (!is_digits(text) || (text.size() > 1 && text.front() == '0')) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

Result<SemVer> parse_semver(std::string_view text) {
    const auto invalid = [&] { return fail("\"" + printable(text, 64) + "\" is not a valid semantic version"); };
    if (text.size() > kMaxLength) return invalid();

    std::string_view rest = text;
    if (const auto plus = rest.find('+'); plus != std::string_view::npos) {
        for (const auto identifier : split(rest.substr(plus + 1), '.')) {
            if (!is_identifier(identifier)) return invalid();
        }
        rest = rest.substr(0, plus);
    }
    SemVer version;
    if (const auto dash = rest.find('-'); dash != std::string_view::npos) {
        for (const auto identifier : split(rest.substr(dash + 1), '.')) {
            if (!is_identifier(identifier) || (is_digits(identifier) && identifier.size() > 1 &&
                                               identifier.front() == '0')) {
                return invalid();
            }
            version.prerelease.emplace_back(identifier);
        }
        rest = rest.substr(0, dash);
    }
    const auto core = split(rest, '.');
    if (core.size() != 3 || !parse_number(core[0], version.major) || !parse_number(core[1], version.minor) ||
        !parse_number(core[2], version.patch)) {
        return invalid();
    }
    return version;
}

std::strong_ordering compare(const SemVer& a, const SemVer& b) {
    if (const auto order = std::tie(a.major, a.minor, a.patch) <=> std::tie(b.major, b.minor, b.patch); order != 0) {
        return order;
    }
    if (a.prerelease.empty() || b.prerelease.empty()) {
        return a.prerelease.empty() <=> b.prerelease.empty();
    }
    const auto count = std::min(a.prerelease.size(), b.prerelease.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& x = a.prerelease[i];
        const std::string& y = b.prerelease[i];
        const bool x_numeric = is_digits(x);
        const bool y_numeric = is_digits(y);
        if (x_numeric && y_numeric) {
            // No leading zeros, so the longer number is the larger one; this also has no overflow.
            if (x.size() != y.size()) return x.size() <=> y.size();
            if (const int order = x.compare(y); order != 0) return order <=> 0;
        } else if (x_numeric != y_numeric) {
            return x_numeric ? std::strong_ordering::less : std::strong_ordering::greater;
        } else if (const int order = x.compare(y); order != 0) {
            return order <=> 0;
        }
    }
    return a.prerelease.size() <=> b.prerelease.size();
}

}  // namespace rizovor

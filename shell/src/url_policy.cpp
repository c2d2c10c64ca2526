#include "url_policy.hpp"

#include <regex>
#include <string>

namespace rizovor {

bool browser_open_allowed(std::string_view address) {
    static const std::regex pattern(std::string(kBrowserOpenPattern), std::regex::ECMAScript);
    return std::regex_search(address.begin(), address.end(), pattern);
}

}  // namespace rizovor

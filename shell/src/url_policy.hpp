#pragma once

#include <string_view>

namespace rizovor {

// The only addresses a page may hand to the user's browser: an http or https scheme, a non-empty
// authority without "/", then an optional path.
inline constexpr std::string_view kBrowserOpenPattern = "^https?://[^/]+(/.*)?$";

bool browser_open_allowed(std::string_view address);

}  // namespace rizovor

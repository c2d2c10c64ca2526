#pragma once

#include <string_view>

namespace rizovor {

// An RFC 3339 date-time: "2026-12-15T10:20:30Z", with optional fraction and a "Z" or "+hh:mm" offset.
// Calendar ranges are checked (months, days of the month with leap years, hours, minutes, seconds <= 60).
bool is_rfc3339_date_time(std::string_view text);

}  // namespace rizovor

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "app_state.hpp"

namespace rizovor {

// The connect page in its load-failure view: it asks `get_load_failure` for what failed and offers
// "Try again" and "Change server", so a server that cannot be shown is never a dead end.
inline constexpr std::string_view kLoadFailurePage = "rizovor://app/index.html?load_failed=1";

// Only a failed load of a remote page leads there; the store's own pages never loop back to it.
bool shows_load_failure(std::string_view failing_address);

// A server that takes the connection and never answers would leave the loading screen up for good, so
// the step from the program's own pages to a remote one has a time limit.
inline constexpr std::chrono::seconds kFirstLoadTimeLimit{30};
bool first_load_limited(std::string_view shown, std::string_view loading);

// The address a failed load counts under: a server's redirect into the program's own pages is the
// server's failure, not the page store's.
std::string failed_load_address(std::string_view started, std::string_view failing);

inline constexpr std::string_view kSentAway = "The server sent the window to another site; it opens only in your browser.";
inline constexpr std::string_view kPageProcessStopped = "The page stopped working and could not be shown again.";

// After the web view's page process ended: reload once; when it ends again before that address
// finished loading, the failure view; after that, nothing more (a page that always crashes must not loop).
enum class CrashStep { Reload, ShowFailure, GiveUp };
CrashStep after_page_crash(unsigned crashes_in_a_row);

// The page process's ends in a row, counted for the address being loaded or shown. Only that address
// finishing ends the row: the connect page finishing on its way to a server that kills the process
// again does not, or the two would take turns for ever.
class PageCrashes {
public:
    CrashStep crashed(std::string_view address);
    void finished(std::string_view address);
    // Once the failure view shows, the user's next try starts a new row.
    void forget() { in_a_row_ = 0; }

private:
    std::string address_;
    unsigned in_a_row_ = 0;
};

// Keeps the failure for the page and answers the address to show instead.
std::string record_load_failure(AppState& state, LoadFailure failure);
std::optional<LoadFailure> read_load_failure(AppState& state);

}  // namespace rizovor

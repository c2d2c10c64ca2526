#include "load_failure.hpp"

#include <mutex>

#include "bridge_protocol.hpp"

namespace rizovor {

bool shows_load_failure(std::string_view failing_address) {
    return !failing_address.empty() && !failing_address.starts_with(kPageStoreBase);
}

bool first_load_limited(std::string_view shown, std::string_view loading) {
    return (shown.empty() || shown.starts_with(kPageStoreBase)) && shows_load_failure(loading);
}

std::string failed_load_address(std::string_view started, std::string_view failing) {
    if (!shows_load_failure(failing) && shows_load_failure(started)) return std::string(started);
    return std::string(failing);
}

CrashStep after_page_crash(unsigned crashes_in_a_row) {
    if (crashes_in_a_row <= 1) return CrashStep::Reload;
    if (crashes_in_a_row == 2) return CrashStep::ShowFailure;
    return CrashStep::GiveUp;
}

CrashStep PageCrashes::crashed(std::string_view address) {
    if (address != address_) {
        address_ = std::string(address);
        in_a_row_ = 0;
    }
    return after_page_crash(++in_a_row_);
}

void PageCrashes::finished(std::string_view address) {
    if (address == address_) in_a_row_ = 0;
}

std::string record_load_failure(AppState& state, LoadFailure failure) {
    std::lock_guard guard(state.lock);
    state.load_failure = std::move(failure);
    return std::string(kLoadFailurePage);
}

std::optional<LoadFailure> read_load_failure(AppState& state) {
    std::lock_guard guard(state.lock);
    return state.load_failure;
}

}  // namespace rizovor

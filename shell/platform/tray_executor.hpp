#pragma once

#include <functional>
#include <span>

#include "platform.hpp"
#include "tray.hpp"

namespace rizovor::platform {

// Carries out the core's tray actions in order. Window steps and the event are skipped without a
// `main` window; their failures are ignored so every later step still runs.
void run_tray_actions(Platform& platform, std::span<const TrayAction> actions, const std::function<void()>& clear_server);

}  // namespace rizovor::platform

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app_state.hpp"
#include "result.hpp"

namespace rizovor {

// Where the configuration file lives, from the environment ($XDG_CONFIG_HOME / $HOME on Linux).
std::filesystem::path resolve_config_path();

// Reads the file once at start-up. Every failure means "no server", silently.
std::optional<std::string> load_server_url(const std::filesystem::path& config_path);

// The JSON text written to the file for an address.
std::string serialize_server_config(const std::string& server_url);

// Under the state's lock: memory first, then the file. Errors carry the system's text.
Status store_server_url(AppState& state, const std::string& server_url);
void clear_server_url(AppState& state);
std::optional<std::string> read_server_url(AppState& state);

}  // namespace rizovor

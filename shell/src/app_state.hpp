#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace rizovor {

// The shell's shared state. config_path is fixed at start-up; server_url is the authority
// while the process runs and is only touched under `lock`.
struct AppState {
    explicit AppState(std::filesystem::path path) : config_path(std::move(path)) {}

    const std::filesystem::path config_path;
    std::mutex lock;
    std::optional<std::string> server_url;
};

}  // namespace rizovor

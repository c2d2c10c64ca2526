#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rizovor::desktop {

using namespace std::chrono_literals;

// Polls `ready` until it holds or `limit` passes.
template <typename Ready>
bool eventually(Ready ready, std::chrono::milliseconds limit = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        if (ready()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        struct timespec pause{0, 100'000'000};
        nanosleep(&pause, nullptr);
    }
}

// A fresh user for each test: temporary HOME, XDG folders and a private session bus, so runs
// never meet each other or the machine's own instance. Every process started is killed at the end.
class DesktopSandbox {
public:
    DesktopSandbox();
    ~DesktopSandbox();
    DesktopSandbox(const DesktopSandbox&) = delete;
    DesktopSandbox& operator=(const DesktopSandbox&) = delete;

    const std::filesystem::path& home() const { return home_; }
    std::filesystem::path config_file() const { return home_ / ".config" / "Rizovor" / "config" / "config.json"; }
    std::filesystem::path control_socket() const { return home_ / "control.sock"; }
    std::filesystem::path instance_folder() const;

    // Starts a binary with the sandbox's environment plus `extra` (an empty value unsets).
    pid_t launch(const std::string& binary, const std::vector<std::string>& arguments = {},
                 const std::map<std::string, std::string>& extra = {});
    // Takes a process started by another (the restart) under the sandbox's care.
    void adopt(pid_t pid) { started_.push_back(pid); }

    // Exit status, or nothing if the process is still running after `limit`.
    std::optional<int> wait_exit(pid_t pid, std::chrono::milliseconds limit = 30s);
    static bool running(pid_t pid);

    // Standard error of a process started by launch().
    std::string error_output(pid_t pid) const;

private:
    std::filesystem::path home_;
    std::string bus_address_;
    pid_t bus_pid_ = -1;
    std::vector<pid_t> started_;
    std::map<pid_t, int> exited_;
};

// The test build's control socket; {"ok":false,...} when no answer came within `limit`.
nlohmann::json control(const std::filesystem::path& socket, const nlohmann::json& request,
                       std::chrono::milliseconds limit = 30s);
// The body of an async function run in the page's main world; its value or the error text. A call
// made while the page navigates away is answered only once the old page is gone: polls across a
// navigation pass a short `limit` so that one such call cannot use up their whole wait.
nlohmann::json evaluate(const std::filesystem::path& socket, const std::string& body,
                        std::chrono::milliseconds limit = 30s);
// A bridge request sent the way a page sends it: the reply text, or "no reply" after `wait_ms`.
nlohmann::json bridge_request(const std::filesystem::path& socket, const nlohmann::json& request, int wait_ms = 3000);

}  // namespace rizovor::desktop

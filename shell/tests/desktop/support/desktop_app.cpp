#include "desktop/support/desktop_app.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace rizovor::desktop {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

DesktopSandbox::DesktopSandbox() {
    std::string pattern = (fs::temp_directory_path() / "rizovor-desktop-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    home_ = pattern;
    fs::create_directories(home_ / "run");
    ::chmod((home_ / "run").c_str(), 0700);

    // A private session bus: the tray registers on it, and nothing outlives the test.
    FILE* bus = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (bus) {
        char line[512];
        if (std::fgets(line, sizeof line, bus)) bus_address_ = std::string(line, strcspn(line, "\n"));
        if (std::fgets(line, sizeof line, bus)) bus_pid_ = static_cast<pid_t>(std::atoi(line));
        ::pclose(bus);
    }
}

DesktopSandbox::~DesktopSandbox() {
    // Each launch leads its own process group, so the web view's helper processes and any
    // relaunched instance go with it.
    for (pid_t pid : started_) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    if (bus_pid_ > 0) ::kill(bus_pid_, SIGTERM);
    std::error_code ignored;
    fs::remove_all(home_, ignored);
}

fs::path DesktopSandbox::instance_folder() const { return home_ / "run" / "com.zezazuze.rizovor.desktop"; }

pid_t DesktopSandbox::launch(const std::string& binary, const std::vector<std::string>& arguments,
                             const std::map<std::string, std::string>& extra) {
    std::map<std::string, std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string::npos) environment[text.substr(0, equals)] = text.substr(equals + 1);
    }
    environment["HOME"] = home_.string();
    environment["XDG_CONFIG_HOME"] = (home_ / ".config").string();
    environment["XDG_DATA_HOME"] = (home_ / ".local" / "share").string();
    environment["XDG_CACHE_HOME"] = (home_ / ".cache").string();
    environment["XDG_RUNTIME_DIR"] = (home_ / "run").string();
    environment["NO_AT_BRIDGE"] = "1";
    environment["RIZOVOR_TEST_CONTROL"] = control_socket().string();
    if (!bus_address_.empty()) environment["DBUS_SESSION_BUS_ADDRESS"] = bus_address_;
    for (const auto& [name, value] : extra) {
        if (value.empty()) {
            environment.erase(name);
        } else {
            environment[name] = value;
        }
    }

    std::vector<std::string> env_text;
    for (const auto& [name, value] : environment) env_text.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& text : env_text) envp.push_back(text.data());
    envp.push_back(nullptr);
    std::vector<std::string> argv_text{binary};
    argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& text : argv_text) argv.push_back(text.data());
    argv.push_back(nullptr);

    const std::string log = (home_ / ("stderr-" + std::to_string(started_.size()) + ".log")).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Keep the test runner's stdout pipe out of the app and its helpers: a helper that outlives a
    // killed app would otherwise hold the pipe open and stall the runner until its time-out.
    posix_spawn_file_actions_adddup2(&actions, 2, 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, binary.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + binary + ": " + std::strerror(error));
    started_.push_back(pid);
    fs::rename(log, home_ / ("stderr-" + std::to_string(pid) + ".log"));
    return pid;
}

std::string DesktopSandbox::error_output(pid_t pid) const {
    return read_text(home_ / ("stderr-" + std::to_string(pid) + ".log"));
}

bool DesktopSandbox::running(pid_t pid) {
    if (::kill(pid, 0) != 0) return false;
    // A child that ended but was not reaped yet still answers kill().
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pid_field, name, state;
    stat >> pid_field >> name >> state;
    return state != "Z";
}

std::optional<int> DesktopSandbox::wait_exit(pid_t pid, std::chrono::milliseconds limit) {
    if (auto known = exited_.find(pid); known != exited_.end()) return known->second;
    std::optional<int> status;
    eventually(
        [&] {
            int raw = 0;
            if (::waitpid(pid, &raw, WNOHANG) != pid) return false;
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return true;
        },
        limit);
    if (status) exited_[pid] = *status;
    return status;
}

json control(const fs::path& socket_path, const json& request, std::chrono::milliseconds limit) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0) ::close(fd);
        return {{"ok", false}, {"error", "control socket unreachable"}};
    }
    const auto whole_seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
    timeval wait{static_cast<time_t>(whole_seconds.count()),
                 static_cast<suseconds_t>(std::chrono::duration_cast<std::chrono::microseconds>(limit - whole_seconds).count())};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const std::string line = request.dump() + "\n";
    (void)!::write(fd, line.data(), line.size());
    std::string reply;
    char buffer[4096];
    ssize_t got = 0;
    while (reply.find('\n') == std::string::npos && (got = ::read(fd, buffer, sizeof buffer)) > 0) reply.append(buffer, got);
    ::close(fd);
    const json parsed = json::parse(reply, nullptr, false);
    return parsed.is_discarded() ? json{{"ok", false}, {"error", "no answer"}} : parsed;
}

json evaluate(const fs::path& socket, const std::string& body, std::chrono::milliseconds limit) {
    const json reply = control(socket, {{"op", "eval"}, {"script", body}}, limit);
    return reply.value("ok", false) ? reply["value"] : json(reply.value("error", "failed"));
}

json bridge_request(const fs::path& socket, const json& request, int wait_ms) {
    // The page's own bridge client numbers its requests from 1; ours stay far above, so neither
    // side takes the other's replies.
    const std::string body = R"JS(
      const offset = 1000000000;
      const request = )JS" + request.dump() + R"JS(;
      request.id += offset;
      return await new Promise((resolve) => {
        const timer = setTimeout(() => resolve("no reply"), )JS" + std::to_string(wait_ms) + R"JS();
        document.addEventListener("rizovor-bridge-reply", (event) => {
          const reply = JSON.parse(event.detail);
          if (reply.id === request.id) { clearTimeout(timer); reply.id -= offset; resolve(reply); }
        });
        document.dispatchEvent(new CustomEvent("rizovor-bridge-request", { detail: JSON.stringify(request) }));
      });)JS";
    return evaluate(socket, body);
}

}  // namespace rizovor::desktop

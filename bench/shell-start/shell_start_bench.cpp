// Start-up of the shell to its connect page painted, beside surf (a minimal WebKitGTK browser)
// opening the same built page (served from the build output by a local static server). Each round starts both programs cold (fresh HOME, so no
// web cache) one after the other; the figures are medians.
//
// "Painted": every sample point of the program's window shows the connect page's background
// colour, which its style sheet sets on <html> and <body>. Resident memory: the sum of VmRSS over
// the program and all its descendants (WebKit's web and network processes), read at that moment.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr unsigned long kPageBackground = 0x0b1020;  // the connect page's background colour

struct Sample {
    double start_ms = 0;
    double rss_mib = 0;
};

std::optional<long> window_pid(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success &&
        data && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

// The largest mapped top-level window of a process.
std::optional<Window> find_window(Display* display, pid_t pid) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::optional<Window> best;
    int best_area = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return best;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (window_pid(display, children[i]) != pid || !XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        if (attributes.width * attributes.height > best_area) {
            best = children[i];
            best_area = attributes.width * attributes.height;
        }
    }
    if (children) XFree(children);
    return best;
}

int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

bool painted(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width < 100 || attributes.height < 100)
        return false;
    const int xs[] = {20, attributes.width - 20};
    const int ys[] = {attributes.height / 3, attributes.height - 20};
    for (int x : xs) {
        for (int y : ys) {
            XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
            if (!image) return false;
            const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
            XDestroyImage(image);
            if (pixel != kPageBackground) return false;
        }
    }
    return true;
}

std::vector<pid_t> children_of(pid_t pid) {
    std::vector<pid_t> result;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream list(task.path() / "children");
        pid_t child = 0;
        while (list >> child) result.push_back(child);
    }
    return result;
}

double tree_rss_mib(pid_t pid) {
    double kib = 0;
    std::vector<pid_t> pending{pid};
    while (!pending.empty()) {
        const pid_t current = pending.back();
        pending.pop_back();
        std::ifstream status("/proc/" + std::to_string(current) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmRSS:", 0) == 0) kib += std::atof(line.c_str() + 6);
        }
        std::error_code ignored;
        if (fs::exists("/proc/" + std::to_string(current), ignored)) {
            for (pid_t child : children_of(current)) pending.push_back(child);
        }
    }
    return kib / 1024.0;
}

void kill_tree(pid_t pid) {
    std::vector<pid_t> all{pid};
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::error_code ignored;
        if (!fs::exists("/proc/" + std::to_string(all[i]), ignored)) continue;
        for (pid_t child : children_of(all[i])) all.push_back(child);
    }
    for (pid_t each : all) ::kill(each, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

std::optional<Sample> measure(Display* display, const std::vector<std::string>& command) {
    char home_template[] = "/tmp/rizovor-bench-XXXXXX";
    if (!::mkdtemp(home_template)) return std::nullopt;
    const fs::path home = home_template;
    fs::create_directories(home / "run");
    fs::permissions(home / "run", fs::perms::owner_all);

    std::map<std::string, std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string::npos) environment[text.substr(0, equals)] = text.substr(equals + 1);
    }
    environment["HOME"] = home.string();
    environment["XDG_CONFIG_HOME"] = (home / ".config").string();
    environment["XDG_DATA_HOME"] = (home / ".local/share").string();
    environment["XDG_CACHE_HOME"] = (home / ".cache").string();
    environment["XDG_RUNTIME_DIR"] = (home / "run").string();
    environment["NO_AT_BRIDGE"] = "1";
    std::vector<std::string> env_text;
    for (const auto& [name, value] : environment) env_text.push_back(name + "=" + value);
    std::vector<char*> envp, argv;
    for (auto& text : env_text) envp.push_back(text.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = command;
    for (auto& text : args) argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const auto started = Clock::now();
    const int error = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    std::optional<Sample> sample;
    if (error == 0) {
        const auto deadline = started + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            XSync(display, False);
            if (const auto window = find_window(display, pid); window && painted(display, *window)) {
                sample = Sample{std::chrono::duration<double, std::milli>(Clock::now() - started).count(),
                                tree_rss_mib(pid)};
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill_tree(pid);
    }
    std::error_code ignored;
    fs::remove_all(home, ignored);
    return sample;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <rizovor-desktop> <address of the built index.html> [rounds]\n", argv[0]);
        return 2;
    }
    const std::string shell = fs::absolute(argv[1]).string();
    const std::string page = argv[2];
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignore_x_errors);

    std::vector<double> shell_ms, shell_mib, surf_ms, surf_mib;
    for (int round = 0; round < rounds; ++round) {
        // Alternating which goes first keeps a warmer second start from favouring one side.
        const bool shell_first = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool is_shell = (turn == 0) == shell_first;
            const auto sample = is_shell ? measure(display, {shell}) : measure(display, {"surf", page});
            if (!sample) {
                std::fprintf(stderr, "round %d: %s never painted the page\n", round + 1, is_shell ? "shell" : "surf");
                continue;
            }
            (is_shell ? shell_ms : surf_ms).push_back(sample->start_ms);
            (is_shell ? shell_mib : surf_mib).push_back(sample->rss_mib);
            std::printf("round %d %-7s %8.0f ms %8.1f MiB\n", round + 1, is_shell ? "shell" : "surf", sample->start_ms,
                        sample->rss_mib);
        }
    }
    XCloseDisplay(display);
    if (shell_ms.empty() || surf_ms.empty()) return 1;
    const double shell_start = median(shell_ms), surf_start = median(surf_ms);
    const double shell_rss = median(shell_mib), surf_rss = median(surf_mib);
    std::printf("\nstart to painted (median of %zu / %zu): shell %.0f ms, surf %.0f ms, ratio %.2f\n", shell_ms.size(),
                surf_ms.size(), shell_start, surf_start, shell_start / surf_start);
    std::printf("resident memory then (median):      shell %.1f MiB, surf %.1f MiB, ratio %.2f\n", shell_rss, surf_rss,
                shell_rss / surf_rss);
    return 0;
}

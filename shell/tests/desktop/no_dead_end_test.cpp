#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>
#include <string>

#include "desktop/support/desktop_app.hpp"
#include "support/local_https_server.hpp"

namespace rizovor::desktop {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The test build started on a hand-made configuration file.
class StoredServer : public ::testing::Test {
protected:
    pid_t start_with(const std::string& config_text, const std::map<std::string, std::string>& extra = {}) {
        fs::create_directories(sandbox.config_file().parent_path());
        std::ofstream(sandbox.config_file(), std::ios::binary) << config_text;
        return sandbox.launch(RIZOVOR_TEST_BINARY, {}, extra);
    }

    std::string config_text() const {
        std::ifstream file(sandbox.config_file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    bool first_run_card_shown() {
        return eventually([&] {
            return evaluate(socket(), R"(return location.href === "rizovor://app/index.html" &&
                document.getElementById("server-url") !== null)", 5s) == true;
        });
    }

    // The failure view's reason, once it shows.
    std::string failure_reason() {
        json shown;
        eventually([&] {
            shown = evaluate(socket(), R"(const reason = document.querySelector("[role=alert]")?.innerText;
                return location.href.startsWith("rizovor://app/index.html?load_failed") && reason ? [reason] : null)", 5s);
            return shown.is_array();
        });
        return shown.is_array() ? shown[0].get<std::string>() : "not shown: " + shown.dump();
    }

    fs::path socket() const { return sandbox.control_socket(); }

    DesktopSandbox sandbox;
};

TEST_F(StoredServer, AnAddressTheRuleRefusesCountsAsNoneAndTheFileStays) {
    for (const std::string stored : {"javascript:alert(1)", "file:///etc/passwd", "http://127.0.0.1:9"}) {
        const std::string text = json{{"serverUrl", stored}}.dump();
        const pid_t app = start_with(text);
        EXPECT_TRUE(first_run_card_shown()) << stored << ": " << sandbox.error_output(app);
        EXPECT_EQ(config_text(), text) << stored;
        control(socket(), {{"op", "menu"}, {"id", "quit"}});
        ASSERT_EQ(sandbox.wait_exit(app), 0) << stored;
    }
}

TEST_F(StoredServer, AnUntrustedCertificateLeadsToTheFailureViewAndChangeServerToTheFirstRunCard) {
    testing::LocalHttpsServer server;  // its authority is not one the web view trusts
    server.on_get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<title>Customer server</title>", "text/html");
    });
    const pid_t app = start_with(json{{"serverUrl", server.origin()}}.dump());

    EXPECT_EQ(failure_reason(), "The server's certificate is not trusted by this computer.") << sandbox.error_output(app);
    EXPECT_EQ(evaluate(socket(), "return [...document.querySelectorAll('button')].map((b) => b.innerText)"),
              (json{"Try again", "Change server"}));
    EXPECT_EQ(server.request_count(), 0u);

    evaluate(socket(), "[...document.querySelectorAll('button')].find((b) => b.innerText === 'Change server').click()");
    EXPECT_TRUE(eventually([&] {
        return evaluate(socket(), "return document.getElementById('server-url')?.value", 5s) == "";
    }));
    EXPECT_FALSE(fs::exists(sandbox.config_file())) << "the stored server was cleared";
}

TEST_F(StoredServer, ARefusedConnectionLeadsToTheFailureViewWithTheAddress) {
    const std::string address = "https://127.0.0.1:" + std::to_string(testing::closed_local_port());
    const pid_t app = start_with(json{{"serverUrl", address}}.dump());
    const std::string reason = failure_reason();
    EXPECT_FALSE(reason.starts_with("not shown")) << reason << sandbox.error_output(app);
    EXPECT_EQ(evaluate(socket(), "return document.querySelector('main p.font-mono')?.innerText"),
              address + "/?rizovor_desktop=1.0.42");
}

// A server that takes connections and never says a word.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 16) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen");
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    std::string origin() const { return "https://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(StoredServer, AServerThatNeverAnswersLeadsToTheFailureView) {
    SilentServer server;
    const pid_t app = start_with(json{{"serverUrl", server.origin()}}.dump(), {{"RIZOVOR_TEST_FIRST_LOAD_LIMIT_MS", "1500"}});
    EXPECT_EQ(failure_reason(), "The server did not answer in time.") << sandbox.error_output(app);
    EXPECT_EQ(evaluate(socket(), "return [...document.querySelectorAll('button')].map((b) => b.innerText)"),
              (json{"Try again", "Change server"}));
}

TEST_F(StoredServer, ARedirectIntoTheProgramsOwnPagesOrToAFileLeadsToTheFailureView) {
    // A redirect to a file ends the page process: its reload goes the same way and must not loop.
    for (const std::string target : {"rizovor://app/index.html", "rizovor://app/index.html?load_failed=1",
                                      "file:///etc/hostname"}) {
        testing::LocalHttpsServer server;
        server.on_get("/", [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(target); });
        const pid_t app = start_with(json{{"serverUrl", server.origin()}}.dump(),
                                     {{"RIZOVOR_TEST_CA_FILE", testing::test_ca_file().string()}});
        const std::string reason = failure_reason();
        EXPECT_FALSE(reason.starts_with("not shown")) << target << ": " << reason << sandbox.error_output(app);
        EXPECT_EQ(evaluate(socket(), "return document.querySelector('main p.font-mono')?.innerText"),
                  server.url("/?rizovor_desktop=1.0.42"))
            << target;
        control(socket(), {{"op", "menu"}, {"id", "quit"}});
        ASSERT_EQ(sandbox.wait_exit(app), 0) << target;
    }
}

// The web view's page processes of `app`: killing one is what a crash of the page looks like. They
// may run inside a sandbox, so they are found among all of the app's descendants, not its children.
std::vector<pid_t> page_processes(pid_t app) {
    std::map<pid_t, pid_t> parents;
    std::map<pid_t, std::string> names;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string number = entry.path().filename().string();
        if (number.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        const auto close = line.rfind(')');
        const auto open = line.find('(');
        if (open == std::string::npos || close == std::string::npos || close + 2 > line.size()) continue;
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        const auto pid = static_cast<pid_t>(std::stoi(number));
        parents[pid] = parent;
        names[pid] = line.substr(open + 1, close - open - 1);
    }
    const auto descends_from_app = [&](pid_t pid) {
        for (int depth = 0; depth < 16 && pid > 1; ++depth) {
            pid = parents.contains(pid) ? parents[pid] : 0;
            if (pid == app) return true;
        }
        return false;
    };
    std::vector<pid_t> found;
    for (const auto& [pid, name] : names) {
        if (name.starts_with("WebKitWebProces") && descends_from_app(pid)) found.push_back(pid);
    }
    return found;
}

TEST_F(StoredServer, ACrashedPageIsReloadedOnceAndThenLeadsToTheFailureView) {
    testing::LocalHttpsServer server;
    // Never from a cache: each showing of the page is a request the server sees.
    server.on_get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Cache-Control", "no-store");
        response.set_content("<!doctype html><title>Customer server</title>", "text/html");
    });
    const pid_t app = start_with(json{{"serverUrl", server.origin()}}.dump(),
                                 {{"RIZOVOR_TEST_CA_FILE", testing::test_ca_file().string()}});
    // The server's page, in a document that was not there before the crash.
    const auto shows_server_again = [&] {
        return eventually([&] {
            return evaluate(socket(), "return document.title === 'Customer server' && !window.__seen", 5s) == true;
        });
    };
    const auto crash = [&] {
        const auto processes = page_processes(app);
        ASSERT_FALSE(processes.empty()) << sandbox.error_output(app);
        for (const pid_t process : processes) ::kill(process, SIGKILL);
    };
    ASSERT_TRUE(shows_server_again()) << sandbox.error_output(app);
    evaluate(socket(), "window.__seen = true");
    const std::size_t visits = server.request_count();

    crash();
    EXPECT_TRUE(shows_server_again()) << "the page was not loaded again" << sandbox.error_output(app);
    EXPECT_EQ(server.request_count(), visits + 1);

    // Twice in a row, before a page could finish: the server gets no third try, the user the failure view.
    server.on_get("/", [&](const httplib::Request&, httplib::Response& response) {
        server.hold(10min);
        response.set_content("late", "text/plain");
    });
    evaluate(socket(), "location.reload()", 2s);
    ASSERT_TRUE(eventually([&] { return server.request_count() == visits + 2; }));
    crash();
    ASSERT_TRUE(eventually([&] { return server.request_count() == visits + 3; })) << "the reload after the first crash";
    crash();
    EXPECT_EQ(failure_reason(), "The page stopped working and could not be shown again.") << sandbox.error_output(app);
    EXPECT_EQ(server.request_count(), visits + 3);
}

}  // namespace
}  // namespace rizovor::desktop

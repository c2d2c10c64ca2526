#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "desktop/support/desktop_app.hpp"
#include "desktop/support/x11_display.hpp"

namespace rizovor::desktop {

// The test build of the program (same code plus the control socket), on the connect page.
class TestApp : public ::testing::Test {
protected:
    void SetUp() override {
        app = sandbox.launch(RIZOVOR_TEST_BINARY, {}, environment);
        ASSERT_TRUE(connect_page_shown()) << sandbox.error_output(app);
    }

    // The view's first, empty document also reads "complete", and the page's loading screen comes
    // before it has read the stored address: a server stored by the test in that gap would send the
    // page there. Wait for the first-run card, drawn once that read is done.
    bool connect_page_shown() {
        return eventually([&] {
            return evaluate(socket(), R"(return location.href === "rizovor://app/index.html" &&
                document.readyState === "complete" && document.getElementById("server-url") !== null)") == true;
        });
    }

    std::filesystem::path socket() const { return sandbox.control_socket(); }
    nlohmann::json ask(const nlohmann::json& request, int wait_ms = 3000) {
        return bridge_request(socket(), request, wait_ms);
    }
    nlohmann::json menu(const std::string& id) { return control(socket(), {{"op", "menu"}, {"id", id}}); }

    // Starts keeping every shell event the document receives in window.__events.
    void record_events() {
        evaluate(socket(), R"(window.__events = [];
            document.addEventListener("rizovor-bridge-event", (e) => window.__events.push(JSON.parse(e.detail)));)");
    }
    nlohmann::json recorded_events() { return evaluate(socket(), "return window.__events"); }

    // Saves the window as `name` in the build tree's screenshot folder, once the page has painted.
    void screenshot(const std::string& name) {
        const auto folder = std::filesystem::path(RIZOVOR_SCREENSHOT_DIR);
        std::filesystem::create_directories(folder);
        // A page that is not painting never runs animation frames: do not wait on it for long.
        evaluate(socket(), "await new Promise((done) => { requestAnimationFrame(() => requestAnimationFrame(done)); "
                           "setTimeout(done, 2000); })");
        const auto reply = control(socket(), {{"op", "screenshot"}, {"path", (folder / name).string()}});
        EXPECT_EQ(reply, (nlohmann::json{{"ok", true}, {"settled", true}})) << "the window never showed a still page";
        std::cout << "screenshot: " << (folder / name).string() << std::endl;
    }

    // After a relaunch, the new process that answers on the control socket becomes the app under test;
    // -1 when none took over.
    pid_t adopt_relaunched() {
        pid_t restarted = -1;
        const bool found = eventually([&] {
            const nlohmann::json pid = control(socket(), {{"op", "pid"}});
            if (!pid.value("ok", false) || pid["value"] == app) return false;
            restarted = pid["value"].get<pid_t>();
            return true;
        });
        if (!found) return -1;
        sandbox.adopt(restarted);
        app = restarted;
        return restarted;
    }

    std::optional<WindowInfo> main_window(bool viewable = true) {
        std::optional<WindowInfo> found;
        eventually([&] {
            found = x11.find_window(app, "Rizovor");
            return found && found->viewable == viewable;
        }, 10s);
        return found;
    }

    // Extra environment for the launch; a derived fixture fills it before SetUp.
    std::map<std::string, std::string> environment;
    DesktopSandbox sandbox;
    X11Display x11;
    pid_t app = -1;
};

}  // namespace rizovor::desktop

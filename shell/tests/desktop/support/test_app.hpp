#pragma once

#include <gtest/gtest.h>

#include "desktop/support/desktop_app.hpp"
#include "desktop/support/x11_display.hpp"

namespace rizovor::desktop {

// The test build of the program (same code plus the control socket), on the connect page.
class TestApp : public ::testing::Test {
protected:
    void SetUp() override {
        app = sandbox.launch(RIZOVOR_TEST_BINARY);
        ASSERT_TRUE(connect_page_shown()) << sandbox.error_output(app);
    }

    // The view's first, empty document also reads "complete": wait for the connect page itself,
    // rendered by its script.
    bool connect_page_shown() {
        return eventually([&] {
            return evaluate(socket(), R"(return location.href === "rizovor://app/index.html" &&
                document.readyState === "complete" && document.getElementById("root")?.childElementCount > 0)") == true;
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

    std::optional<WindowInfo> main_window(bool viewable = true) {
        std::optional<WindowInfo> found;
        eventually([&] {
            found = x11.find_window(app, "Rizovor");
            return found && found->viewable == viewable;
        }, 10s);
        return found;
    }

    DesktopSandbox sandbox;
    X11Display x11;
    pid_t app = -1;
};

}  // namespace rizovor::desktop

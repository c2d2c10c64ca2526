#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "desktop/support/test_app.hpp"
#include "support/local_https_server.hpp"

namespace rizovor::desktop {
namespace {

using nlohmann::json;

// The test build trusting the local server's authority from its start: the probe through its
// test-only authority, the web view through its certificate policy.
class ConnectFlow : public TestApp {
protected:
    void SetUp() override {
        server.on_get("/api/desktop/probe", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"service":"rizovor"})", "application/json");
        });
        server.on_get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<!doctype html><title>Customer server</title><h1>Compliance home</h1>", "text/html");
        });
        environment = {{"RIZOVOR_TEST_CA_FILE", testing::test_ca_file().string()}};
        TestApp::SetUp();
    }

    bool shows_server_page(const std::string& address) {
        return eventually([&] {
            return control(socket(), {{"op", "uri"}})["value"] == address &&
                   evaluate(socket(), "return document.title + '|' + document.body?.innerText", 5s) ==
                       "Customer server|Compliance home";
        });
    }

    bool received(const std::string& target) {
        const auto seen = server.requests();
        return std::any_of(seen.begin(), seen.end(), [&](const auto& request) { return request.target == target; });
    }

    json stored_config() {
        std::ifstream file(sandbox.config_file());
        return json::parse(std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()}, nullptr,
                           false);
    }

    testing::LocalHttpsServer server;
};

TEST_F(ConnectFlow, TypedAddressIsCheckedStoredAndOpenedAndTheNextStartGoesStraightThere) {
    const auto window = main_window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(eventually([&] { return evaluate(socket(), "return document.activeElement?.id") == "server-url"; }))
        << "the address field has no focus on display";
    x11.focus(window->id);
    ASSERT_TRUE(eventually([&] { return evaluate(socket(), "return document.hasFocus()") == true; }))
        << "the window never took the keyboard focus";

    // Typed as a user would: spaces around a bare host and a trailing slash.
    const std::string typed = "  127.0.0.1:" + std::to_string(server.port()) + "/  ";
    x11.type(typed);
    ASSERT_TRUE(eventually([&] { return evaluate(socket(), "return document.getElementById('server-url').value") == typed; }))
        << evaluate(socket(), "return document.getElementById('server-url').value");
    screenshot("first-run-card.png");
    x11.press_key("Return");

    // The probe reached the server, the address was stored normalised, and the window moved there.
    EXPECT_TRUE(shows_server_page(server.url("/")))
        << control(socket(), {{"op", "uri"}}) << evaluate(socket(), "return document.body?.innerText");
    EXPECT_EQ(stored_config(), (json{{"serverUrl", server.origin()}}));
    const auto seen = server.requests();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().target, "/api/desktop/probe");
    EXPECT_EQ(seen.front().user_agent, "Rizovor-Desktop/1.0");
    EXPECT_TRUE(received("/")) << "the first visit carries no version parameter";

    menu("quit");
    ASSERT_EQ(sandbox.wait_exit(app), 0) << sandbox.error_output(app);

    app = sandbox.launch(RIZOVOR_TEST_BINARY, {}, environment);
    const std::string versioned = server.url("/?rizovor_desktop=1.0.42");
    EXPECT_TRUE(shows_server_page(versioned)) << control(socket(), {{"op", "uri"}}) << sandbox.error_output(app);
    EXPECT_TRUE(received("/?rizovor_desktop=1.0.42"));
    const auto all = server.requests();
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const auto& request) { return request.target == "/api/desktop/probe"; }),
              1)
        << "a configured start probes again";
}

}  // namespace
}  // namespace rizovor::desktop

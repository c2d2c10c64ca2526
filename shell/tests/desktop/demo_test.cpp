#include <gtest/gtest.h>

#include "desktop/support/test_app.hpp"

namespace rizovor::desktop {
namespace {

using nlohmann::json;

using DemoFromConnectPage = TestApp;

TEST_F(DemoFromConnectPage, TryTheDemoOpensTheSignedInClientUnderItsBanner) {
    const auto window = main_window();
    ASSERT_TRUE(window);
    // From the focused address field, Tab reaches the demo button (Connect is disabled while the
    // field is blank) and Return presses it. Keys do not care where the card's late update
    // message moves the button to.
    x11.focus(window->id);
    ASSERT_TRUE(eventually([&] { return evaluate(socket(), "return document.hasFocus()") == true; }));
    ASSERT_TRUE(eventually([&] { return evaluate(socket(), "return document.activeElement?.id") == "server-url"; }));
    x11.press_key("Tab");
    ASSERT_TRUE(eventually([&] {
        return evaluate(socket(), "return document.activeElement?.textContent.includes('Try the Demo')") == true;
    })) << evaluate(socket(), "return document.activeElement?.outerHTML");
    x11.press_key("Return");

    // The banner's label on screen, and the client signed in behind it.
    const std::string state = R"(
        const label = [...document.querySelectorAll("span")].find((e) => e.textContent === "DEMO MODE");
        const box = label?.getBoundingClientRect();
        const bannerShown = !!box && box.height > 0 && box.top >= 0 && box.bottom <= innerHeight &&
            getComputedStyle(label).visibility === "visible";
        const signedIn = [...document.querySelectorAll("button")].some((b) => b.textContent.trim() === "Sign Out");
        const demo = location.protocol === "rizovor:" && new URLSearchParams(location.search).get("demo") === "1";
        return { demo, bannerShown, signedIn };)";
    json seen;
    EXPECT_TRUE(eventually([&] {
        seen = evaluate(socket(), state, 5s);
        return seen == json{{"demo", true}, {"bannerShown", true}, {"signedIn", true}};
    })) << seen << control(socket(), {{"op", "uri"}}) << evaluate(socket(), "return document.body?.innerText");

    const json text = evaluate(socket(), "return document.body.innerText");
    ASSERT_TRUE(text.is_string());
    for (const char* failure : {"Runtime error", "Unhandled promise", "Demo bootstrap error", "Bootstrap error"})
        EXPECT_EQ(text.get<std::string>().find(failure), std::string::npos) << text;
    screenshot("demo-banner.png");
}

}  // namespace
}  // namespace rizovor::desktop

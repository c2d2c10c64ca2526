#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_failure.hpp"

using namespace rizovor;

TEST(LoadFailure, OnlyTheStepFromTheProgramsPagesToARemoteOneHasATimeLimit) {
    struct Case {
        const char* shown;
        const char* loading;
        bool limited;
    };
    const Case cases[] = {
        {"rizovor://app/index.html", "https://c.example/?rizovor_desktop=1.0.42", true},
        {"", "https://c.example/", true},  // nothing committed yet
        {"rizovor://app/index.html?load_failed=1", "https://c.example/", true},
        {"https://c.example/", "https://c.example/reports", false},
        {"rizovor://app/index.html", "rizovor://app/demo/index.html?demo=1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(first_load_limited(c.shown, c.loading), c.limited) << c.shown << " -> " << c.loading;
}

TEST(LoadFailure, ARedirectIntoTheProgramsPagesCountsAsTheServersFailure) {
    struct Case {
        const char* started;
        const char* failing;
        const char* reported;
    };
    const Case cases[] = {
        {"https://c.example/", "rizovor://app/index.html", "https://c.example/"},
        {"https://c.example/", "https://c.example/login", "https://c.example/login"},
        {"rizovor://app/index.html", "rizovor://app/missing.html", "rizovor://app/missing.html"},
        {"", "https://c.example/", "https://c.example/"},
    };
    for (const auto& c : cases) EXPECT_EQ(failed_load_address(c.started, c.failing), c.reported) << c.started;
}

TEST(LoadFailure, APageProcessThatEndsAgainForTheSameAddressLeadsToTheFailureViewThenToNothing) {
    const std::string server = "https://c.example/?rizovor_desktop=1.0.42";
    const std::string connect = "rizovor://app/index.html";
    // Each step: an address crashed (its expected step follows) or finished loading (no step).
    struct Step {
        bool crash;
        std::string address;
        CrashStep expected = CrashStep::Reload;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a page that loads again after its crash starts a new row",
         {{true, server}, {false, server}, {true, server, CrashStep::Reload}}},
        {"the connect page finishing on its way to the server does not end the server's row",
         {{true, server}, {false, connect}, {true, server, CrashStep::ShowFailure}}},
        {"a page that never finishes is given up after the failure view",
         {{true, connect}, {true, connect, CrashStep::ShowFailure}, {true, connect, CrashStep::GiveUp}}},
        {"another address starts its own row", {{true, server}, {true, connect, CrashStep::Reload}}},
    };
    for (const auto& c : cases) {
        PageCrashes crashes;
        for (const auto& step : c.steps) {
            if (step.crash) {
                EXPECT_EQ(crashes.crashed(step.address), step.expected) << c.name << ": " << step.address;
            } else {
                crashes.finished(step.address);
            }
        }
    }

    PageCrashes shown;
    shown.crashed(server);
    shown.crashed(server);
    shown.forget();
    EXPECT_EQ(shown.crashed(server), CrashStep::Reload) << "a try from the failure view starts a new row";
}

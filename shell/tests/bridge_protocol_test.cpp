#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bridge_protocol.hpp"
#include "build_settings.hpp"

using nlohmann::json;
using rizovor::BridgeKind;
using rizovor::BridgeSession;

namespace {

constexpr const char* kStorePage = "rizovor://app/index.html";

struct ParseCase {
    const char* text;
    std::optional<BridgeKind> kind;  // nothing: rejected
    json id;
    const char* name = "";
    json data = nullptr;
};

TEST(BridgeProtocol, ParsesEveryKindAndRejectsMalformedRequests) {
    const ParseCase cases[] = {
        {R"({"id":1,"kind":"invoke","command":"get_server_config","args":{}})", BridgeKind::Invoke, 1,
         "get_server_config", json::object()},
        {R"({"id":2,"kind":"invoke","command":"set_server_config","args":{"url":"https://a"}})", BridgeKind::Invoke, 2,
         "set_server_config", json{{"url", "https://a"}}},
        {R"({"id":3,"kind":"invoke","command":"x"})", BridgeKind::Invoke, 3, "x", json::object()},
        {R"({"id":4,"kind":"version"})", BridgeKind::Version, 4},
        {R"({"id":5,"kind":"listen","event":"manual-update-check"})", BridgeKind::Listen, 5, "manual-update-check"},
        {R"({"id":6,"kind":"unlisten","event":"updater-status"})", BridgeKind::Unlisten, 6, "updater-status"},
        {R"({"id":7,"kind":"emit","event":"updater-check","payload":{"a":[1]}})", BridgeKind::Emit, 7,
         "updater-check", json{{"a", {1}}}},
        {R"({"id":8,"kind":"emit","event":"updater-install"})", BridgeKind::Emit, 8, "updater-install", nullptr},
        {R"({"id":9,"kind":"exit"})", BridgeKind::Exit, 9},
        {R"({"id":10,"kind":"relaunch"})", BridgeKind::Relaunch, 10},
        // Rejected, id kept so the page still gets its answer.
        {R"({"id":11,"kind":"invoke","args":{}})", std::nullopt, 11},
        {R"({"id":12,"kind":"invoke","command":"","args":{}})", std::nullopt, 12},
        {R"({"id":13,"kind":"invoke","command":"x","args":[1]})", std::nullopt, 13},
        {R"({"id":14,"kind":"invoke","command":7})", std::nullopt, 14},
        {R"({"id":15,"kind":"listen"})", std::nullopt, 15},
        {R"({"id":16,"kind":"listen","event":"a b"})", std::nullopt, 16},
        {R"({"id":17,"kind":"listen","event":""})", std::nullopt, 17},
        {R"({"id":18,"kind":"shutdown"})", std::nullopt, 18},
        {R"({"id":19})", std::nullopt, 19},
        // Without a usable id.
        {R"({"kind":"version"})", std::nullopt, nullptr},
        {R"({"id":"1","kind":"version"})", std::nullopt, nullptr},
        {R"([1,2])", std::nullopt, nullptr},
        {R"({"id":1,)", std::nullopt, nullptr},
        {"", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        const auto parsed = rizovor::parse_bridge_request(c.text);
        EXPECT_EQ(parsed.id, c.id) << c.text;
        ASSERT_EQ(parsed.request.ok(), c.kind.has_value()) << c.text;
        if (!c.kind) {
            EXPECT_TRUE(parsed.request.error().starts_with("invalid bridge request: ")) << c.text;
            continue;
        }
        EXPECT_EQ(parsed.request->kind, *c.kind) << c.text;
        EXPECT_EQ(parsed.request->name, c.name) << c.text;
        EXPECT_EQ(parsed.request->data, c.data) << c.text;
    }
}

TEST(BridgeProtocol, ReplyAndEventTexts) {
    EXPECT_EQ(json::parse(rizovor::bridge_reply(3, json{{"serverUrl", nullptr}})),
              (json{{"id", 3}, {"ok", true}, {"value", {{"serverUrl", nullptr}}}}));
    EXPECT_EQ(json::parse(rizovor::bridge_reply(4, rizovor::fail("Server URL must use HTTPS."))),
              (json{{"id", 4}, {"ok", false}, {"error", "Server URL must use HTTPS."}}));
    // A null value is still a success with a value member.
    EXPECT_EQ(rizovor::bridge_reply(5, json(nullptr)), R"({"id":5,"ok":true,"value":null})");
    EXPECT_EQ(rizovor::bridge_event("manual-update-check", nullptr), R"({"event":"manual-update-check","payload":null})");
    // Bytes that are not UTF-8 never make the reply unparsable.
    EXPECT_FALSE(json::parse(rizovor::bridge_reply(6, rizovor::fail("bad \xff byte")), nullptr, false).is_discarded());
}

TEST(BridgeProtocol, OnlyTheStoreOriginMayUseTheBridge) {
    const std::pair<const char*, bool> cases[] = {
        {"rizovor://app/index.html", true},
        {"rizovor://app/demo/index.html?demo=1", true},
        {"rizovor://other/index.html", false},
        {"rizovor:app/index.html", false},
        {"https://server.example/", false},
        {"https://rizovor://app/", false},
        {"file:///tmp/rizovor://app/x.html", false},
        {"about:blank", false},
        {"", false},
    };
    for (const auto& [uri, allowed] : cases) EXPECT_EQ(rizovor::bridge_origin_allowed(uri), allowed) << uri;
}

// Records the calls the bridge makes into the shell.
struct FakeShell {
    std::vector<std::string> invoked;
    std::vector<std::pair<std::string, json>> page_events;
    rizovor::CommandReply pending;  // a command that answers later
    bool refuse_events = false;

    rizovor::BridgeHost host() {
        return {
            [this](std::string_view command, const json& args, rizovor::CommandReply reply) {
                invoked.emplace_back(command);
                if (command == "slow") {
                    pending = std::move(reply);
                } else if (command == "get_server_config") {
                    reply(json{{"serverUrl", nullptr}});
                } else {
                    reply(rizovor::fail("command " + std::string(command) + " not found " + args.dump()));
                }
            },
            [this](const std::string& event, const json& payload) -> rizovor::Status {
                if (refuse_events) return rizovor::fail("event " + event + " refused");
                page_events.emplace_back(event, payload);
                return rizovor::Ok{};
            },
        };
    }
};

json ask(BridgeSession& session, const char* uri, const std::string& request) {
    std::vector<std::string> replies;
    session.handle(uri, request, [&](std::string text) { replies.push_back(std::move(text)); });
    EXPECT_EQ(replies.size(), 1u) << request;
    return replies.empty() ? json() : json::parse(replies.front());
}

TEST(BridgeSession, AnswersEachKind) {
    FakeShell shell;
    BridgeSession session(shell.host());
    const std::pair<std::string, json> cases[] = {
        {R"({"id":1,"kind":"version"})", {{"id", 1}, {"ok", true}, {"value", rizovor::build::kVersion}}},
        {R"({"id":2,"kind":"invoke","command":"get_server_config","args":{}})",
         {{"id", 2}, {"ok", true}, {"value", {{"serverUrl", nullptr}}}}},
        {R"({"id":3,"kind":"invoke","command":"nope","args":{"a":1}})",
         {{"id", 3}, {"ok", false}, {"error", R"(command nope not found {"a":1})"}}},
        {R"({"id":4,"kind":"exit"})", {{"id", 4}, {"ok", false}, {"error", "process facility is not enabled"}}},
        {R"({"id":5,"kind":"relaunch"})", {{"id", 5}, {"ok", false}, {"error", "process facility is not enabled"}}},
        {R"({"id":6,"kind":"emit","event":"updater-check","payload":null})", {{"id", 6}, {"ok", true}, {"value", nullptr}}},
        {R"({"id":7,"kind":"listen","event":"x"})", {{"id", 7}, {"ok", true}, {"value", nullptr}}},
        {R"({"id":8,"kind":"unlisten","event":"x"})", {{"id", 8}, {"ok", true}, {"value", nullptr}}},
        {R"({"id":9,"kind":"bogus"})", {{"id", 9}, {"ok", false}, {"error", "invalid bridge request: unknown kind bogus"}}},
    };
    for (const auto& [request, reply] : cases) EXPECT_EQ(ask(session, kStorePage, request), reply) << request;
    EXPECT_EQ(shell.invoked, (std::vector<std::string>{"get_server_config", "nope"}));
    ASSERT_EQ(shell.page_events.size(), 1u);
    EXPECT_EQ(shell.page_events[0].first, "updater-check");
}

TEST(BridgeSession, RefusedEmitIsAnError) {
    FakeShell shell;
    shell.refuse_events = true;
    BridgeSession session(shell.host());
    EXPECT_EQ(ask(session, kStorePage, R"({"id":1,"kind":"emit","event":"updater-install"})"),
              (json{{"id", 1}, {"ok", false}, {"error", "event updater-install refused"}}));
}

TEST(BridgeSession, ARemoteDocumentReachesNothing) {
    FakeShell shell;
    BridgeSession session(shell.host());
    const char* remote = "https://server.example/app";
    for (const char* request : {R"({"id":1,"kind":"invoke","command":"get_server_config","args":{}})",
                                R"({"id":2,"kind":"version"})", R"({"id":3,"kind":"listen","event":"manual-update-check"})",
                                R"({"id":4,"kind":"emit","event":"updater-install"})", R"({"id":5,"kind":"exit"})",
                                R"(not json)"}) {
        const json reply = ask(session, remote, request);
        EXPECT_EQ(reply["ok"], false) << request;
        EXPECT_EQ(reply["error"], "bridge access denied for this origin") << request;
    }
    EXPECT_TRUE(shell.invoked.empty());
    EXPECT_TRUE(shell.page_events.empty());
    EXPECT_FALSE(session.event_message(remote, "manual-update-check", nullptr).has_value());
    EXPECT_FALSE(session.event_message(kStorePage, "manual-update-check", nullptr).has_value());
}

TEST(BridgeSession, EventsReachOnlyAListeningStoreDocument) {
    FakeShell shell;
    BridgeSession session(shell.host());
    EXPECT_FALSE(session.event_message(kStorePage, "manual-update-check", nullptr));

    ask(session, kStorePage, R"({"id":1,"kind":"listen","event":"manual-update-check"})");
    EXPECT_EQ(session.event_message(kStorePage, "manual-update-check", nullptr),
              R"({"event":"manual-update-check","payload":null})");
    EXPECT_FALSE(session.event_message(kStorePage, "updater-status", nullptr));
    // The same listener never leaks to a remote document the view moved to.
    EXPECT_FALSE(session.event_message("https://server.example/", "manual-update-check", nullptr));

    ask(session, kStorePage, R"({"id":2,"kind":"unlisten","event":"manual-update-check"})");
    EXPECT_FALSE(session.event_message(kStorePage, "manual-update-check", nullptr));

    ask(session, kStorePage, R"({"id":3,"kind":"listen","event":"updater-status"})");
    session.document_changed();
    EXPECT_FALSE(session.event_message(kStorePage, "updater-status", json{{"status", "PENDING"}}));
}

TEST(BridgeSession, LateCommandRepliesCarryTheirId) {
    FakeShell shell;
    BridgeSession session(shell.host());
    std::vector<std::string> replies;
    session.handle(kStorePage, R"({"id":41,"kind":"invoke","command":"slow","args":{}})",
                   [&](std::string text) { replies.push_back(std::move(text)); });
    EXPECT_TRUE(replies.empty());
    ask(session, kStorePage, R"({"id":42,"kind":"version"})");
    shell.pending(json(true));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(json::parse(replies[0]), (json{{"id", 41}, {"ok", true}, {"value", true}}));
}

}  // namespace

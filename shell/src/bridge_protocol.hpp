#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "commands.hpp"
#include "result.hpp"

namespace rizovor {

// Names shared by the native side and the script injected into store pages.
inline constexpr std::string_view kBridgeWorld = "rizovor-bridge";
inline constexpr std::string_view kBridgeHandlerName = "rizovor";
inline constexpr std::string_view kBridgeRequestEvent = "rizovor-bridge-request";
inline constexpr std::string_view kBridgeReplyEvent = "rizovor-bridge-reply";
inline constexpr std::string_view kBridgeEventEvent = "rizovor-bridge-event";

// Where the page store is served; the only origin allowed to use the bridge.
inline constexpr std::string_view kPageStoreBase = "rizovor://app/";

inline constexpr std::string_view kBridgeAccessDenied = "bridge access denied for this origin";
inline constexpr std::string_view kProcessFacilityDisabled = "process facility is not enabled";

enum class BridgeKind { Invoke, Version, Listen, Unlisten, Emit, Exit, Relaunch };

struct BridgeRequest {
    BridgeKind kind = BridgeKind::Version;
    std::string name;      // command for invoke, event for listen / unlisten / emit
    nlohmann::json data;   // invoke arguments (always an object) or emit payload
};

// A request text after parsing: the id is kept even when the rest is unusable, so the page still
// gets its answer.
struct ParsedBridgeRequest {
    nlohmann::json id;  // a number, or null when none could be read
    Result<BridgeRequest> request;
};

ParsedBridgeRequest parse_bridge_request(std::string_view text);

// The reply text for one request.
std::string bridge_reply(const nlohmann::json& id, const Result<nlohmann::json>& outcome);

// The message text that carries a shell event into a page.
std::string bridge_event(std::string_view event, const nlohmann::json& payload);

// Only documents of the page store may use the bridge.
bool bridge_origin_allowed(std::string_view document_uri);

// What the bridge needs from the rest of the shell.
struct BridgeHost {
    std::function<void(std::string_view command, const nlohmann::json& args, CommandReply reply)> invoke;
    // Page -> shell events; an error refuses the emit.
    std::function<Status(const std::string& event, const nlohmann::json& payload)> page_event;
};

// The bridge of one web view: answers requests and decides which shell events reach its document.
class BridgeSession {
public:
    explicit BridgeSession(BridgeHost host) : host_(std::move(host)) {}

    // Answers one request from the document at `document_uri`; `reply` gets the reply text exactly once.
    void handle(std::string_view document_uri, std::string_view request_text, std::function<void(std::string)> reply);

    // A new document replaced the old one: its listeners are gone.
    void document_changed() { listening_.clear(); }

    // The message to deliver for a shell event, or nothing when the document must not get it.
    std::optional<std::string> event_message(std::string_view document_uri, std::string_view event,
                                             const nlohmann::json& payload) const;

private:
    BridgeHost host_;
    std::set<std::string, std::less<>> listening_;
};

}  // namespace rizovor

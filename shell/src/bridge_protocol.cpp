#include "bridge_protocol.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "build_settings.hpp"

namespace rizovor {

using nlohmann::json;

namespace {

constexpr std::array<std::pair<std::string_view, BridgeKind>, 7> kKinds{{
    {"invoke", BridgeKind::Invoke},
    {"version", BridgeKind::Version},
    {"listen", BridgeKind::Listen},
    {"unlisten", BridgeKind::Unlisten},
    {"emit", BridgeKind::Emit},
    {"exit", BridgeKind::Exit},
    {"relaunch", BridgeKind::Relaunch},
}};

Error invalid(std::string why) { return fail("invalid bridge request: " + std::move(why)); }

// Event names stay within the characters the shell's own names use.
bool valid_event_name(std::string_view name) {
    return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == ':' || c == '/';
           });
}

Result<BridgeRequest> read_request(const json& message) {
    const auto kind_field = message.find("kind");
    if (kind_field == message.end() || !kind_field->is_string()) return invalid("kind must be a string");
    const auto& kind_text = kind_field->get_ref<const std::string&>();
    const auto known = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return k.first == kind_text; });
    if (known == kKinds.end()) return invalid("unknown kind " + kind_text);

    BridgeRequest request;
    request.kind = known->second;
    switch (request.kind) {
        case BridgeKind::Invoke: {
            const auto command = message.find("command");
            if (command == message.end() || !command->is_string() || command->get_ref<const std::string&>().empty())
                return invalid("command must be a non-empty string");
            request.name = command->get<std::string>();
            const auto args = message.find("args");
            if (args == message.end() || args->is_null()) {
                request.data = json::object();
            } else if (args->is_object()) {
                request.data = *args;
            } else {
                return invalid("args must be an object");
            }
            break;
        }
        case BridgeKind::Listen:
        case BridgeKind::Unlisten:
        case BridgeKind::Emit: {
            const auto event = message.find("event");
            if (event == message.end() || !event->is_string() || !valid_event_name(event->get_ref<const std::string&>()))
                return invalid("event must be a name of letters, digits, '-', '_', ':' or '/'");
            request.name = event->get<std::string>();
            if (request.kind == BridgeKind::Emit) {
                const auto payload = message.find("payload");
                request.data = payload == message.end() ? json(nullptr) : *payload;
            }
            break;
        }
        case BridgeKind::Version:
        case BridgeKind::Exit:
        case BridgeKind::Relaunch:
            break;
    }
    return request;
}

}  // namespace

ParsedBridgeRequest parse_bridge_request(std::string_view text) {
    json message = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (message.is_discarded()) return {nullptr, invalid("not JSON")};
    if (!message.is_object()) return {nullptr, invalid("not an object")};
    const auto id = message.find("id");
    if (id == message.end() || !id->is_number()) return {nullptr, invalid("id must be a number")};
    return {*id, read_request(message)};
}

std::string bridge_reply(const json& id, const Result<json>& outcome) {
    json reply{{"id", id}, {"ok", outcome.ok()}};
    if (outcome.ok()) {
        reply["value"] = outcome.value();
    } else {
        reply["error"] = outcome.error();
    }
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string bridge_event(std::string_view event, const json& payload) {
    return json{{"event", event}, {"payload", payload}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool bridge_origin_allowed(std::string_view document_uri) {
    return document_uri.starts_with(kPageStoreBase);
}

void BridgeSession::handle(std::string_view document_uri, std::string_view request_text,
                           std::function<void(std::string)> reply) {
    auto parsed = parse_bridge_request(request_text);
    const json id = parsed.id;
    auto answer = [&](Result<json> outcome) { reply(bridge_reply(id, outcome)); };

    if (!bridge_origin_allowed(document_uri)) return answer(fail(std::string(kBridgeAccessDenied)));
    if (!parsed.request) return answer(fail(parsed.request.error()));

    auto& request = parsed.request.value();
    switch (request.kind) {
        case BridgeKind::Version:
            return answer(json(build::kVersion));
        case BridgeKind::Listen:
            listening_.insert(request.name);
            return answer(json(nullptr));
        case BridgeKind::Unlisten:
            listening_.erase(request.name);
            return answer(json(nullptr));
        case BridgeKind::Emit: {
            if (!host_.page_event) return answer(json(nullptr));
            const Status status = host_.page_event(request.name, request.data);
            if (!status) return answer(fail(status.error()));
            return answer(json(nullptr));
        }
        case BridgeKind::Exit:
        case BridgeKind::Relaunch:
            return answer(fail(std::string(kProcessFacilityDisabled)));
        case BridgeKind::Invoke:
            if (!host_.invoke) return answer(fail("command " + request.name + " not found"));
            host_.invoke(request.name, request.data, [id, reply = std::move(reply)](Result<json> outcome) {
                reply(bridge_reply(id, outcome));
            });
            return;
    }
}

std::optional<std::string> BridgeSession::event_message(std::string_view document_uri, std::string_view event,
                                                        const json& payload) const {
    if (!bridge_origin_allowed(document_uri) || !listening_.contains(event)) return std::nullopt;
    return bridge_event(event, payload);
}

}  // namespace rizovor

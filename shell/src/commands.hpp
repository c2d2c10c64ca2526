#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app_state.hpp"
#include "result.hpp"

namespace rizovor {

// How a command call ends: a JSON value, or an error text the page shows unchanged.
using CommandReply = std::function<void(Result<nlohmann::json>)>;

// Hands a function to the main loop; safe to call from any thread.
using PostToMain = std::function<void(std::function<void()>)>;

struct CommandContext {
    AppState& state;
    PostToMain post_to_main;
};

// Runs one bridge call. `reply` is called exactly once, always on the main loop.
void dispatch_command(CommandContext& context, std::string_view name, const nlohmann::json& args,
                      CommandReply reply);

}  // namespace rizovor

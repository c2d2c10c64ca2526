#include "commands.hpp"

#include <string>

namespace rizovor {

// Placeholder until the command set lands: every name is unknown.
void dispatch_command(CommandContext&, std::string_view name, const nlohmann::json&, CommandReply reply) {
    reply(fail("command " + std::string(name) + " not found"));
}

}  // namespace rizovor

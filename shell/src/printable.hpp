#pragma once

#include <string>
#include <string_view>

namespace rizovor {

// Outside text quoted in an error message: printable ASCII only, at most `limit` characters,
// so the message is always valid UTF-8 on the bridge and of bounded size.
inline std::string printable(std::string_view text, std::size_t limit = 200) {
    std::string out;
    for (const unsigned char c : text.substr(0, limit)) out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    if (text.size() > limit) out += "...";
    return out;
}

}  // namespace rizovor

#pragma once

#include <functional>

namespace rizovor {

// Hands a function to the main loop; safe to call from any thread.
using PostToMain = std::function<void(std::function<void()>)>;

}  // namespace rizovor

#include <gtest/gtest.h>

#include "desktop/support/test_app.hpp"

namespace rizovor::desktop {
namespace {

using nlohmann::json;

using WebView = TestApp;

// Drawing through the GPU weighs about a fifth of the program's memory for pages that never use it.
TEST_F(WebView, DrawsInSoftware) {
    EXPECT_EQ(control(socket(), {{"op", "drawing"}}),
              (json{{"ok", true}, {"value", {{"hardware_acceleration", "never"}}}}));
}

}  // namespace
}  // namespace rizovor::desktop

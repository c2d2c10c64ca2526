#pragma once

#include "platform.hpp"

namespace rizovor::platform::testing {

// Test build only (never compiled into the product): a control socket at $RIZOVOR_TEST_CONTROL
// through which desktop tests drive what Xvfb lacks (a tray host) and read the page. One JSON
// request line per connection, one JSON reply line:
//   {"op":"menu","id":"about"}            choose a tray menu entry
//   {"op":"click","button":"left"}        click the tray icon (left, double, right)
//   {"op":"eval","script":"return 1+1"}   async function body run in the page's main world
//   {"op":"uri"}                          the document shown
//   {"op":"pid"}                          this process's id
//   {"op":"dialogs"}                      visible message boxes: title and text
//   {"op":"ignore-tls-errors"}            accept the local test servers' certificates
void start_test_control(Platform& platform);

}  // namespace rizovor::platform::testing

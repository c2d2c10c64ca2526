#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform.hpp"

namespace rizovor::platform::testing {

// Test build only (never compiled into the product): a control socket at $RIZOVOR_TEST_CONTROL
// through which desktop tests drive what Xvfb lacks (a tray host) and read the page. One JSON
// request line per connection, one JSON reply line:
//   {"op":"menu","id":"about"}            choose a tray menu entry
//   {"op":"click","button":"left"}        click the tray icon (left, double, right)
//   {"op":"eval","script":"return 1+1"}   async function body run in the page's main world
//   {"op":"uri"}                          the document shown
//   {"op":"drawing"}                      how the view draws: {"hardware_acceleration":"never"}
//   {"op":"pid"}                          this process's id
//   {"op":"dialogs"}                      visible message boxes: title, text and button labels
//   {"op":"press","button":"Later"}       chooses that button of a visible message box
//   {"op":"save-chooser","answer":{"path":"/x","replace":false}}   answers the save chooser (null: cancel)
//   {"op":"save-requests"}                 what the save chooser was offered: folder and name
//   {"op":"ignore-tls-errors"}            accept the local test servers' certificates
//   {"op":"screenshot","path":"/x.png"}   the main window as the X server shows it, as PNG
// $RIZOVOR_TEST_FIRST_LOAD_LIMIT_MS shortens the time limit of the first load of a server.
// With $RIZOVOR_TEST_CA_FILE set, the web view accepts the test servers' certificates from the
// start (a configured start navigates before any request could arrive here).
void start_test_control(Platform& platform);

// $RIZOVOR_TEST_CA_FILE: the authority the probe and the updater trust instead of the system's roots.
std::optional<std::filesystem::path> test_ca_file();

// $RIZOVOR_TEST_UPDATE_ENDPOINT: the update endpoint (with its placeholders) instead of the vendor's.
std::optional<std::string> test_update_endpoint();

}  // namespace rizovor::platform::testing

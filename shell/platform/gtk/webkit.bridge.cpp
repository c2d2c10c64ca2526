#include <string>

#include "gtk.platform.hpp"
#include "page_store.hpp"

namespace rizovor::platform {

namespace {

// Runs in the isolated world of store documents only. It moves strings between the page's DOM
// events and the native handler; the page's own scripts never see the handler.
constexpr const char* kBridgeScript = R"JS((() => {
  const handler = window.webkit.messageHandlers.rizovor;
  const answer = (detail) =>
    document.dispatchEvent(new CustomEvent("rizovor-bridge-reply", { detail }));
  document.addEventListener("rizovor-bridge-request", (event) => {
    const request = event.detail;
    if (typeof request !== "string") return;
    handler.postMessage(request).then(answer, (error) => {
      let id = null;
      try { id = JSON.parse(request).id ?? null; } catch (_) { /* answered with a null id */ }
      answer(JSON.stringify({ id, ok: false, error: String(error && error.message || error) }));
    });
  });
})();)JS";

}  // namespace

void install_bridge(WebKitUserContentManager* content) {
    const std::string world(kBridgeWorld);
    const std::string allow = std::string(kPageStoreScheme) + "://*/*";
    const char* allow_list[] = {allow.c_str(), nullptr};
    auto* script = webkit_user_script_new_for_world(kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world.c_str(),
                                                    allow_list, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
    webkit_user_content_manager_register_script_message_handler_with_reply(
        content, std::string(kBridgeHandlerName).c_str(), world.c_str());
}

}  // namespace rizovor::platform

#pragma once

// The GTK backend's own classes; only the backend and the test build's control hook include this.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gobject_ref.hpp"
#include "platform.hpp"

namespace rizovor::platform {

class GtkTray;
class InstanceGuard;

class GtkMainWindow final : public Window {
public:
    GtkMainWindow(const WindowDeclaration& declaration, BridgeHost host, CloseRequestHandler on_close,
                  NewWindowHandler on_new_window);
    ~GtkMainWindow() override;

    Status show() override;
    Status hide() override;
    Status unminimize() override;
    Status focus() override;
    Status emit(std::string_view event, const nlohmann::json& payload) override;

    const std::string& label() const { return label_; }
    GtkWindow* gtk_window() const { return GTK_WINDOW(window_); }
    WebKitWebView* web_view() const { return web_view_; }

private:
    static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
    static void on_destroy(GtkWidget*, gpointer self);
    static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                     gpointer self);
    static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer self);
    static gboolean on_bridge_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                      gpointer self);
    Status alive() const;
    std::string document_uri() const;

    std::string label_;
    GtkWidget* window_ = nullptr;  // owned by GTK's toplevel list until destroyed
    WebKitWebView* web_view_ = nullptr;
    GObjectRef<WebKitWebContext> context_;
    GObjectRef<WebKitUserContentManager> content_;
    BridgeSession bridge_;
    CloseRequestHandler on_close_;
    NewWindowHandler on_new_window_;
};

class GtkPlatform final : public Platform {
public:
    explicit GtkPlatform(std::vector<std::string> arguments);
    ~GtkPlatform() override;

    InstanceRole claim_single_instance(std::string_view bundle_id, SecondInstanceHandler on_second_instance) override;
    void create_tray(const TrayDeclaration& tray, TrayMenuHandler on_menu, TrayClickHandler on_click) override;
    void remove_tray() override;
    void set_bridge_host(BridgeHost host) override { bridge_host_ = std::move(host); }
    void on_close_request(CloseRequestHandler handler) override { on_close_ = std::move(handler); }
    void on_new_window_request(NewWindowHandler handler) override { on_new_window_ = std::move(handler); }
    Status open_in_browser(const std::string& address) override;
    Result<Window*> create_window(const WindowDeclaration& declaration) override;
    Window* window(std::string_view label) override;
    void message_box(const std::string& title, const std::string& text, Window* owner) override;
    void post_to_main(std::function<void()> task) override;
    Status relaunch() override;
    void exit(int status) override;
    int run() override;

    // For the test build's control hook.
    GtkMainWindow* main_window() const { return window_.get(); }
    const TrayMenuHandler& tray_menu_handler() const { return on_menu_; }
    const TrayClickHandler& tray_click_handler() const { return on_click_; }

private:
    std::vector<std::string> arguments_;
    std::unique_ptr<InstanceGuard> guard_;
    std::unique_ptr<GtkTray> tray_;
    std::unique_ptr<GtkMainWindow> window_;
    BridgeHost bridge_host_;
    CloseRequestHandler on_close_;
    NewWindowHandler on_new_window_;
    TrayMenuHandler on_menu_;
    TrayClickHandler on_click_;
    std::optional<int> exit_status_;
};

// The program icon, built into the binary.
GdkPixbuf* program_icon();
// A copy of the icon on disk for tray hosts that load icons by name: the folder and the icon name.
std::optional<std::pair<std::string, std::string>> program_icon_file();

// Serves the page store under its scheme on `context`.
void register_page_store(WebKitWebContext* context);

// The bridge's script and message channel on `content`.
void install_bridge(WebKitUserContentManager* content);

}  // namespace rizovor::platform

#pragma once

// The GTK backend's own classes; only the backend and the test build's control hook include this.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gobject_ref.hpp"
#include "load_failure.hpp"
#include "one_at_a_time.hpp"
#include "platform.hpp"

namespace rizovor::platform {

class GtkTray;
class InstanceGuard;

// Where a download goes: the save chooser is offered a folder and a name and answers a path, and
// whether the user agreed to replace a file of that name (the chooser's own confirmation).
struct SaveRequest {
    std::string folder;
    std::string name;
};
struct SaveAnswer {
    std::string path;
    bool replace = false;
};
using SaveChooser =
    std::function<void(GtkWindow* parent, const SaveRequest& request, std::function<void(std::optional<SaveAnswer>)> done)>;
// The system's file chooser, asking before it replaces a file.
SaveChooser system_save_chooser();

class GtkMainWindow final : public Window {
public:
    GtkMainWindow(const WindowDeclaration& declaration, BridgeHost host, CloseRequestHandler on_close,
                  NewWindowHandler on_new_window, NavigationHandler on_navigation, LoadFailureHandler on_load_failure);
    ~GtkMainWindow() override;

    Status show() override;
    Status hide() override;
    Status unminimize() override;
    Status focus() override;
    Status emit(std::string_view event, const nlohmann::json& payload) override;
    bool takes_event(std::string_view event) const override;

    const std::string& label() const { return label_; }
    // Asks the platform's save chooser, owned by this window, one request at a time.
    void choose_save_file(const SaveRequest& request, std::function<void(std::optional<SaveAnswer>)> done) {
        save_asks_.run([this, request, done = std::move(done)](std::function<void()> finished) mutable {
            (*save_chooser_)(gtk_window(), request,
                             [done = std::move(done), finished = std::move(finished)](std::optional<SaveAnswer> answer) {
                                 done(std::move(answer));
                                 finished();
                             });
        });
    }
    void set_save_chooser(const SaveChooser* chooser) { save_chooser_ = chooser; }
    // The test build shortens the first load's time limit.
    void set_first_load_limit(std::chrono::milliseconds limit) { first_load_limit_ = limit; }
    GtkWindow* gtk_window() const { return GTK_WINDOW(window_); }
    WebKitWebView* web_view() const { return web_view_; }

private:
    static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
    static void on_destroy(GtkWidget*, gpointer self);
    static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                     gpointer self);
    bool decide_response(WebKitResponsePolicyDecision* decision);
    static gboolean on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self);
    static gboolean on_load_failed_tls(WebKitWebView*, gchar* uri, GTlsCertificate* certificate,
                                       GTlsCertificateFlags errors, gpointer self);
    bool show_failure(const std::string& address, const std::string& reason);
    static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self);
    std::string loading_address();
    void start_load_timer();
    void stop_load_timer();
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
    NavigationHandler on_navigation_;
    LoadFailureHandler on_load_failure_;
    const SaveChooser* save_chooser_ = nullptr;
    OneAtATime save_asks_;
    std::string shown_uri_;    // the document last committed
    std::string requested_uri_;  // the last navigation let through the policy, until its load starts
    std::string started_uri_;    // the load in progress, as it started (before redirects)
    guint load_timer_ = 0;
    std::chrono::milliseconds first_load_limit_{kFirstLoadTimeLimit};
    PageCrashes crashes_;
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
    void on_navigation(NavigationHandler handler) override { on_navigation_ = std::move(handler); }
    void on_load_failure(LoadFailureHandler handler) override { on_load_failure_ = std::move(handler); }
    void forget_web_data() override;
    Status open_in_browser(const std::string& address) override;
    Result<Window*> create_window(const WindowDeclaration& declaration) override;
    Window* window(std::string_view label) override;
    void message_box(const std::string& title, const std::string& text, Window* owner) override;
    void update_dialog(const UpdateDialog& dialog, Window* owner, std::function<void()> on_install) override;
    void every(std::chrono::seconds interval, std::function<void()> task) override;
    void post_to_main(std::function<void()> task) override;
    Status relaunch() override;
    void exit(int status) override;
    int run() override;

    // For the test build's control hook.
    GtkMainWindow* main_window() const { return window_.get(); }
    const TrayMenuHandler& tray_menu_handler() const { return on_menu_; }
    const TrayClickHandler& tray_click_handler() const { return on_click_; }
    void set_save_chooser(SaveChooser chooser) { save_chooser_ = std::move(chooser); }

private:
    std::vector<std::string> arguments_;
    std::unique_ptr<InstanceGuard> guard_;
    std::unique_ptr<GtkTray> tray_;
    std::unique_ptr<GtkMainWindow> window_;
    BridgeHost bridge_host_;
    CloseRequestHandler on_close_;
    NewWindowHandler on_new_window_;
    NavigationHandler on_navigation_;
    LoadFailureHandler on_load_failure_;
    SaveChooser save_chooser_ = system_save_chooser();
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

// Downloads of the window's pages: asked with the save chooser, written beside the chosen name and
// renamed when complete, failures shown.
void handle_downloads(WebKitWebContext* context, GtkMainWindow* window);

// The bridge's script and message channel on `content`.
void install_bridge(WebKitUserContentManager* content);

}  // namespace rizovor::platform

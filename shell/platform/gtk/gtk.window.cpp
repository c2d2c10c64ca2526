#include <filesystem>
#include <string>
#include <utility>

#include "bridge_protocol.hpp"
#include "bridge_script.hpp"
#include "gtk.platform.hpp"
#include "load_failure.hpp"
#include "private_files.hpp"
#include "server_cause.hpp"

namespace rizovor::platform {

namespace {

// <base>/Rizovor/<leaf>, readable by the user alone: the client keeps its bearer token in there.
std::string private_user_folder(const char* base, const char* leaf) {
    const std::filesystem::path app = std::filesystem::path(base) / "Rizovor";
    const std::filesystem::path folder = app / leaf;
    (void)create_private_folders(folder);  // WebKit makes it itself if this failed
    keep_private(app);
    keep_private(folder);
    return folder.string();
}

GObjectRef<WebKitWebContext> make_context() {
    // The web view's own storage stays in the program's folders, apart from other WebKit programs.
    const std::string data = private_user_folder(g_get_user_data_dir(), "webview");
    const std::string cache = private_user_folder(g_get_user_cache_dir(), "webview");
    auto data_manager = adopt_object(WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(
        WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(),
        nullptr)));
    auto context = adopt_object(webkit_web_context_new_with_website_data_manager(data_manager.get()));
    register_page_store(context.get());
    return context;
}

}  // namespace

GtkMainWindow::GtkMainWindow(const WindowDeclaration& declaration, BridgeHost host, CloseRequestHandler on_close,
                             NewWindowHandler on_new_window, NavigationHandler on_navigation,
                             LoadFailureHandler on_load_failure)
    : label_(declaration.label),
      context_(make_context()),
      content_(adopt_object(webkit_user_content_manager_new())),
      bridge_(std::move(host)),
      on_close_(std::move(on_close)),
      on_new_window_(std::move(on_new_window)),
      on_navigation_(std::move(on_navigation)),
      on_load_failure_(std::move(on_load_failure)) {
    install_bridge(content_.get());
    handle_downloads(context_.get(), this);
    g_signal_connect(content_.get(), ("script-message-with-reply-received::" + std::string(kBridgeHandlerName)).c_str(),
                     G_CALLBACK(on_bridge_message), this);

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(window_);
    gtk_window_set_title(window, declaration.title.c_str());
    gtk_window_set_default_size(window, declaration.width, declaration.height);
    GdkGeometry limits{};
    limits.min_width = declaration.min_width;
    limits.min_height = declaration.min_height;
    gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MIN_SIZE);
    gtk_window_set_resizable(window, TRUE);
    if (GdkPixbuf* icon = program_icon()) {
        gtk_window_set_icon(window, icon);
        g_object_unref(icon);
    }

    web_view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(),
                                             "user-content-manager", content_.get(), nullptr));
    // Drawn in software: composited through GL, the web process carries a GL stack and layer buffers
    // that these pages of forms and tables never need, about a fifth of the program's memory.
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(web_view_),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    // Dropped files stay ordinary DOM drag events: no native drop handler is attached anywhere.
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(web_view_));

    g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
    g_signal_connect(web_view_, "load-changed", G_CALLBACK(on_load_changed), this);
    g_signal_connect(web_view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
    g_signal_connect(web_view_, "create", G_CALLBACK(on_create), this);
    g_signal_connect(web_view_, "load-failed", G_CALLBACK(on_load_failed), this);
    g_signal_connect(web_view_, "load-failed-with-tls-errors", G_CALLBACK(on_load_failed_tls), this);
    g_signal_connect(web_view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);

    webkit_web_view_load_uri(web_view_, declaration.start_url.c_str());
    gtk_widget_show_all(window_);
}

GtkMainWindow::~GtkMainWindow() {
    stop_load_timer();
    if (!window_) return;
    g_signal_handlers_disconnect_by_data(content_.get(), this);
    g_signal_handlers_disconnect_by_data(window_, this);
    g_signal_handlers_disconnect_by_data(web_view_, this);
    gtk_widget_destroy(window_);
}

Status GtkMainWindow::alive() const {
    if (!window_) return fail("the window is gone");
    return Ok{};
}

Status GtkMainWindow::show() {
    if (auto status = alive(); !status) return status;
    gtk_widget_show(window_);
    return Ok{};
}

Status GtkMainWindow::hide() {
    if (auto status = alive(); !status) return status;
    gtk_widget_hide(window_);
    return Ok{};
}

Status GtkMainWindow::unminimize() {
    if (auto status = alive(); !status) return status;
    gtk_window_deiconify(GTK_WINDOW(window_));
    return Ok{};
}

Status GtkMainWindow::focus() {
    if (auto status = alive(); !status) return status;
    gtk_window_present_with_time(GTK_WINDOW(window_), GDK_CURRENT_TIME);
    return Ok{};
}

std::string GtkMainWindow::document_uri() const {
    const char* uri = web_view_ ? webkit_web_view_get_uri(web_view_) : nullptr;
    return uri ? uri : "";
}

Status GtkMainWindow::emit(std::string_view event, const nlohmann::json& payload) {
    if (auto status = alive(); !status) return status;
    const auto message = bridge_.event_message(document_uri(), event, payload);
    if (!message) return Ok{};  // nobody there listens
    const std::string script = bridge_event_script(*message);
    webkit_web_view_evaluate_javascript(web_view_, script.c_str(), static_cast<gssize>(script.size()),
                                        std::string(kBridgeWorld).c_str(), nullptr, nullptr, nullptr, nullptr);
    return Ok{};
}

bool GtkMainWindow::takes_event(std::string_view event) const {
    return alive() && bridge_.event_message(document_uri(), event, nullptr).has_value();
}

gboolean GtkMainWindow::on_delete(GtkWidget*, GdkEvent*, gpointer self) {
    auto* window = static_cast<GtkMainWindow*>(self);
    return window->on_close_ && window->on_close_(*window) ? TRUE : FALSE;
}

void GtkMainWindow::on_destroy(GtkWidget*, gpointer self) {
    auto* window = static_cast<GtkMainWindow*>(self);
    window->window_ = nullptr;
    window->web_view_ = nullptr;
}

void GtkMainWindow::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    auto* window = static_cast<GtkMainWindow*>(self);
    switch (event) {
        case WEBKIT_LOAD_STARTED:
            window->started_uri_ = window->loading_address();
            window->stop_load_timer();
            if (first_load_limited(window->shown_uri_, window->started_uri_)) window->start_load_timer();
            break;
        case WEBKIT_LOAD_COMMITTED:
            window->stop_load_timer();
            window->shown_uri_ = window->document_uri();
            window->bridge_.document_changed();
            break;
        case WEBKIT_LOAD_FINISHED:
            window->stop_load_timer();
            window->crashes_.finished(window->started_uri_);
            break;
        default:
            break;
    }
}

std::string GtkMainWindow::loading_address() {
    // A page's own navigation to another site starts with the view still naming the old page: then the
    // address let through the policy is the one being loaded.
    std::string requested = std::exchange(requested_uri_, {});
    std::string named = document_uri();
    return (named.empty() || named == shown_uri_) && !requested.empty() ? requested : named;
}

void GtkMainWindow::start_load_timer() {
    load_timer_ = g_timeout_add(
        static_cast<guint>(first_load_limit_.count()),
        [](gpointer self) {
            auto* window = static_cast<GtkMainWindow*>(self);
            window->load_timer_ = 0;
            const std::string address = window->started_uri_;
            if (window->show_failure(address, std::string(cause_text(ServerCause::TimedOut))) && window->web_view_) {
                webkit_web_view_stop_loading(window->web_view_);
            }
            return G_SOURCE_REMOVE;
        },
        this);
}

void GtkMainWindow::stop_load_timer() {
    if (load_timer_ != 0) g_source_remove(std::exchange(load_timer_, 0u));
}

void GtkMainWindow::on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                              gpointer self) {
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    auto* window = static_cast<GtkMainWindow*>(self);
    window->stop_load_timer();
    // The load in progress when it ended, else the page shown (both as they started).
    const std::string address = window->started_uri_;
    switch (window->crashes_.crashed(address)) {
        case CrashStep::Reload:
            webkit_web_view_reload(view);
            break;
        case CrashStep::ShowFailure:
            if (window->show_failure(address, std::string(kPageProcessStopped))) {
                window->crashes_.forget();
            } else {
                // The program's own pages have no failure view of their own: they start again from the connect page.
                webkit_web_view_load_uri(view, (std::string(kPageStoreBase) + "index.html").c_str());
            }
            break;
        case CrashStep::GiveUp:
            break;
    }
}

gboolean GtkMainWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                         gpointer self) {
    auto* window = static_cast<GtkMainWindow*>(self);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        return window->decide_response(WEBKIT_RESPONSE_POLICY_DECISION(decision)) ? TRUE : FALSE;
    }
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        if (!webkit_navigation_action_is_redirect(action)) window->requested_uri_ = uri ? uri : "";
        return FALSE;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) return FALSE;
    webkit_policy_decision_ignore(decision);
    if (uri && window->on_new_window_) window->on_new_window_(uri);
    return TRUE;
}

bool GtkMainWindow::decide_response(WebKitResponsePolicyDecision* decision) {
    // Decided on the response, the one place that knows the main frame and the address after redirects;
    // a frame inside a page is the page's own business.
    if (!on_navigation_ || !webkit_response_policy_decision_is_main_frame_main_resource(decision)) return false;
    const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(decision));
    const std::string address = uri ? uri : "";
    const TopLevelDecision verdict = on_navigation_(address);
    if (verdict == TopLevelDecision::Show) return false;
    webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
    if (verdict == TopLevelDecision::OpenInBrowser && on_new_window_) on_new_window_(address);
    // Sent away on its first load, the server would leave the loading screen up: say what happened.
    if (first_load_limited(shown_uri_, started_uri_)) show_failure(started_uri_, std::string(kSentAway));
    return true;
}

bool GtkMainWindow::show_failure(const std::string& address, const std::string& reason) {
    if (!on_load_failure_) return false;
    const auto page = on_load_failure_(address, reason);
    if (!page) return false;
    // Loaded once the failed load has finished unwinding, not from inside its signal.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) {
            auto* self_and_page = static_cast<std::pair<GtkMainWindow*, std::string>*>(data);
            if (self_and_page->first->web_view_) {
                webkit_web_view_load_uri(self_and_page->first->web_view_, self_and_page->second.c_str());
            }
            return G_SOURCE_REMOVE;
        },
        new std::pair<GtkMainWindow*, std::string>(this, *page),
        [](gpointer data) { delete static_cast<std::pair<GtkMainWindow*, std::string>*>(data); });
    return true;
}

gboolean GtkMainWindow::on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self) {
    // A load given up for another one, or turned into a download, is no failure.
    if (!error || g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE) ||
        g_error_matches(error, WEBKIT_PLUGIN_ERROR, WEBKIT_PLUGIN_ERROR_WILL_HANDLE_LOAD)) {
        return FALSE;
    }
    auto* window = static_cast<GtkMainWindow*>(self);
    window->stop_load_timer();
    const std::string address = failed_load_address(window->started_uri_, uri ? uri : "");
    return window->show_failure(address, error->message) ? TRUE : FALSE;
}

gboolean GtkMainWindow::on_load_failed_tls(WebKitWebView*, gchar* uri, GTlsCertificate* certificate,
                                           GTlsCertificateFlags errors, gpointer self) {
    CertificateProblems problems;
    problems.unknown_issuer = (errors & G_TLS_CERTIFICATE_UNKNOWN_CA) != 0;
    problems.wrong_host = (errors & G_TLS_CERTIFICATE_BAD_IDENTITY) != 0;
    problems.expired = (errors & G_TLS_CERTIFICATE_EXPIRED) != 0;
    if (problems.unknown_issuer && certificate) {
        gchar* subject = g_tls_certificate_get_subject_name(certificate);
        gchar* issuer = g_tls_certificate_get_issuer_name(certificate);
        problems.self_signed = subject && issuer && g_strcmp0(subject, issuer) == 0;
        g_free(subject);
        g_free(issuer);
    }
    const std::string reason(cause_text(certificate_cause(problems)));
    static_cast<GtkMainWindow*>(self)->stop_load_timer();
    return static_cast<GtkMainWindow*>(self)->show_failure(uri ? uri : "", reason) ? TRUE : FALSE;
}

GtkWidget* GtkMainWindow::on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer self) {
    auto* window = static_cast<GtkMainWindow*>(self);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (uri && window->on_new_window_) window->on_new_window_(uri);
    return nullptr;
}

gboolean GtkMainWindow::on_bridge_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                          gpointer self) {
    auto* window = static_cast<GtkMainWindow*>(self);
    std::string request;
    if (jsc_value_is_string(message)) {
        gchar* text = jsc_value_to_string(message);
        request = text;
        g_free(text);
    }
    // The reply may come later (a probe off the main thread); the reply object is kept until then.
    webkit_script_message_reply_ref(reply);
    JSCContext* context = JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)));
    window->bridge_.handle(window->document_uri(), request, [reply, context](std::string answer) {
        auto value = adopt_object(jsc_value_new_string(context, answer.c_str()));
        webkit_script_message_reply_return_value(reply, value.get());
        webkit_script_message_reply_unref(reply);
        g_object_unref(context);
    });
    return TRUE;
}

}  // namespace rizovor::platform

#include "testing/test_control.hpp"

#include <glib-unix.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <array>
#include <cstring>
#include <string>

#include "gtk/gtk.platform.hpp"

namespace rizovor::platform::testing {

namespace {

using nlohmann::json;

GtkPlatform* controlled = nullptr;
json save_requests = json::array();  // what the save chooser was offered, in order

void answer(int fd, const json& reply) {
    const std::string line = reply.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t sent = ::send(fd, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(sent));
    }
    ::close(fd);
}

std::string read_request(int fd) {
    std::string text;
    char buffer[4096];
    while (text.find('\n') == std::string::npos) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 2000) != 1) break;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

void on_eval_done(GObject* view, GAsyncResult* result, gpointer data) {
    const int fd = GPOINTER_TO_INT(data);
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
    if (!value) {
        answer(fd, {{"ok", false}, {"error", error ? error->message : "evaluation failed"}});
        g_clear_error(&error);
        return;
    }
    json reply{{"ok", true}, {"value", nullptr}};
    if (!jsc_value_is_undefined(value)) {
        gchar* text = jsc_value_to_json(value, 0);
        if (text) reply["value"] = json::parse(text, nullptr, false);
        g_free(text);
    }
    g_object_unref(value);
    answer(fd, reply);
}

// The responses a message box's buttons give; the install button's is 1.
constexpr std::array<gint, 3> kButtonResponses{GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL, 1};

json dialog_buttons(GtkDialog* dialog) {
    json labels = json::array();
    for (const gint response : kButtonResponses) {
        if (GtkWidget* button = gtk_dialog_get_widget_for_response(dialog, response); button && GTK_IS_BUTTON(button)) {
            labels.push_back(gtk_button_get_label(GTK_BUTTON(button)) ? gtk_button_get_label(GTK_BUTTON(button)) : "");
        }
    }
    return labels;
}

// Chooses the button labelled `label` in the first visible message box that has one.
bool press_dialog_button(const std::string& label) {
    GList* toplevels = gtk_window_list_toplevels();
    bool pressed = false;
    for (GList* item = toplevels; item && !pressed; item = item->next) {
        auto* widget = GTK_WIDGET(item->data);
        if (!GTK_IS_MESSAGE_DIALOG(widget) || !gtk_widget_get_visible(widget)) continue;
        for (const gint response : kButtonResponses) {
            GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(widget), response);
            const char* text = button && GTK_IS_BUTTON(button) ? gtk_button_get_label(GTK_BUTTON(button)) : nullptr;
            if (text && label == text) {
                gtk_dialog_response(GTK_DIALOG(widget), response);
                pressed = true;
                break;
            }
        }
    }
    g_list_free(toplevels);
    return pressed;
}

json dialogs() {
    json list = json::array();
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item; item = item->next) {
        auto* widget = GTK_WIDGET(item->data);
        if (!GTK_IS_MESSAGE_DIALOG(widget) || !gtk_widget_get_visible(widget)) continue;
        gchar* text = nullptr;
        g_object_get(widget, "text", &text, nullptr);
        GtkWindow* owner = gtk_window_get_transient_for(GTK_WINDOW(widget));
        const char* title = gtk_window_get_title(GTK_WINDOW(widget));
        list.push_back({{"title", title ? title : ""},
                        {"text", text ? text : ""},
                        {"modal", static_cast<bool>(gtk_window_get_modal(GTK_WINDOW(widget)))},
                        {"buttons", dialog_buttons(GTK_DIALOG(widget))},
                        {"owned_by_main", owner && controlled->main_window() &&
                                              owner == controlled->main_window()->gtk_window()}});
        g_free(text);
    }
    g_list_free(toplevels);
    return list;
}

void ignore_tls_errors(WebKitWebView* view) {
    auto* manager = webkit_web_context_get_website_data_manager(webkit_web_view_get_context(view));
    webkit_website_data_manager_set_tls_errors_policy(manager, WEBKIT_TLS_ERRORS_POLICY_IGNORE);
}

// Reads back what the X server holds for the window, so the file shows what a user would see.
// The view paints a while after the page changed, and shows a blank view until the new page's
// first paint: capture until the reads of about a second agree and are not one plain colour, for
// at most nine seconds. A blinking caret (a few dozen pixels) counts as agreeing.
struct Screenshot {
    int fd;
    std::string path;
    GdkPixbuf* last = nullptr;
    int attempts = 0;
    int agreeing = 0;
};

GdkPixbuf* capture() {
    GtkMainWindow* window = controlled->main_window();
    GdkWindow* shown = window ? gtk_widget_get_window(GTK_WIDGET(window->gtk_window())) : nullptr;
    if (!shown) return nullptr;
    return gdk_pixbuf_get_from_window(shown, 0, 0, gdk_window_get_width(shown), gdk_window_get_height(shown));
}

bool plain(GdkPixbuf* image) {
    const guint8* pixels = gdk_pixbuf_read_pixels(image);
    const int step = gdk_pixbuf_get_n_channels(image), stride = gdk_pixbuf_get_rowstride(image);
    for (int y = 0; y < gdk_pixbuf_get_height(image); ++y)
        for (int x = 0; x < gdk_pixbuf_get_width(image); ++x)
            if (std::memcmp(pixels + y * stride + x * step, pixels, static_cast<std::size_t>(step)) != 0) return false;
    return true;
}

bool nearly_same(GdkPixbuf* a, GdkPixbuf* b) {
    if (!a || !b || gdk_pixbuf_get_byte_length(a) != gdk_pixbuf_get_byte_length(b)) return false;
    const guint8* left = gdk_pixbuf_read_pixels(a);
    const guint8* right = gdk_pixbuf_read_pixels(b);
    const std::size_t step = static_cast<std::size_t>(gdk_pixbuf_get_n_channels(a));
    std::size_t differing = 0;
    for (std::size_t at = 0; at + step <= gdk_pixbuf_get_byte_length(a); at += step)
        if (std::memcmp(left + at, right + at, step) != 0 && ++differing > 500) return false;
    return true;
}

gboolean on_screenshot_tick(gpointer data) {
    auto* job = static_cast<Screenshot*>(data);
    GdkPixbuf* now = capture();
    job->agreeing = now && !plain(now) && nearly_same(job->last, now) ? job->agreeing + 1 : 0;
    const bool settled = job->agreeing >= 6;
    if (job->last) g_object_unref(job->last);
    job->last = now;
    if (now && !settled && ++job->attempts < 60) return G_SOURCE_CONTINUE;

    json reply{{"ok", false}, {"error", "the window cannot be read"}};
    if (now) {
        GError* error = nullptr;
        reply = gdk_pixbuf_save(now, job->path.c_str(), "png", &error, nullptr)
                    ? json{{"ok", true}, {"settled", settled}}
                    : json{{"ok", false}, {"error", error ? error->message : "not saved"}};
        g_clear_error(&error);
        g_object_unref(now);
    }
    answer(job->fd, reply);
    delete job;
    return G_SOURCE_REMOVE;
}

TrayClick click_for(const std::string& button) {
    if (button == "double") return TrayClick::Double;
    if (button == "right") return TrayClick::Right;
    return TrayClick::Left;
}

void handle(int fd, const json& request) {
    const std::string op = request.value("op", "");
    GtkMainWindow* window = controlled->main_window();
    WebKitWebView* view = window ? window->web_view() : nullptr;
    if (op == "menu") {
        answer(fd, {{"ok", true}});  // first: the entry may end the process
        if (controlled->tray_menu_handler()) controlled->tray_menu_handler()(request.value("id", ""));
    } else if (op == "click") {
        if (controlled->tray_click_handler()) controlled->tray_click_handler()(click_for(request.value("button", "")));
        answer(fd, {{"ok", true}});
    } else if (op == "eval" && view) {
        const std::string script = request.value("script", "");
        webkit_web_view_call_async_javascript_function(view, script.c_str(), static_cast<gssize>(script.size()),
                                                       nullptr, nullptr, nullptr, nullptr, on_eval_done,
                                                       GINT_TO_POINTER(fd));
    } else if (op == "drawing" && view) {
        const auto policy = webkit_settings_get_hardware_acceleration_policy(webkit_web_view_get_settings(view));
        GEnumClass* names = G_ENUM_CLASS(g_type_class_ref(WEBKIT_TYPE_HARDWARE_ACCELERATION_POLICY));
        const GEnumValue* name = g_enum_get_value(names, policy);
        answer(fd, {{"ok", true}, {"value", {{"hardware_acceleration", name ? name->value_nick : ""}}}});
        g_type_class_unref(names);
    } else if (op == "uri" && view) {
        const char* uri = webkit_web_view_get_uri(view);
        answer(fd, {{"ok", true}, {"value", uri ? uri : ""}});
    } else if (op == "pid") {
        answer(fd, {{"ok", true}, {"value", static_cast<int>(::getpid())}});
    } else if (op == "dialogs") {
        answer(fd, {{"ok", true}, {"value", dialogs()}});
    } else if (op == "press") {
        answer(fd, {{"ok", press_dialog_button(request.value("button", ""))}});
    } else if (op == "save-chooser") {
        // Answers every later save chooser with this path (and replace flag), or cancels with null.
        const json given = request.value("answer", json(nullptr));
        std::optional<SaveAnswer> fixed;
        if (given.is_object()) fixed = SaveAnswer{given.value("path", ""), given.value("replace", false)};
        controlled->set_save_chooser([fixed](GtkWindow*, const SaveRequest& asked, auto done) {
            save_requests.push_back({{"folder", asked.folder}, {"name", asked.name}});
            done(fixed);
        });
        answer(fd, {{"ok", true}});
    } else if (op == "save-requests") {
        answer(fd, {{"ok", true}, {"value", save_requests}});
    } else if (op == "ignore-tls-errors" && view) {
        ignore_tls_errors(view);
        answer(fd, {{"ok", true}});
    } else if (op == "screenshot" && window && !request.value("path", "").empty()) {
        g_timeout_add(150, on_screenshot_tick, new Screenshot{fd, request.value("path", "")});
    } else {
        answer(fd, {{"ok", false}, {"error", "unknown or unusable op " + op}});
    }
}

gboolean on_connection(gint listen_fd, GIOCondition, gpointer) {
    const int fd = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return G_SOURCE_CONTINUE;
    const json request = json::parse(read_request(fd), nullptr, false);
    if (!request.is_object()) {
        answer(fd, {{"ok", false}, {"error", "not a JSON object"}});
    } else {
        handle(fd, request);
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

std::optional<std::string> test_update_endpoint() {
    const char* endpoint = g_getenv("RIZOVOR_TEST_UPDATE_ENDPOINT");
    if (!endpoint || !*endpoint) return std::nullopt;
    return std::string(endpoint);
}

std::optional<std::filesystem::path> test_ca_file() {
    const char* path = g_getenv("RIZOVOR_TEST_CA_FILE");
    if (!path || !*path) return std::nullopt;
    return std::filesystem::path(path);
}

void start_test_control(Platform& platform) {
    const char* path = g_getenv("RIZOVOR_TEST_CONTROL");
    controlled = dynamic_cast<GtkPlatform*>(&platform);
    if (!controlled) return;
    if (test_ca_file() && controlled->main_window()) ignore_tls_errors(controlled->main_window()->web_view());
    if (const char* limit = g_getenv("RIZOVOR_TEST_FIRST_LOAD_LIMIT_MS"); limit && controlled->main_window()) {
        controlled->main_window()->set_first_load_limit(std::chrono::milliseconds(std::atol(limit)));
    }
    if (!path || !*path) return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path) return;
    std::strcpy(address.sun_path, path);
    ::unlink(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        g_printerr("test control: cannot listen on %s\n", path);
        return;
    }
    g_unix_fd_add(fd, G_IO_IN, on_connection, nullptr);
}

}  // namespace rizovor::platform::testing

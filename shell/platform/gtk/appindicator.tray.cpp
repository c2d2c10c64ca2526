#include <libayatana-appindicator/app-indicator.h>

#include <string>

#include "gtk.platform.hpp"
#include "gtk.tray.hpp"

namespace rizovor::platform {

namespace {

constexpr const char* kItemId = "rizovor-menu-id";

void on_item_activated(GtkMenuItem* item, gpointer self) {
    const auto* id = static_cast<const std::string*>(g_object_get_data(G_OBJECT(item), kItemId));
    auto* tray = static_cast<GtkTray*>(self);
    if (id && tray->on_menu) tray->on_menu(*id);
}

void delete_id(gpointer id) { delete static_cast<std::string*>(id); }

}  // namespace

// Tray hosts of this kind report no clicks on the icon: they open the menu themselves, and
// "Show Dashboard" brings the window back. `on_click` is kept for hosts that do report them.
GtkTray::GtkTray(const TrayDeclaration& declaration, TrayMenuHandler menu_handler, TrayClickHandler click_handler)
    : on_menu(std::move(menu_handler)), on_click(std::move(click_handler)) {
    const auto icon = program_icon_file();
    indicator_ = adopt_object(app_indicator_new("rizovor-desktop", icon ? icon->second.c_str() : "application-x-executable",
                                                APP_INDICATOR_CATEGORY_APPLICATION_STATUS));
    if (icon) app_indicator_set_icon_theme_path(indicator_.get(), icon->first.c_str());
    app_indicator_set_title(indicator_.get(), declaration.tooltip.c_str());

    menu_ = adopt_object(gtk_menu_new());
    for (const auto& entry : declaration.menu) {
        GtkWidget* item = nullptr;
        if (entry.id.empty()) {
            item = gtk_separator_menu_item_new();
        } else {
            item = gtk_menu_item_new_with_label(std::string(entry.label).c_str());
            g_object_set_data_full(G_OBJECT(item), kItemId, new std::string(entry.id), delete_id);
            g_signal_connect(item, "activate", G_CALLBACK(on_item_activated), this);
        }
        gtk_menu_shell_append(GTK_MENU_SHELL(menu_.get()), item);
    }
    gtk_widget_show_all(GTK_WIDGET(menu_.get()));
    app_indicator_set_menu(indicator_.get(), GTK_MENU(menu_.get()));
    app_indicator_set_status(indicator_.get(), APP_INDICATOR_STATUS_ACTIVE);
}

GtkTray::~GtkTray() { remove(); }

void GtkTray::remove() {
    if (!indicator_) return;
    app_indicator_set_status(indicator_.get(), APP_INDICATOR_STATUS_PASSIVE);
    indicator_.reset();
    if (menu_) {
        gtk_widget_destroy(GTK_WIDGET(menu_.get()));
        menu_.reset();
    }
}

}  // namespace rizovor::platform

#pragma once

#include <libayatana-appindicator/app-indicator.h>

#include "gtk.platform.hpp"

namespace rizovor::platform {

// The tray icon and its menu, present until removed.
class GtkTray {
public:
    GtkTray(const TrayDeclaration& declaration, TrayMenuHandler on_menu, TrayClickHandler on_click);
    ~GtkTray();
    void remove();

    const TrayMenuHandler on_menu;
    const TrayClickHandler on_click;

private:
    GObjectRef<AppIndicator> indicator_;
    GObjectRef<GtkWidget> menu_;
};

}  // namespace rizovor::platform

#include <cstddef>
#include <string>

#include "gtk.platform.hpp"

namespace rizovor::platform {

extern const unsigned char kProgramIconPng[];
extern const std::size_t kProgramIconPngSize;

GdkPixbuf* program_icon() {
    auto loader = adopt_object(gdk_pixbuf_loader_new_with_type("png", nullptr));
    if (!loader) return nullptr;
    if (!gdk_pixbuf_loader_write(loader.get(), kProgramIconPng, kProgramIconPngSize, nullptr) ||
        !gdk_pixbuf_loader_close(loader.get(), nullptr))
        return nullptr;
    GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader.get());
    return icon ? GDK_PIXBUF(g_object_ref(icon)) : nullptr;
}

std::optional<std::pair<std::string, std::string>> program_icon_file() {
    gchar* folder = g_build_filename(g_get_user_cache_dir(), "Rizovor", "icons", nullptr);
    gchar* file = g_build_filename(folder, "rizovor-desktop.png", nullptr);
    const bool written = g_mkdir_with_parents(folder, 0700) == 0 &&
                         g_file_set_contents(file, reinterpret_cast<const gchar*>(kProgramIconPng),
                                             static_cast<gssize>(kProgramIconPngSize), nullptr);
    std::optional<std::pair<std::string, std::string>> result;
    if (written) result.emplace(folder, "rizovor-desktop");
    g_free(file);
    g_free(folder);
    return result;
}

}  // namespace rizovor::platform

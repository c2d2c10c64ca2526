#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

struct _XDisplay;

namespace rizovor::desktop {

struct WindowInfo {
    unsigned long id = 0;
    std::string title;
    int width = 0;
    int height = 0;
    bool viewable = false;
    int min_width = 0;   // from the size hints the window gives a window manager
    int min_height = 0;
    bool has_32px_icon = false;
};

// The X server the tests run on ($DISPLAY). No window manager is needed.
class X11Display {
public:
    X11Display();
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    // The largest top-level window of `pid` titled `title`, mapped or not.
    std::optional<WindowInfo> find_window(pid_t pid, const std::string& title);
    std::optional<WindowInfo> window(unsigned long id);

    // What a window manager sends for the title-bar close button or Alt+F4.
    void request_close(unsigned long id);
    void resize(unsigned long id, int width, int height);

    // Real key input through the X server's test extension, as from a keyboard. Keys go to the
    // window holding the input focus; focus() hands it to `id` (there is no window manager).
    void focus(unsigned long id);
    void type(const std::string& text);      // printable ASCII
    void press_key(const std::string& name);  // a key symbol name: "Return", "Tab"

private:
    ::_XDisplay* display_ = nullptr;
};

}  // namespace rizovor::desktop

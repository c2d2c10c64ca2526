#include "desktop/support/x11_display.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace rizovor::desktop {

namespace {

std::optional<long> cardinal(Display* display, Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    std::optional<long> value;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && count == 1 && format == 32)
        value = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return value;
}

// _NET_WM_ICON holds width, height, then pixels, for each size the window offers.
bool has_icon_of_size(Display* display, Window window, long size) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
    bool found = false;
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        const long* values = reinterpret_cast<long*>(data);
        for (unsigned long at = 0; at + 2 <= count;) {
            const long width = values[at], height = values[at + 1];
            if (width == size && height == size) found = true;
            if (width <= 0 || height <= 0) break;
            at += 2 + static_cast<unsigned long>(width * height);
        }
    }
    if (data) XFree(data);
    return found;
}

// Windows of a process that just ended vanish between two requests; Xlib's default handler would
// end the whole test run for that. A failed request simply reads as "no such window".
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

void key(Display* display, KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(display, symbol);
    if (code == 0) throw std::runtime_error("no key for symbol " + std::to_string(symbol));
    // Upper-case letters and ":" sit on the shifted level of their key.
    const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol;
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    if (shifted) XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XSync(display, False);
}

}  // namespace

// A virtual server that resets after its last client left refuses connections for a moment.
X11Display::X11Display() {
    for (int attempt = 0; attempt < 40 && !display_; ++attempt) {
        display_ = XOpenDisplay(nullptr);
        if (!display_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!display_) throw std::runtime_error("no X display; run under xvfb-run");
    XSetErrorHandler(ignore_x_errors);
}

X11Display::~X11Display() { XCloseDisplay(display_); }

std::optional<WindowInfo> X11Display::window(unsigned long id) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, id, &attributes)) return std::nullopt;
    WindowInfo info;
    info.id = id;
    info.width = attributes.width;
    info.height = attributes.height;
    info.viewable = attributes.map_state == IsViewable;
    char* name = nullptr;
    if (XFetchName(display_, id, &name) && name) {
        info.title = name;
        XFree(name);
    }
    XSizeHints hints{};
    long supplied = 0;
    if (XGetWMNormalHints(display_, id, &hints, &supplied) && (hints.flags & PMinSize)) {
        info.min_width = hints.min_width;
        info.min_height = hints.min_height;
    }
    info.has_32px_icon = has_icon_of_size(display_, id, 32);
    return info;
}

std::optional<WindowInfo> X11Display::find_window(pid_t pid, const std::string& title) {
    XSync(display_, False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::optional<WindowInfo> best;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return best;
    for (unsigned int i = 0; i < count; ++i) {
        if (cardinal(display_, children[i], "_NET_WM_PID") != pid) continue;
        auto info = window(children[i]);
        if (!info || info->title != title) continue;
        if (!best || info->width * info->height > best->width * best->height) best = info;
    }
    if (children) XFree(children);
    return best;
}

void X11Display::request_close(unsigned long id) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, id, False, NoEventMask, &event);
    XFlush(display_);
}

void X11Display::resize(unsigned long id, int width, int height) {
    XResizeWindow(display_, id, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFlush(display_);
}

void X11Display::focus(unsigned long id) {
    XRaiseWindow(display_, id);
    XSetInputFocus(display_, id, RevertToParent, CurrentTime);
    XSync(display_, False);
}

void X11Display::type(const std::string& text) {
    // Printable ASCII key symbols have the character's own code.
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e) throw std::runtime_error("type(): printable ASCII only");
        key(display_, static_cast<KeySym>(c));
    }
}

void X11Display::press_key(const std::string& name) {
    const KeySym symbol = XStringToKeysym(name.c_str());
    if (symbol == NoSymbol) throw std::runtime_error("unknown key " + name);
    key(display_, symbol);
}

}  // namespace rizovor::desktop

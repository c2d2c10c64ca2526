#pragma once

#include <glib-object.h>

#include <utility>

namespace rizovor::platform {

// Owns one reference; `Unref` drops it.
template <typename T, void (*Unref)(T*)>
class Ref {
public:
    Ref() = default;
    // Takes over a reference the caller already owns.
    static Ref adopt(T* pointer) { return Ref(pointer); }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            reset();
            pointer_ = std::exchange(other.pointer_, nullptr);
        }
        return *this;
    }
    ~Ref() { reset(); }

    void reset() {
        if (pointer_) Unref(std::exchange(pointer_, nullptr));
    }
    T* get() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    explicit Ref(T* pointer) : pointer_(pointer) {}
    T* pointer_ = nullptr;
};

template <typename T>
void unref_object(T* object) {
    g_object_unref(object);
}

template <typename T>
using GObjectRef = Ref<T, unref_object<T>>;

// Takes over a new GObject reference; sinks a floating one so the wrapper really owns it.
template <typename T>
GObjectRef<T> adopt_object(T* object) {
    if (object && g_object_is_floating(object)) g_object_ref_sink(object);
    return GObjectRef<T>::adopt(object);
}

}  // namespace rizovor::platform

// What a class or a part of the window manager keeps for one window, kept
// on the window itself: one slot per state type.
//
// A control declares its own state type (struct ButtonState { ... }) and
// reaches it through the window: windowState<ButtonState>(hwnd). The state
// goes with the window, whatever its procedure did with WM_NCDESTROY, so a
// reused handle never finds it; nothing outside the control's own file
// needs to know the type.
#pragma once

#include "platform/os/private.h"

#include <utility>
#include <vector>

namespace user {

class WindowStates {
public:
    WindowStates() = default;
    ~WindowStates() { clear(); }
    WindowStates(const WindowStates&) = delete;
    WindowStates& operator=(const WindowStates&) = delete;

    // The window's T, or nullptr when it has none.
    template <class T> T* find() const {
        for (const Slot& slot : slots_)
            if (slot.key == keyOf<T>())
                return static_cast<T*>(slot.state);
        return nullptr;
    }

    // A fresh T, replacing the one the window had.
    template <class T> T& make() {
        T* fresh = new T();
        for (Slot& slot : slots_)
            if (slot.key == keyOf<T>()) {
                void* old = std::exchange(slot.state, fresh);
                slot.destroy(old);
                return *fresh;
            }
        slots_.push_back(Slot{keyOf<T>(), fresh, &destroy<T>});
        return *fresh;
    }

    // The window's T, made on first use.
    template <class T> T& get() {
        if (T* found = find<T>())
            return *found;
        return make<T>();
    }

    template <class T> void drop() {
        for (auto it = slots_.begin(); it != slots_.end(); ++it)
            if (it->key == keyOf<T>()) {
                Slot slot = *it;
                slots_.erase(it);
                slot.destroy(slot.state);
                return;
            }
    }

    // Every state, the newest first.
    void clear() {
        while (!slots_.empty()) {
            Slot slot = slots_.back();
            slots_.pop_back();
            slot.destroy(slot.state);
        }
    }

private:
    struct Slot {
        const void* key;
        void* state;
        void (*destroy)(void*);
    };

    // One address per state type, the same in every file.
    template <class T> static const void* keyOf() {
        static const char key = 0;
        return &key;
    }
    template <class T> static void destroy(void* state) { delete static_cast<T*>(state); }

    std::vector<Slot> slots_;
};

} // namespace user

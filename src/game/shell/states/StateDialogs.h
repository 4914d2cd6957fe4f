#pragma once

#include <string_view>

namespace skyrowan {

/// What a switch of screens asks of the dialogs above the shell: the loading locker while the next screen loads, and
/// the closing of a dialog that belongs to the screen that goes. The dialog manager fills these in as the program
/// loads; while one is empty, its call does nothing.
class StateDialogs {
public:
    /// The locker, with the current screen as its background when there is one.
    static inline void (*showLoadingLocker)(bool overCurrentScreen) = nullptr;
    static inline void (*hideLoadingLocker)() = nullptr;
    static inline void (*hideDialog)(std::string_view name) = nullptr;

    StateDialogs() = delete;

    static void lock(bool overCurrentScreen) {
        if (showLoadingLocker) {
            showLoadingLocker(overCurrentScreen);
        }
    }
    static void unlock() {
        if (hideLoadingLocker) {
            hideLoadingLocker();
        }
    }
    static void hide(std::string_view name) {
        if (hideDialog) {
            hideDialog(name);
        }
    }
};

} // namespace skyrowan

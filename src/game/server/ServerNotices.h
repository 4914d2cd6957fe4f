#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

/// What the requests show the player while they run and when they fail: an alert and the two loading lockers. The
/// dialogs that show them stand above the server, and the dialog manager fills these in as the program loads; while
/// one is empty, its call does nothing.
class ServerNotices {
public:
    /// An alert with the text, and what its closing calls.
    static inline void (*alert)(const std::string& text, Callback<> onClose) = nullptr;
    static inline void (*showLoadingLocker)() = nullptr;
    static inline void (*hideLoadingLocker)() = nullptr;
    /// The locker that covers a payment's wait.
    static inline void (*showPaymentLocker)() = nullptr;
    static inline void (*hidePaymentLocker)() = nullptr;

    ServerNotices() = delete;

    static void showAlert(const std::string& text, Callback<> onClose = {}) {
        if (alert) {
            alert(text, std::move(onClose));
        }
    }
    static void lock() { call(showLoadingLocker); }
    static void unlock() { call(hideLoadingLocker); }
    static void lockPayment() { call(showPaymentLocker); }
    static void unlockPayment() { call(hidePaymentLocker); }

private:
    static void call(void (*hook)()) {
        if (hook) {
            hook();
        }
    }
};

} // namespace skyrowan

#pragma once

#include "engine/display/Sprite.h"

#include <string_view>

namespace skyrowan {

class LoadingLockerBasic;

/// The topmost layer, with the two lockers that cover the screen while the game waits. Shows are not counted, and
/// hiding either locker clears the one flag.
class LoadingLockerWrapper : public Sprite {
public:
    static constexpr auto CUSTOM_LOCKER_CONFIG = "LoadingLockerCustom";

    /// These do nothing until the configuration is loaded.
    void showLoadingLocker(bool isSplash = false, DisplayObjectContainer* background = nullptr,
                           bool useMoblieRoot = false);
    void showLoadingLockerPayment(bool isSplash = false, DisplayObjectContainer* background = nullptr,
                                  bool useMoblieRoot = false);
    void hideLoadingLocker();
    void hideLoadingLockerPayment();
    void updateOrientation();
    bool isLocked() const { return _isLocked; }

private:
    using Getter = LoadingLockerBasic* (LoadingLockerWrapper::*)();

    LoadingLockerBasic* plainLocker();
    LoadingLockerBasic* paymentLocker();
    void show(LoadingLockerBasic* locker, bool isSplash, DisplayObjectContainer* background);
    void hide(Getter getLocker, std::string_view operation);

    Ref<LoadingLockerBasic> _loadingLocker;
    Ref<LoadingLockerBasic> _loadingLockerPayment;
    bool _isLocked = false;
};

} // namespace skyrowan

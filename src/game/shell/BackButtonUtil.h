#pragma once

#include "engine/core/Callback.h"
#include "engine/display/Display.h"
#include "engine/display/Stage.h"
#include "engine/display/input/KeyboardEvent.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>
#include <vector>

namespace skyrowan {

// TODO(shell): `setup` and `isReady`, and keeping the key from other listeners.
/// The device's back key, which calls the callback that was added last.
class BackButtonUtil {
public:
    static void addCallback(Callback<> function) {
        if (std::ranges::find(_stack, function) == _stack.end()) {
            _stack.push_back(std::move(function));
        }
        if (Display* display = DisplayManager::displayFramework()) {
            display->stage()->addEventListener(KeyboardEvent::KEY_DOWN, callback(&onKeyDown));
        }
    }

    static void removeCallback(const Callback<>& function) { std::erase(_stack, function); }

private:
    static void onKeyDown(int keyCode) {
        if (keyCode == Keyboard::BACK && !_stack.empty()) {
            _stack.back()();
        }
    }

    static inline std::vector<Callback<>> _stack;
};

} // namespace skyrowan

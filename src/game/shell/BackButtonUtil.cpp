/*
 * Keeps a stack of back key handlers in the game's context and runs only the topmost one at each
 * press. `setup` makes the stack and the key listener on Android alone; elsewhere the stack stays
 * absent, so `isReady` is false and adding or removing a handler does nothing.
 */
#include "game/shell/BackButtonUtil.h"

#include "engine/display/Display.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/host/Host.h"
#include "game/session/Context.h"
#include "game/shell/AppLifecycleUtil.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The back key's handlers of the game in play, the latest last; none before the key is listened to.
struct BackButtons {
    std::optional<std::vector<Callback<>>> stack;
};

BackButtons& backButtons() {
    return context().one<BackButtons>();
}

void onKeyDown(KeyboardEvent& event) {
    if (event.keyCode() != Keyboard::BACK) {
        return;
    }
    // The press is swallowed before the stack is looked at, so the default action is prevented
    // even when no handler is there.
    event.preventDefault();
    event.stopImmediatePropagation();
    if (!backButtons().stack->empty()) {
        backButtons().stack->back()();
    }
}

} // namespace

void BackButtonUtil::setup() {
    if (AppLifecycleUtil::isAndroid()) {
        backButtons().stack.emplace();
        context().host().display().stage()->addEventListener(KeyboardEvent::KEY_DOWN, callback(&onKeyDown));
    }
}

bool BackButtonUtil::isReady() {
    return backButtons().stack.has_value();
}

void BackButtonUtil::addCallback(Callback<> handler) {
    // Refusing an empty callback here lets `onKeyDown` call the last entry untested.
    if (backButtons().stack && handler && std::ranges::count(*backButtons().stack, handler) == 0) {
        backButtons().stack->push_back(std::move(handler));
    }
}

void BackButtonUtil::removeCallback(const Callback<>& handler) {
    if (backButtons().stack) {
        std::erase(*backButtons().stack, handler);
    }
}

} // namespace skyrowan

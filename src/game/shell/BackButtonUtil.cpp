#include "game/shell/BackButtonUtil.h"

#include "engine/display/Display.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/host/Host.h"
#include "game/shell/AppLifecycleUtil.h"

#include <algorithm>

namespace skyrowan {
namespace {

std::optional<std::vector<Callback<>>> stack;

void onKeyDown(KeyboardEvent& event) {
    if (event.keyCode() != Keyboard::BACK) {
        return;
    }
    event.preventDefault();
    event.stopImmediatePropagation();
    if (!stack->empty()) {
        stack->back()();
    }
}

} // namespace

void BackButtonUtil::setup() {
    if (AppLifecycleUtil::isAndroid()) {
        stack.emplace();
        Host::instance().display().stage()->addEventListener(KeyboardEvent::KEY_DOWN, callback(&onKeyDown));
    }
}

bool BackButtonUtil::isReady() {
    return stack.has_value();
}

void BackButtonUtil::addCallback(Callback<> handler) {
    if (stack && handler && std::ranges::count(*stack, handler) == 0) {
        stack->push_back(std::move(handler));
    }
}

void BackButtonUtil::removeCallback(const Callback<>& handler) {
    if (stack) {
        std::erase(*stack, handler);
    }
}

} // namespace skyrowan

#include "game/session/Context.h"

namespace skyrowan {
namespace {

/// The one context in use: the only holder of the game's services, so that nothing else in the game keeps one.
std::shared_ptr<Context>& inUse() {
    static std::shared_ptr<Context> context = std::make_shared<Context>();
    return context;
}

} // namespace

Context::~Context() {
    while (!_held.empty()) {
        _held.pop_back();
    }
}

EventDispatcher& Context::bus() {
    if (!_bus) {
        _bus = make<EventDispatcher>();
    }
    return *_bus;
}

Context::Use::Use(std::shared_ptr<Context> context) : _before(std::exchange(inUse(), std::move(context))) {}

Context::Use::~Use() {
    inUse() = std::move(_before);
}

Context& context() {
    return *inUse();
}

} // namespace skyrowan

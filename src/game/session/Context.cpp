#include "game/session/Context.h"

#include "engine/host/Host.h"
#include "foundation/config/Config.h"

#include <optional>

namespace skyrowan {
namespace {

/// The one context in use: the only holder of the game's services, so that nothing else in the game keeps one.
std::shared_ptr<Context>& inUse() {
    static std::shared_ptr<Context> context = std::make_shared<Context>();
    return context;
}

} // namespace

Context::Context() = default;

Context::~Context() {
    // The loop frees what was let go last first: letting the services go before the parts, each in the order they
    // were made, frees the parts before the services, each kind the last made first.
    for (const KindKey kind : _servicesMade) {
        _services.erase(kind);
    }
    for (const KindKey kind : _partsMade) {
        _ones.erase(kind);
    }
}

EventDispatcher& Context::bus() {
    if (!_bus) {
        _bus = make<EventDispatcher>();
    }
    return *_bus;
}

Host& Context::host() {
    Host* launchedOn = _host.get();
    return launchedOn ? *launchedOn : Host::instance();
}

void Context::setHost(Host& host) {
    _host = &host;
}

/// They go in the order opposite to their making: the host, the configuration, the context.
struct Context::Use::Holders {
    explicit Holders(std::shared_ptr<Context> context)
        : context(inUse(), std::move(context)), config(&configOf(*inUse())) {
        if (Host* launchedOn = inUse()->_host.get()) {
            host.emplace(*launchedOn);
        }
    }

    static ConfigHome& configOf(Context& context) {
        if (!context._config) {
            context._config = std::make_unique<ConfigHome>();
        }
        return *context._config;
    }

    InUse<std::shared_ptr<Context>> context;
    Config::Use config;
    std::optional<Host::Use> host;
};

Context::Use::Use(std::shared_ptr<Context> context) : _holders(std::make_unique<Holders>(std::move(context))) {}

Context::Use::~Use() = default;

Context& context() {
    return *inUse();
}

} // namespace skyrowan

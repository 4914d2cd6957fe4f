#include "game/session/Context.h"

#include "engine/host/Host.h"
#include "foundation/config/Config.h"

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
    for (const std::type_index& kind : _servicesMade) {
        _services.erase(kind);
    }
    for (const PartKind kind : _partsMade) {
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

struct Context::Use::HostInUse {
    explicit HostInUse(Host& host) : use(host) {}
    Host::Use use;
};

Context::Use::Use(std::shared_ptr<Context> context) : _before(std::exchange(inUse(), std::move(context))) {
    std::unique_ptr<ConfigHome>& config = inUse()->_config;
    if (!config) {
        config = std::make_unique<ConfigHome>();
    }
    _configBefore = Config::use(config.get());
    if (Host* host = inUse()->_host.get()) {
        _host = std::make_unique<HostInUse>(*host);
    }
}

Context::Use::~Use() {
    _host.reset();
    Config::use(_configBefore);
    inUse() = std::move(_before);
}

Context& context() {
    return *inUse();
}

} // namespace skyrowan

#include "foundation/Log.h"

#include "engine/host/Host.h"

#include <algorithm>
#include <vector>

namespace skyrowan {
namespace {

/// A longer line reaches the trace in pieces of this length.
constexpr std::size_t LONGEST_TRACE_LINE = 4000;

/// The observers in the order they were made. The game has one thread, which alone logs.
std::vector<Log::Observer*>& observers() {
    static std::vector<Log::Observer*> listening;
    return listening;
}

int traceMarkOf(std::string_view level) {
    if (level == Log::INFO) {
        return 4;
    }
    return level == Log::WARNING || level == Log::ERROR || level == Log::FATAL ? 3 : 2;
}

void trace(std::string_view message, std::string_view level, std::string_view channel) {
    std::string head = fmt::format("{}:[{}]", traceMarkOf(level), level);
    if (!channel.empty()) {
        head += fmt::format("[{}]", channel);
    }
    if (message.size() <= LONGEST_TRACE_LINE) {
        Host::trace(fmt::format("{} {}", head, message));
        return;
    }
    Host::trace(head);
    for (std::size_t start = 0; start < message.size(); start += LONGEST_TRACE_LINE) {
        Host::trace(message.substr(start, LONGEST_TRACE_LINE));
    }
}

} // namespace

Log::Observer::Observer(Listener listener) : _listener(std::move(listener)) {
    observers().push_back(this);
}

Log::Observer::~Observer() {
    std::erase(observers(), this);
}

std::string Log::join(std::initializer_list<Value> arguments) {
    return fmt::format("{}", fmt::join(arguments, " "));
}

void Log::put(std::string_view message, std::string_view level, std::string_view channel) {
    trace(message, level, channel);
    // An observer may end another, or itself, as it hears the message.
    const std::vector<Observer*> hearing = observers();
    for (Observer* observer : hearing) {
        if (std::ranges::find(observers(), observer) != observers().end()) {
            observer->_listener(message, level, channel);
        }
    }
}

void Log::write(std::string_view level, std::string_view channel, std::initializer_list<Value> arguments,
                std::string_view prefix) {
    put(std::string(prefix) + join(arguments), level, channel);
}

} // namespace skyrowan

#include "game/console/ConsoleWrapper.h"

#include "engine/host/Host.h"

namespace skyrowan {
namespace {

constexpr std::size_t LONGEST_TRACE_LINE = 4000;

int traceMarkOf(std::string_view level) {
    if (level == Log::INFO) {
        return 4;
    }
    return level == Log::WARNING || level == Log::ERROR || level == Log::FATAL ? 3 : 2;
}

} // namespace

void ConsoleWrapper::log(std::string_view value, std::string_view logType, std::string_view channel) {
    std::string head = fmt::format("{}:[{}]", traceMarkOf(logType), logType);
    if (!channel.empty()) {
        head += fmt::format("[{}]", channel);
    }
    if (value.size() <= LONGEST_TRACE_LINE) {
        Host::trace(fmt::format("{} {}", head, value));
        return;
    }
    Host::trace(head);
    for (std::size_t start = 0; start < value.size(); start += LONGEST_TRACE_LINE) {
        Host::trace(value.substr(start, LONGEST_TRACE_LINE));
    }
}

} // namespace skyrowan

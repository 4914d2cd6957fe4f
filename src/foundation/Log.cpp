#include "foundation/Log.h"

namespace skyrowan {
namespace {

Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

} // namespace

std::string Log::join(std::initializer_list<Value> arguments) {
    return fmt::format("{}", fmt::join(arguments, " "));
}

void Log::setSink(Sink sink) {
    currentSink() = std::move(sink);
}

void Log::write(std::string_view level, std::string_view channel, std::initializer_list<Value> arguments,
                std::string_view prefix) {
    if (const Sink& sink = currentSink()) {
        sink(std::string(prefix) + join(arguments), level, channel);
    }
}

} // namespace skyrowan

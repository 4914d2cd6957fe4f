#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

/// Posts remarketing events.
// TODO(ads): everything.
class RMModule {
public:
    static void callAPI(const std::string& /*eventName*/) {}
    static void init() {}
    static void sendEvent(const std::string&) {}
    static void setS(const Value&) {}
    static void setT(const Value&) {}
    static void setTransferObject(const Value&) {}
    static Value getParams() { return Value::map(); }
    static void analyze(const Value& reply, Callback<Value> onDone) { onDone(reply); }
    static bool showLazyStartLevel() { return false; }
};

} // namespace skyrowan

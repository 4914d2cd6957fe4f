/*
 * Collects an event's parameters by type, so that dates can be told from plain numbers when
 * MonitorExtension joins the maps.
 */
#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// The typed parameters of one event for the monitor, as four maps.
struct CustomEventData {
    void putDate(std::string_view name, std::optional<Milliseconds> moment) { dateParams.set(name, moment); }
    void putNumber(std::string_view name, double number) { numberParams.set(name, number); }
    // Whole numbers share the map of the doubles, so an integer and a double of the same name
    // replace each other.
    void putInt(std::string_view name, int number) { putNumber(name, number); }
    void putUint(std::string_view name, unsigned number) { putNumber(name, number); }
    void putString(std::string_view name, const std::optional<std::string>& text) { stringParams.set(name, text); }
    void putBoolean(std::string_view name, bool flag) { booleanParams.set(name, flag); }

    Value dateParams = Value::map();
    Value numberParams = Value::map();
    Value stringParams = Value::map();
    Value booleanParams = Value::map();
};

} // namespace skyrowan

#pragma once

#include "engine/core/Value.h"
#include "game/tracking/TrackActionType.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// A named value with a type tag, for services that take typed parameters.
class Dict {
public:
    static constexpr std::string_view TYPE_STRING = "String";
    static constexpr std::string_view TYPE_NUMBER = "Number";
    static constexpr std::string_view TYPE_INT = "Int";
    static constexpr std::string_view TYPE_BOOLEAN = "Boolean";
    static constexpr std::string_view TYPE_NULL = "Null";
    /// Milliseconds since 1970.
    static constexpr std::string_view TYPE_DATE = "Date";
    static constexpr std::string_view TYPE_ARRAY = "Array";
    static constexpr std::string_view TYPE_VECTOR = "Vector";
    static constexpr std::string_view TYPE_OBJECT = "Object";

    /// Without a tag, the value decides: 1.0 is an "Int".
    Dict(std::string_view name, Value data, std::string_view type = {});

    const std::string& propName() const { return _propName; }
    const Value& data() const { return _data; }
    const std::string& typeData() const { return _typeData; }
    /// The tag that the current value would get.
    std::string_view getTypeData() const;
    /// The tag stays.
    void updateData(Value data) { _data = std::move(data); }

private:
    std::string _propName;
    Value _data;
    std::string _typeData;
};

/// One tracked event with its parameters in order. A name may repeat; the first of a name is the one that counts.
class TrackParams {
public:
    TrackParams(std::string_view eventName, TrackActionType actionName, std::initializer_list<Dict> params = {})
        : _eventName(eventName), _actionName(actionName), _params(params) {}

    const std::string& eventName() const { return _eventName; }
    TrackActionType actionName() const { return _actionName; }
    const std::vector<Dict>& params() const { return _params; }

    bool addData(std::string_view name, Value data, std::string_view type = {});
    void addDataMulti(const std::vector<Dict>& params);
    /// Null when there is none.
    Value getDataByName(std::string_view name) const;
    bool hasProperty(std::string_view name) const { return indexOf(name) < _params.size(); }
    bool removeDataByName(std::string_view name);
    bool updateData(std::string_view name, Value data);
    std::string print() const;

private:
    std::size_t indexOf(std::string_view name) const;

    std::string _eventName;
    TrackActionType _actionName;
    std::vector<Dict> _params;
};

} // namespace skyrowan

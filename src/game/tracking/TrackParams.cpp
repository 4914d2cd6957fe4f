/*
 * Holds an event's parameters as an ordered list of named, tagged values and finds them by linear
 * search. A parameter's tag is fixed when it is added, either from the caller or worked out from
 * the value. Lookup, removal and update all go through indexOf, so they act on the first parameter
 * of a name.
 */
#include "game/tracking/TrackParams.h"

#include "foundation/Log.h"

#include <algorithm>

namespace skyrowan {
namespace {

// The order of the tags decides when a class name contains more than one: a name with both
// "Vector" and "Object" in it is tagged "Vector".
std::string_view tagOfClass(std::string_view qualifiedName) {
    for (const std::string_view tag : {Dict::TYPE_VECTOR, Dict::TYPE_ARRAY, Dict::TYPE_OBJECT, Dict::TYPE_DATE}) {
        if (qualifiedName.find(tag) != std::string_view::npos) {
            return tag;
        }
    }
    return Dict::TYPE_NULL;
}

} // namespace

// getTypeData reads _data, so _data has to stay declared before _typeData in the class: members
// are initialised in the order of declaration.
Dict::Dict(std::string_view name, Value data, std::string_view type)
    : _propName(name), _data(std::move(data)), _typeData(type.empty() ? getTypeData() : type) {}

std::string_view Dict::getTypeData() const {
    switch (_data.type()) {
    case Value::Type::String:
        return TYPE_STRING;
    case Value::Type::Number:
        // A number without a fraction counts as an integer: 2.0 gives "Int", 2.5 gives "Number".
        return _data.toInt() == _data.toNumber() ? TYPE_INT : TYPE_NUMBER;
    case Value::Type::Bool:
        return TYPE_BOOLEAN;
    case Value::Type::List:
        return TYPE_ARRAY;
    case Value::Type::Map:
        return TYPE_OBJECT;
    case Value::Type::Object:
        return tagOfClass(_data.toObject()->className().qualifiedName);
    case Value::Type::Callback:
        Log::error("Dict, getTypeData: error type of - function, data" + _data.toString());
        return TYPE_NULL;
    default:
        return TYPE_NULL;
    }
}

bool TrackParams::addData(std::string_view name, Value data, std::string_view type) {
    _params.emplace_back(name, std::move(data), type);
    return true;
}

// Appends copies without looking for names already present. The list must not be this record's own
// params(), since a vector cannot insert a range of itself.
void TrackParams::addDataMulti(const std::vector<Dict>& params) {
    _params.insert(_params.end(), params.begin(), params.end());
}

// A parameter that holds null looks the same as a missing one here; hasProperty tells them apart.
Value TrackParams::getDataByName(std::string_view name) const {
    return hasProperty(name) ? _params[indexOf(name)].data() : Value(nullptr);
}

// Only the first of the name goes. If the name repeats, the next one becomes the one that later
// lookups find.
bool TrackParams::removeDataByName(std::string_view name) {
    if (!hasProperty(name)) {
        return false;
    }
    _params.erase(_params.begin() + static_cast<std::ptrdiff_t>(indexOf(name)));
    return true;
}

bool TrackParams::updateData(std::string_view name, Value data) {
    if (!hasProperty(name)) {
        return false;
    }
    _params[indexOf(name)].updateData(std::move(data));
    return true;
}

std::string TrackParams::print() const {
    std::string text = std::string(26, '-') + "\nevent: " + _eventName + "\n";
    for (const Dict& param : _params) {
        const Value shown = param.data().valueOr("null");
        text += fmt::format("{}: {} & {}\n", param.propName(), shown.toString(), param.typeData());
    }
    return text + std::string(28, '^');
}

// Gives _params.size() when the name is missing, which is what hasProperty tests; check that
// before using the result as an index.
std::size_t TrackParams::indexOf(std::string_view name) const {
    return std::ranges::find(_params, name, &Dict::propName) - _params.begin();
}

} // namespace skyrowan

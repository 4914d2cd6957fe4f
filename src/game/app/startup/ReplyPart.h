#pragma once

#include "foundation/records/SerializableObject.h"

namespace skyrowan {

/// A reply or one of its blocks, read alike whether it is a plain map or a record.
class ReplyPart {
public:
    explicit ReplyPart(Value source) : _source(std::move(source)), _record(_source.toObject<SerializableObject>()) {}

    /// A record has every member that its type declares.
    bool has(std::string_view name) const { return _record ? _record->hasMember(name) : _source.has(name); }
    Value operator[](std::string_view name) const {
        return _record && has(name) ? _record->getMember(name) : _source[name];
    }

    /// Hands a member that is present to the function, also when it is null.
    template <class Take>
    void ifPresent(std::string_view name, const Take& take) const {
        if (has(name)) {
            take((*this)[name]);
        }
    }

    /// The records of a list: those that it holds, or new ones bound from its plain items.
    template <class T>
    static std::vector<Ref<T>> recordsOf(const Value& list) {
        std::vector<Ref<T>> records;
        for (const Value& item : list.items()) {
            records.push_back(item.toObject<T>() ? item.to<Ref<T>>() : make<T>(item));
        }
        return records;
    }

private:
    Value _source;
    Ref<SerializableObject> _record;
};

} // namespace skyrowan

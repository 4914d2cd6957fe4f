/*
 * Reads and writes keyed values in the device's stores, which are looked up in the host at each
 * call and not held here. Typed saves funnel into `saveObjectToStore`, which copies the value
 * before the store gets it. Typed reads go through `peek`, which makes no deep copy, so
 * `getObject` adds its own. Two paths put off or avoid the copy on saving: `saveObjectLater` hands
 * the store functions to run later, and `saveReplacedObject` hands over a map as it is.
 */
#include "game/shell/storage/LocalStorage.h"

#include "engine/host/Host.h"
#include "engine/host/Store.h"
#include "foundation/Log.h"
#include "foundation/records/SerializableObject.h"
#include "game/session/Context.h"

namespace skyrowan {
namespace {

// Turns a failed lookup into a null pointer, so callers test the pointer and need no try block for
// it; `accessor` only names the failing call in the log.
Store* open(std::string_view name, std::string_view accessor) {
    try {
        return &context().host().store(std::string(name));
    } catch (const std::exception& error) {
        Log::error(fmt::format("LocalStorage | get {} | {}", accessor, error.what()));
        return nullptr;
    }
}

} // namespace

Store* LocalStorage::userSO() {
    return open(USER_LOCAL_STORAGE, "userSO");
}

Store* LocalStorage::applicationSO() {
    return open(APPLICATION_LOCAL_STORAGE, "applicationSO");
}

Store* LocalStorage::webSO() {
    return open(WEB_LOCAL_STORAGE, "webSO");
}

Store* LocalStorage::storeNamed(std::string_view name) {
    if (name == USER_LOCAL_STORAGE) {
        return userSO();
    }
    return name == WEB_LOCAL_STORAGE ? webSO() : applicationSO();
}

void LocalStorage::saveObjectToStore(std::string_view key, const Value& value, std::string_view store) {
    Store* target = key.empty() ? nullptr : storeNamed(store);
    if (!target) {
        return;
    }
    try {
        // The copy is made before `set` is entered, so a value that cannot be copied is logged and
        // leaves the key's old value in place.
        target->set(key, SerializableObject::copyObject(value.valueOr(nullptr)));
    } catch (const std::exception& error) {
        Log::error(fmt::format("LocalStorage | saveObjectToStore | {}", error.what()));
    }
}

void LocalStorage::saveObject(std::string_view key, const Value& value, std::string_view store) {
    saveObjectToStore(key, value, store);
}

void LocalStorage::saveObjectLater(std::string_view key, Ref<Object> record, std::string_view store) {
    Store* target = key.empty() || !record ? nullptr : storeNamed(store);
    if (!target) {
        // An empty key ends there with nothing written, a null record is saved as null, and a
        // store that did not open is tried once more.
        saveObjectToStore(key, nullptr, store);
        return;
    }
    // Must take its own reference before `json` below moves the parameter away. Both functions
    // keep the record alive for as long as the store holds them, and see it as it stands when they
    // run.
    const auto copy = [record]() -> std::optional<Value> {
        try {
            return SerializableObject::copyObject(Value(record));
        } catch (const std::exception& error) {
            Log::error(fmt::format("LocalStorage | saveObjectToStore | {}", error.what()));
            return std::nullopt;
        }
    };
    // The turn's changes write the record's JSON straight from it, where a copy of a long save took as long again.
    const auto json = [record = std::move(record)]() -> std::optional<std::string> {
        try {
            return SerializableObject::toJson(Value(record));
        } catch (const std::exception&) {
            return std::nullopt; // the copy is tried, and tells why
        }
    };
    target->setLater(key, copy, json);
}

void LocalStorage::saveNumber(std::string_view key, double value, std::string_view store) {
    saveObjectToStore(key, value, store);
}

void LocalStorage::saveBoolean(std::string_view key, bool value, std::string_view store) {
    saveObjectToStore(key, value, store);
}

void LocalStorage::saveString(std::string_view key, std::string_view value, std::string_view store) {
    saveObjectToStore(key, value, store);
}

void LocalStorage::saveArray(std::string_view key, const Value& value, std::string_view store) {
    saveObjectToStore(key, value, store);
}

Value LocalStorage::peek(std::string_view key, std::string_view store) {
    const Store* source = storeNamed(store);
    // A store that did not open reads like an absent key, so the typed getters need no check of
    // their own.
    return source ? source->get(key).valueOr(nullptr) : nullptr;
}

Value LocalStorage::getObject(std::string_view key, std::string_view store) {
    return peek(key, store).deepCopy();
}

Value LocalStorage::getObjectToReplace(std::string_view key, std::string_view store) {
    return peek(key, store);
}

void LocalStorage::saveReplacedObject(std::string_view key, const Value& value, std::string_view store) {
    saveReplacedObject(key, value, {}, store);
}

void LocalStorage::saveReplacedObject(std::string_view key, const Value& value,
                                      std::function<std::optional<std::string>()> json, std::string_view store) {
    // Only a map under a non-empty key goes in uncopied. Anything else takes the copying path,
    // where `json` is dropped.
    if (Store* target = key.empty() || !value.isMap() ? nullptr : storeNamed(store)) {
        target->set(key, value, std::move(json));
    } else {
        saveObjectToStore(key, value, store);
    }
}

double LocalStorage::getNumber(std::string_view key, std::string_view store) {
    return peek(key, store).toNumber();
}

bool LocalStorage::getBoolean(std::string_view key, std::string_view store) {
    return peek(key, store).toBool();
}

std::optional<std::string> LocalStorage::getString(std::string_view key, std::string_view store) {
    return peek(key, store).to<std::optional<std::string>>();
}

Value LocalStorage::getArray(std::string_view key, std::string_view store) {
    // The default covers only a missing value: a stored number passes through it and comes out as
    // null, not as an empty list.
    const Value stored = getObject(key, store).valueOr(Value::list());
    return stored.isList() ? stored : nullptr;
}

bool LocalStorage::hasData(std::string_view key, std::string_view store) {
    // A key that holds null counts as having no data.
    return !peek(key, store).isNull();
}

void LocalStorage::resetSO(std::string_view store) {
    if (Store* target = storeNamed(store)) {
        target->clear();
    }
}

} // namespace skyrowan

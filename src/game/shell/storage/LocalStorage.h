#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

class Store;

/// Typed access to the device's three stores; values are copied in and out, and records are kept as plain maps.
/// No operation throws: a store that fails is logged and reads as empty.
class LocalStorage {
public:
    /// The player: the save and its bookkeeping.
    static constexpr std::string_view USER_LOCAL_STORAGE = "local";
    /// The installation: what outlives a change of player. An unknown store name means this one.
    static constexpr std::string_view APPLICATION_LOCAL_STORAGE = "app";
    static constexpr std::string_view WEB_LOCAL_STORAGE = "web";

    LocalStorage() = delete;

    /// Nothing is written under the empty key.
    static void saveObject(std::string_view key, const Value& value, std::string_view store = USER_LOCAL_STORAGE);
    /// As `saveObject`, copying the record only when the key is next read, so that a large record saved many times in
    /// one turn is copied once, as it stands then. The turn's changes write its JSON straight from the record as it
    /// stands then, and a read after that gets what they wrote.
    static void saveObjectLater(std::string_view key, Ref<Object> record, std::string_view store = USER_LOCAL_STORAGE);
    static void saveNumber(std::string_view key, double value, std::string_view store = USER_LOCAL_STORAGE);
    static void saveBoolean(std::string_view key, bool value, std::string_view store = USER_LOCAL_STORAGE);
    static void saveString(std::string_view key, std::string_view value, std::string_view store = USER_LOCAL_STORAGE);
    static void saveArray(std::string_view key, const Value& value, std::string_view store = USER_LOCAL_STORAGE);

    /// Null when absent.
    static Value getObject(std::string_view key, std::string_view store = USER_LOCAL_STORAGE);
    /// As `getObject`, but the stored value itself rather than a copy, for a caller that saves what it makes of it
    /// under the key before anything reads the key again; until then a change to it is a change to the store's value.
    static Value getObjectToReplace(std::string_view key, std::string_view store = USER_LOCAL_STORAGE);
    /// Writes under the key a value that `getObjectToReplace` gave and the caller changed in place, as it stands, with
    /// no copy: a large record whose one member changed is not copied whole for it.
    static void saveReplacedObject(std::string_view key, const Value& value,
                                   std::string_view store = USER_LOCAL_STORAGE);
    /// As `saveReplacedObject`, where the turn's changes write what `json` returns then, the JSON text of the map as
    /// it stands then; where it returns nothing, the map is written whole.
    static void saveReplacedObject(std::string_view key, const Value& value,
                                   std::function<std::optional<std::string>()> json,
                                   std::string_view store = USER_LOCAL_STORAGE);
    static double getNumber(std::string_view key, std::string_view store = USER_LOCAL_STORAGE);
    static bool getBoolean(std::string_view key, std::string_view store = USER_LOCAL_STORAGE);
    static std::optional<std::string> getString(std::string_view key, std::string_view store = USER_LOCAL_STORAGE);
    /// An empty list when absent; null when what is stored is no list.
    static Value getArray(std::string_view key, std::string_view store = USER_LOCAL_STORAGE);
    static bool hasData(std::string_view key, std::string_view store = USER_LOCAL_STORAGE);

    /// The stored record; when there is none, a new one, which is stored at once.
    template <class T>
    static Ref<T> getOrCreateRecord(std::string_view key, std::string_view store = USER_LOCAL_STORAGE) {
        const Ref<T> record = make<T>(getObject(key, store));
        if (!hasData(key, store)) {
            saveObject(key, record, store);
        }
        return record;
    }

    /// Removes every key of the store.
    static void resetSO(std::string_view store = USER_LOCAL_STORAGE);

    /// Null when the store cannot be opened.
    static Store* userSO();
    static Store* applicationSO();
    static Store* webSO();

private:
    static Store* storeNamed(std::string_view name);
    static Value peek(std::string_view key, std::string_view store);
    static void saveObjectToStore(std::string_view key, const Value& value, std::string_view store);
};

} // namespace skyrowan

/*
 * Queues payloads for devices and gives them out on request. send() stores a payload once the
 * device's secret matches, and fetch() returns the device's rows that are not yet noted in
 * pushesFetched, then notes them. Both rely on the same Secrets table, but a device has to fetch
 * first, since only fetch() hands a secret out.
 */
#include "devserver/PushDesk.h"

#include "engine/core/Json.h"

#include <fmt/format.h>

#include <cstdio>

namespace skyrowan {
namespace {

// Text that parses but is no object, such as [1], is refused just like text that does not parse.
bool isObject(const std::string& json) {
    try {
        return Json::parse(json).isMap();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

PushDesk::PushDesk(const std::filesystem::path& databaseFile) : _database(databaseFile) {
    _database.run("CREATE TABLE IF NOT EXISTS pushes (id INTEGER PRIMARY KEY, device TEXT, payload TEXT)");
    _database.run("CREATE TABLE IF NOT EXISTS pushesFetched (push INTEGER, device TEXT, PRIMARY KEY (push, device))");
}

PushDesk::Outcome PushDesk::send(const std::string& payload, const std::string& device, const std::string& key) {
    if (!isObject(payload)) {
        return Outcome::NotAnObject;
    }
    if (device.empty() || !_secrets.matches(Secrets::PUSH_DEVICE + device, key)) {
        return Outcome::NotTheOwner;
    }
    _database.run("INSERT INTO pushes (device, payload) VALUES (?, ?)", {device, payload});
    fmt::print("push for {}: {}\n", device, payload.substr(0, 400));
    std::fflush(stdout);
    return Outcome::Sent;
}

std::optional<std::string> PushDesk::fetch(const std::string& body) {
    Value asked;
    try {
        asked = Json::parse(body);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::string device = asked["device"].toString();
    const std::string owner = Secrets::PUSH_DEVICE + device;
    if (device.empty()) {
        return std::nullopt;
    }
    const Value answer = Value::map();
    // A match marks the secret as kept, so the reply then carries no key. Without a match,
    // handOut() still gives the secret while it is not marked as kept; afterwards it gives none
    // and the fetch ends without touching the payloads.
    if (!_secrets.matches(owner, asked["key"].toString())) {
        const auto handed = _secrets.handOut(owner);
        if (!handed) {
            return std::nullopt;
        }
        answer.set("key", *handed);
    }
    const Value payloads = Value::list();
    for (const Database::Row& row : _database.run("SELECT id, payload FROM pushes WHERE device = ? AND id NOT IN "
                                                  "(SELECT push FROM pushesFetched WHERE device = ?) ORDER BY id",
                                                  {device, device})) {
        _database.run("INSERT INTO pushesFetched (push, device) VALUES (?, ?)", {row[0], device});
        payloads.push(row[1]);
    }
    answer.set("payloads", payloads);
    return Json::write(answer);
}

} // namespace skyrowan

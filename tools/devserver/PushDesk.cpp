#include "devserver/PushDesk.h"

#include "engine/core/Json.h"

#include <fmt/format.h>

#include <cstdio>

namespace skyrowan {

PushDesk::PushDesk(const std::filesystem::path& databaseFile) : _database(databaseFile) {
    _database.run("CREATE TABLE IF NOT EXISTS pushes (id INTEGER PRIMARY KEY, device TEXT, payload TEXT)");
    _database.run("CREATE TABLE IF NOT EXISTS pushesFetched (push INTEGER, device TEXT, PRIMARY KEY (push, device))");
}

bool PushDesk::send(const std::string& payload, const std::string& device) {
    try {
        if (!Json::parse(payload).isMap()) {
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    _database.run("INSERT INTO pushes (device, payload) VALUES (?, ?)", {device, payload});
    fmt::print("push for {}: {}\n", device.empty() ? "every device" : device, payload.substr(0, 400));
    std::fflush(stdout);
    return true;
}

std::string PushDesk::fetch(const std::string& device) {
    const auto rows = _database.run("SELECT id, payload FROM pushes WHERE (device = '' OR device = ?) AND id NOT IN "
                                    "(SELECT push FROM pushesFetched WHERE device = ?) ORDER BY id",
                                    {device, device});
    Value payloads = Value::list();
    for (const Database::Row& row : rows) {
        _database.run("INSERT INTO pushesFetched (push, device) VALUES (?, ?)", {row[0], device});
        payloads.push(row[1]);
    }
    return Json::write(payloads);
}

} // namespace skyrowan

#pragma once

#include "devserver/Secrets.h"
#include "engine/host/Database.h"

#include <filesystem>
#include <optional>
#include <string>

namespace skyrowan {

/// Stands in for the push service: the owner of a device sends a notification's payload to it, and the game's push
/// extension fetches what waits for its device, each payload once, and hands it to the game as received. A device is
/// known by its token and by the secret that the desk gives with its first fetch; only who gives that secret can send
/// the device a payload or fetch its payloads.
class PushDesk {
public:
    /// Where the owner sends a payload, as the body of a POST; "?device=" names the device, and the header
    /// `KEY_HEADER` holds its secret.
    static constexpr auto SEND_PATH = "/push/send";
    static constexpr auto KEY_HEADER = "X-Device-Key";
    /// Where a device fetches its payloads: a POST of {"device", "key"}, answered with {"payloads"}, a list of the
    /// payloads' texts, and, until the device has shown that it keeps it, its secret as "key".
    static constexpr auto PENDING_PATH = "/push/pending";

    enum class Outcome { Sent, NotAnObject, NotTheOwner };

    explicit PushDesk(const std::filesystem::path& databaseFile);

    /// Refuses a payload that is not a JSON object, and a device or secret that is not the owner's.
    Outcome send(const std::string& payload, const std::string& device, const std::string& key);
    /// The answer to a fetch, whose body is JSON; none for a device whose secret the body does not give. The payloads
    /// sent to the device that it has not fetched yet are then its.
    std::optional<std::string> fetch(const std::string& body);

private:
    Database _database;
    Secrets _secrets{_database};
};

} // namespace skyrowan

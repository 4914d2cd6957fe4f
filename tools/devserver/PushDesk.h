#pragma once

#include "engine/host/Database.h"

#include <filesystem>
#include <string>

namespace skyrowan {

/// Stands in for the push service: a developer sends a notification's payload to it, and the game's push extension
/// fetches what waits for its device, each payload once, and hands it to the game as received.
class PushDesk {
public:
    /// Where a developer sends a payload, as the body of a POST; "?device=" may name one device, else it goes to all.
    static constexpr auto SEND_PATH = "/push/send";
    /// Where a device fetches its payloads, "?device=" naming it: a JSON list of the payloads' texts.
    static constexpr auto PENDING_PATH = "/push/pending";

    explicit PushDesk(const std::filesystem::path& databaseFile);

    /// Refuses a payload that is not a JSON object; none names every device.
    bool send(const std::string& payload, const std::string& device = {});
    /// The payloads sent for the device, or for all, that it has not fetched yet; they are then its.
    std::string fetch(const std::string& device);

private:
    Database _database;
};

} // namespace skyrowan

#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace skyrowan {

/// Asks the game's settings services over HTTP GET and posts to its marketing paths. A configured path belongs to the
/// game server; without one the device answers each settings request itself from the package's files under
/// "settings/", the same files that the development server serves, and a post goes to the journal.
class SettingsService {
public:
    /// Takes the reply's body.
    using BodyCallback = Callback<const std::string&>;
    /// Takes "ioError" or "securityError".
    using ErrorCallback = Callback<const std::string&>;

    static constexpr auto FOLDER = "settings/";
    static constexpr auto JOURNAL_SERVICE = "marketing";
    /// A settings reply is a few kilobytes; anything near this is not one.
    static constexpr std::size_t LARGEST_REPLY = 256 << 10;
    static constexpr double TIMEOUT_SECONDS = 10;

    SettingsService() = delete;

    /// "?name=value&…", each name and value escaped as a component of an address, and nothing escaped twice.
    static std::string query(std::initializer_list<std::pair<std::string_view, std::string>> pairs);
    /// A path is appended to the game server's host, and is empty while there is none; a web address stands as it is.
    static std::string addressOf(std::string_view configured);
    /// The package file that answers a path on the device: its last part, with ".json", in `FOLDER`.
    static std::string fileFor(std::string_view path);

    /// Calls exactly one of the two, once, in a later turn: with the body, or with the kind of failure (also for a
    /// reply that is too large or takes longer than `TIMEOUT_SECONDS` of the game's clock).
    static void get(std::string_view configured, const std::string& query, BodyCallback onBody, ErrorCallback onError);
    /// Posts the form fields. Without a server the post is written to the journal under its path, and neither
    /// callback is called.
    static void post(std::string_view configured, const Value& form, BodyCallback onBody, ErrorCallback onError);
};

} // namespace skyrowan

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace skyrowan {

class PushDesk;

/// Takes the game's requests over HTTP, from this machine only, for as long as it exists.
class LoopbackServer {
public:
    /// Turns an envelope into the body of the reply. It runs on the server's threads, one call at a time.
    using Responder = std::function<std::string(const std::string& envelope)>;
    /// Turns the body of a request to the social network's operation into the body of the reply, in the same way.
    using SocialResponder = std::function<std::string(const std::string& operation, const std::string& body)>;

    /// Answers a settings request ("GET", its path and query) or a marketing event ("POST", its path and form), in
    /// the same way; none is a 404.
    using MarketingResponder = std::function<std::optional<std::string>(
        const std::string& method, const std::string& path, const std::string& content)>;

    /// Port 0 is any free one. Throws when the port is taken. Without a social responder there is no social network,
    /// without a marketing one no settings services, and without a push desk no push service.
    explicit LoopbackServer(Responder respond, int port = 0, SocialResponder social = nullptr,
                            MarketingResponder marketing = nullptr, PushDesk* push = nullptr);
    ~LoopbackServer();

    /// What to give the game as `--server`.
    const std::string& url() const { return _url; }

private:
    std::unique_ptr<httplib::Server> _http;
    std::mutex _mutex;
    std::string _url;
    std::thread _thread;
};

} // namespace skyrowan

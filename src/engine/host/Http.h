#pragma once

#include "engine/core/Scope.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// What to ask of a server. Only http and https addresses are followed, and certificates are checked.
struct HttpRequest {
    std::string url;
    /// A request with a body is a POST, by default of a form; see `Http::encodeForm`.
    std::optional<std::string> body;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    /// Of the wall clock. 0 leaves it to the caller, who may give up on the game's clock by cancelling.
    Milliseconds timeout = 30'000;
    std::size_t sizeLimit = 8 << 20;
};

/// How a request ended.
struct HttpResponse {
    enum class Outcome { Success, BadStatus, NetworkError, SecurityError, TimedOut, TooLarge };

    Outcome outcome = Outcome::NetworkError;
    int status = 0;
    std::string body;
    /// For the log; empty on success.
    std::string error;

    bool ok() const { return outcome == Outcome::Success; }
};

/// A request under way.
class HttpTransfer : public Object, public Cancellable {
public:
    HttpTransfer();
    ~HttpTransfer() override;

    void cancel() override;
    bool isPending() const override { return _connection != nullptr; }

private:
    friend class Http;
    struct Connection;

    std::unique_ptr<Connection> _connection;
    Callback<const HttpResponse&> _onResponse;
};

/// Sends HTTP requests without blocking the loop.
class Http {
public:
    /// The members of a map as "a=1&b=2", escaped.
    static std::string encodeForm(const Value& fields);
    /// Every byte but a letter, a digit and "-._~" as %XX with capitals, as web addresses and forms carry it. Needs no
    /// network.
    static std::string escape(std::string_view text);
    static bool isWebAddress(std::string_view url);
    /// Whether the address names this machine.
    static bool isLoopback(const std::string& url);

    explicit Http(std::string userAgent) : _userAgent(std::move(userAgent)) {}
    ~Http();

    /// Calls back exactly once, in a later turn, unless the transfer is cancelled.
    Ref<HttpTransfer> send(const HttpRequest& request, Callback<const HttpResponse&> onResponse);
    /// Whether any request is under way.
    bool isBusy() const;
    /// All requests so far.
    int requestCount() const { return _requestCount; }

    /// Calls back for the transfers that have ended, waiting at most `patience` for the network when any is pending.
    /// A transfer that no call has waited for yet is first given up to `patienceForNew` to end.
    void deliver(Milliseconds patience, Milliseconds patienceForNew = 0);

private:
    void collectEnded(Milliseconds patience);
    void finish(HttpTransfer& transfer, int result);

    std::string _userAgent;
    /// The library's handle of all transfers, made with the first request.
    void* _multi = nullptr;
    std::vector<Ref<HttpTransfer>> _transfers;
    int _requestCount = 0;
};

} // namespace skyrowan

/*
 * Fetches settings and posts forms, either over HTTP or on the device itself. `get` and `post`
 * both ask `addressOf` first: an address leads to a `SettingsRequest`, which runs the transfer
 * against a timer, and an empty one to the local way. Locally `get` reads the package file that
 * `fileFor` names, and `post` writes to the journal. Each way of `get` reports failure with the
 * same `HttpQuery` kinds, so callers need not know which one ran.
 */
#include "game/server/settings/SettingsService.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "engine/services/Journal.h"
#include "engine/time/Timer.h"
#include "foundation/Log.h"
#include "game/server/HttpQuery.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"

namespace skyrowan {
namespace {

/// The scheme and host of the game server's address, without its path.
std::string serverOrigin() {
    const std::string server = TransportManager::serverAddress();
    const std::size_t hostAt = server.find("://");
    if (hostAt == std::string::npos) {
        return {};
    }
    // The search starts 3 past the "://", so that its own slashes are not taken for the start of
    // the path. An address without a path has no further slash and is returned whole.
    return server.substr(0, server.find('/', hostAt + 3));
}

/// One transfer, with its time-out on the game's clock; whichever ends first calls, once.
class SettingsRequest : public Object {
public:
    void construct(HttpRequest request, SettingsService::BodyCallback onBody, SettingsService::ErrorCallback onError) {
        _onBody = std::move(onBody);
        _onError = std::move(onError);
        // The transfer's own time-out is set to 0 and `_timeOut` does the limiting instead: 10
        // seconds times 1000 gives a delay of 10000.
        request.timeout = 0;
        request.sizeLimit = SettingsService::LARGEST_REPLY;
        _url = request.url;
        _transfer = context().host().http().send(request, callback(this, &SettingsRequest::onResponse));
        _timeOut = &Timer::after(toInt64(SettingsService::TIMEOUT_SECONDS * 1000),
                                 callback(this, [this] { finish({}, HttpQuery::IO_ERROR); }));
    }

private:
    void onResponse(const HttpResponse& response) {
        if (response.ok()) {
            finish(response.body, {});
        } else {
            // The error's detail goes only to the log; the receiver gets one of two kinds, and
            // whatever is not a security error counts as an input/output error.
            Log::chwarning(Log::CH_NETWORK, "Settings request failed: " + _url + " " + response.error);
            finish({}, response.outcome == HttpResponse::Outcome::SecurityError ? HttpQuery::SECURITY_ERROR
                                                                                : HttpQuery::IO_ERROR);
        }
    }

    // An empty `failure` means success, even when the body is empty too. Response and time-out
    // both end here, and the first to come cancels the other: a second call would find both
    // callbacks already taken out. They are moved to locals before the call, so the request no
    // longer holds its receiver while that runs.
    void finish(const std::string& body, const std::string& failure) {
        if (_transfer) {
            std::exchange(_transfer, nullptr)->cancel();
        }
        if (_timeOut) {
            std::exchange(_timeOut, nullptr)->cancel();
        }
        const auto onBody = std::exchange(_onBody, nullptr);
        const auto onError = std::exchange(_onError, nullptr);
        if (failure.empty()) {
            onBody(body);
        } else {
            onError(failure);
        }
    }

    std::string _url;
    SettingsService::BodyCallback _onBody;
    SettingsService::ErrorCallback _onError;
    Ref<HttpTransfer> _transfer;
    Ref<Timer> _timeOut;
};

std::string pathOf(std::string_view configured) {
    if (Http::isWebAddress(configured)) {
        const std::size_t pathAt = configured.find('/', configured.find("://") + 3);
        return pathAt == std::string_view::npos ? "/" : std::string(configured.substr(pathAt));
    }
    return std::string(configured);
}

} // namespace

// The pairs a=1 and b=2 give "?a=1&b=2"; no pairs give an empty text, so the result can be
// appended to an address in either case.
std::string SettingsService::query(std::initializer_list<std::pair<std::string_view, std::string>> pairs) {
    std::string text;
    for (const auto& [name, value] : pairs) {
        text += (text.empty() ? "?" : "&") + Http::escape(name) + "=" + Http::escape(value);
    }
    return text;
}

std::string SettingsService::addressOf(std::string_view configured) {
    if (Http::isWebAddress(configured)) {
        return std::string(configured);
    }
    // A path without a leading slash has no address even when there is a server, so `get` then
    // answers it from the package.
    if (!configured.starts_with('/')) {
        return {};
    }
    const std::string origin = serverOrigin();
    return origin.empty() ? "" : origin + std::string(configured);
}

// "/api/levels/?v=2" loses its query, then its last slash, and the part after the remaining last
// slash gives "settings/levels.json". A path of slashes alone leaves no name and gives "".
std::string SettingsService::fileFor(std::string_view path) {
    std::string_view name = path.substr(0, path.find_first_of("?#"));
    while (name.ends_with('/')) {
        name.remove_suffix(1);
    }
    name = name.substr(name.find_last_of('/') + 1);
    // A dot is not among the allowed characters, so "levels.json" or ".." gives no file, and the
    // result stays directly inside `FOLDER`.
    const bool isPlain =
        !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") == std::string_view::npos;
    return isPlain ? std::string(FOLDER) + std::string(name) + ".json" : "";
}

void SettingsService::get(std::string_view configured, const std::string& query, BodyCallback onBody,
                          ErrorCallback onError) {
    if (const std::string address = addressOf(configured); !address.empty()) {
        make<SettingsRequest>(HttpRequest{.url = address + query}, std::move(onBody), std::move(onError));
        return;
    }
    // The query plays no part here: requests that differ only in it get the same file.
    const std::string file = fileFor(pathOf(configured));
    if (file.empty()) {
        // Even a failure known at once goes through the timer, to keep the promise of a later
        // turn.
        Timer::after(0, callback([onError] { onError(HttpQuery::IO_ERROR); }));
        return;
    }
    // Read at once, so that the answer takes no place in the queue of the files that screens wait for; it still
    // comes in a later turn, as a server's would.
    // Of a package kept in memory, its bytes where they lie; the receiver is handed a text of its own.
    const std::optional<FileBytes> text = context().host().files().read(file);
    Timer::after(0, callback([text, onBody, onError] {
                     if (text) {
                         onBody(std::string(text->view()));
                     } else {
                         onError(HttpQuery::IO_ERROR);
                     }
                 }));
}

void SettingsService::post(std::string_view configured, const Value& form, BodyCallback onBody, ErrorCallback onError) {
    if (const std::string address = addressOf(configured); !address.empty()) {
        make<SettingsRequest>(HttpRequest{.url = address, .body = Http::encodeForm(form)}, std::move(onBody),
                              std::move(onError));
        return;
    }
    // Only the path and the form are recorded; both callbacks are dropped.
    context().host().journal().write(JOURNAL_SERVICE, pathOf(configured), form);
}

} // namespace skyrowan

/*
 * Runs HTTP transfers over libcurl's multi interface. `Http::send` builds a `Connection`, which
 * sets up an easy handle and adds it to the shared multi handle; bytes move only when `deliver`
 * reaches `collectEnded`. There each ended handle is matched to its transfer, and `finish` turns
 * the result into an `HttpResponse`, drops the connection and calls back. A transfer is pending
 * exactly as long as it has a connection, so cancelling and finishing both reset it. Connections
 * detach from the multi handle as they die, so they must go before it is cleaned up.
 */
#include "engine/host/Http.h"

#include "engine/core/Error.h"
#include "engine/core/Faults.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace skyrowan {
namespace {

// A `long`, since `curl_easy_setopt` is variadic and reads its number options as `long`: an `int`
// would not be converted.
constexpr long MOST_REDIRECTS = 5;

/// The transfer library and what it brings (TLS, name lookups, Kerberos and LDAP clients, some thirty libraries) are
/// opened with the first request or address that needs them, so the program is not linked to them and a start
/// without a server never loads them.
struct CurlLibrary {
    // The first thing that went wrong, kept as text: a constructor that threw would leave the
    // static in `curl()` unmade, and each use would try to open the library again.
    std::string failure;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_free) free = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_cleanup) url_cleanup = nullptr;
    decltype(&::curl_url_set) url_set = nullptr;
    decltype(&::curl_url_get) url_get = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;

    CurlLibrary() {
        _library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!_library) {
            const char* reason = dlerror();
            failure = reason ? reason : "libcurl.so.4";
            return;
        }
        find(slist_append, "curl_slist_append");
        find(slist_free_all, "curl_slist_free_all");
        find(easy_setopt, "curl_easy_setopt");
        find(multi_add_handle, "curl_multi_add_handle");
        find(multi_remove_handle, "curl_multi_remove_handle");
        find(easy_cleanup, "curl_easy_cleanup");
        find(easy_init, "curl_easy_init");
        find(free, "curl_free");
        find(url, "curl_url");
        find(url_cleanup, "curl_url_cleanup");
        find(url_set, "curl_url_set");
        find(url_get, "curl_url_get");
        find(multi_cleanup, "curl_multi_cleanup");
        find(global_init, "curl_global_init");
        find(multi_init, "curl_multi_init");
        find(multi_poll, "curl_multi_poll");
        find(multi_perform, "curl_multi_perform");
        find(multi_info_read, "curl_multi_info_read");
        find(easy_getinfo, "curl_easy_getinfo");
        find(easy_strerror, "curl_easy_strerror");
    }

private:
    template <class Function>
    void find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(_library, name));
        if (!function && failure.empty()) {
            failure = fmt::format("{} is missing from the network library", name);
        }
    }

    void* _library = nullptr;
};

/// Throws when the library cannot be opened, at each use.
const CurlLibrary& curl() {
    static const CurlLibrary library;
    if (!library.failure.empty()) {
        throw Error("The network cannot be reached: {}", library.failure);
    }
    return library;
}

struct CurlTextFreer {
    void operator()(char* text) const { curl().free(text); }
};
struct CurlUrlFreer {
    void operator()(CURLU* url) const { curl().url_cleanup(url); }
};

using CurlText = std::unique_ptr<char, CurlTextFreer>;

HttpResponse::Outcome outcomeOf(CURLcode result, long status) {
    using enum HttpResponse::Outcome;
    switch (result) {
    case CURLE_OK:
        // The status counts only once the transfer itself has worked: 204 is a success, 404 a
        // `BadStatus`.
        return status >= 200 && status < 300 ? Success : BadStatus;
    case CURLE_OPERATION_TIMEDOUT:
        return TimedOut;
    // `Connection::receive` refuses bytes past the size limit, which the library reports as a
    // write error.
    case CURLE_WRITE_ERROR:
        return TooLarge;
    // Also what a redirect from https to http ends in, as the connection then allows only https.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
        return SecurityError;
    default:
        return NetworkError;
    }
}

} // namespace

/// The library's side of one transfer, attached to `multi` for as long as it lives.
struct HttpTransfer::Connection {
    Connection(CURLM* owner, const HttpRequest& request, const std::string& userAgent)
        : multi(owner), sizeLimit(request.sizeLimit) {
        for (const std::string& header : request.headers) {
            headers = curl().slist_append(headers, header.c_str());
        }
        curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                           request.url.starts_with("https") ? "https" : "http,https");
        curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl().easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        curl().easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout));
        curl().easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
        // The library keeps this pointer and does not copy the list, which therefore lives until
        // the destructor.
        curl().easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Connection::receive);
        // The library holds the object's address, so the object must not move: `HttpTransfer`
        // keeps it behind a pointer.
        curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.body) {
            // The size goes first, because the next option copies that many bytes; without it the
            // body would end at its first zero byte.
            curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }
        curl().multi_add_handle(multi, easy);
    }

    ~Connection() {
        // The order matters: the handle leaves `multi` before it is destroyed, and the list goes
        // after the handle that points to it.
        curl().multi_remove_handle(multi, easy);
        curl().easy_cleanup(easy);
        curl().slist_free_all(headers);
    }

    // The unnamed item size is always 1, so `count` is in bytes. Returning anything but `count`
    // makes the library abort the transfer; a body of exactly `sizeLimit` bytes still passes.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        if (connection.body.size() + count > connection.sizeLimit) {
            return 0;
        }
        connection.body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    CURL* easy = curl().easy_init();
    curl_slist* headers = nullptr;
    std::size_t sizeLimit;
    std::string body;
    /// Whether a turn has already waited for this transfer's reply as a new one.
    bool isAwaited = false;
};

HttpTransfer::HttpTransfer() = default;
HttpTransfer::~HttpTransfer() = default;

// Destroying the connection takes the handle out of the library, so no result can arrive later;
// dropping the callback also releases what it holds.
void HttpTransfer::cancel() {
    _connection.reset();
    _onResponse = nullptr;
}

std::string Http::encodeForm(const Value& fields) {
    std::string form;
    for (const auto& [name, value] : fields.members()) {
        // Names and values are escaped one by one, so a "&" or "=" inside them is not taken for a
        // separator: "a b" with "c&d" gives "a%20b=c%26d".
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", escape(name), escape(value.toString()));
    }
    return form;
}

std::string Http::escape(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    const auto isUnreserved = [](unsigned char byte) {
        return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
               byte == '-' || byte == '.' || byte == '_' || byte == '~';
    };
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // Unsigned, or a byte from 0x80 up could give a negative index below. "é" in UTF-8 is C3
        // A9 and becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        if (isUnreserved(byte)) {
            escaped += character;
        } else {
            escaped += {'%', DIGITS[byte >> 4], DIGITS[byte & 0xF]};
        }
    }
    return escaped;
}

bool Http::isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool Http::isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, CurlUrlFreer> parsed(curl().url());
    char* name = nullptr;
    // The guessed scheme lets an address without one, such as "localhost/game", be parsed; what
    // cannot be parsed is no loopback.
    if (curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl().url_get(parsed.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = CurlText(name).get();
    // Keeps a host name such as "127.example.com" from passing as a numeric loopback address.
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

Http::~Http() {
    // Callers may hold transfers longer than this object lives: cancelling removes their handles
    // while `_multi` still exists.
    for (const Ref<HttpTransfer>& transfer : _transfers) {
        transfer->cancel();
    }
    if (_multi) {
        curl().multi_cleanup(_multi);
    }
}

Ref<HttpTransfer> Http::send(const HttpRequest& request, Callback<const HttpResponse&> onResponse) {
    if (!_multi) {
        curl().global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl().multi_init();
    }
    ++_requestCount;
    const auto transfer = make<HttpTransfer>();
    transfer->_connection = std::make_unique<HttpTransfer::Connection>(_multi, request, _userAgent);
    transfer->_onResponse = std::move(onResponse);
    return _transfers.emplace_back(transfer);
}

bool Http::isBusy() const {
    // Cancelled and ended transfers stay in the list until the next `deliver`, so its length would
    // not tell.
    return std::ranges::any_of(_transfers, [](const Ref<HttpTransfer>& transfer) { return transfer->isPending(); });
}

void Http::deliver(Milliseconds patience, Milliseconds patienceForNew) {
    std::erase_if(_transfers, [](const Ref<HttpTransfer>& transfer) { return !transfer->isPending(); });
    if (_transfers.empty()) {
        return;
    }
    std::vector<Ref<HttpTransfer>> fresh;
    if (patienceForNew > 0) {
        for (const Ref<HttpTransfer>& transfer : _transfers) {
            // `exchange` marks the transfer, so it is fresh in one call only. Without patience for
            // new ones nothing is marked, and a later call can still wait for it.
            if (transfer->isPending() && !std::exchange(transfer->_connection->isAwaited, true)) {
                fresh.push_back(transfer);
            }
        }
    }
    const auto isPending = [](const Ref<HttpTransfer>& transfer) { return transfer->isPending(); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceForNew);
    while (std::ranges::any_of(fresh, isPending)) {
        // All fresh transfers share one deadline: with 50 ms given and 20 used, the next round
        // waits at most 30. Less than a whole millisecond becomes 0 and ends the wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            break;
        }
        collectEnded(left);
    }
    // Asked again, because the rounds above may have ended transfers and their callbacks may have
    // sent new ones.
    if (isBusy()) {
        collectEnded(patience);
    }
}

void Http::collectEnded(Milliseconds patience) {
    int count = 0;
    curl().multi_poll(_multi, nullptr, 0, static_cast<int>(patience), nullptr);
    curl().multi_perform(_multi, &count);
    while (const CURLMsg* message = curl().multi_info_read(_multi, &count)) {
        const auto found = std::ranges::find_if(_transfers, [message](const Ref<HttpTransfer>& transfer) {
            return transfer->isPending() && transfer->_connection->easy == message->easy_handle;
        });
        if (found != _transfers.end()) {
            // The result is passed by value, because `message` does not survive the removal of its
            // handle in `finish`.
            finish(**found, message->data.result);
        }
    }
}

void Http::finish(HttpTransfer& transfer, int result) {
    const auto code = static_cast<CURLcode>(result);
    long status = 0;
    // Status and body are taken while the connection still exists. The status stays 0 when no
    // reply came, as after a failed name lookup.
    curl().easy_getinfo(transfer._connection->easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{outcomeOf(code, status), static_cast<int>(status), std::move(transfer._connection->body)};
    if (!response.ok()) {
        response.error = code == CURLE_OK ? fmt::format("HTTP status {}", status) : curl().easy_strerror(code);
    }
    // Goes before the callback, which thus finds the transfer no longer pending.
    transfer._connection.reset();
    guarded([&] { transfer._onResponse.callOnce(response); });
}

} // namespace skyrowan

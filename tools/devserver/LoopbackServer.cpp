#include "devserver/LoopbackServer.h"

#include "devserver/PushDesk.h"

#include "engine/core/Error.h"
#include "game/server/transport/HTTPTalk.h"

#include <httplib.h>

namespace skyrowan {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* API_PATH = "/v4/api/";
constexpr const char* SOCIAL_PATH = R"(/social/([a-z]+))";
constexpr const char* SETTINGS_PATH = R"(/settings/[A-Za-z0-9_-]+/?)";
constexpr const char* EVENT_PATH = R"(/app/y/event/[A-Za-z0-9_-]+)";
constexpr std::size_t LARGEST_REQUEST = 1 << 20;

/// Unlike the library's default, lets no second server share the port.
void reuseAddressOnly(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

/// The library would refuse a form of over 8 KiB, which a long list of scores exceeds.
std::string readBody(const httplib::ContentReader& read) {
    std::string body;
    read([&body](const char* bytes, std::size_t size) { return body.append(bytes, size).size() <= LARGEST_REQUEST; });
    return body;
}

std::string readEnvelope(const httplib::ContentReader& read) {
    const std::string body = readBody(read);
    httplib::Params form;
    httplib::detail::parse_query_text(body, form);
    const auto field = form.find(HTTPTalk::FIELD);
    return field == form.end() ? "" : field->second;
}

} // namespace

LoopbackServer::LoopbackServer(Responder respond, int port, SocialResponder social, MarketingResponder marketing,
                               PushDesk* push)
    : _http(std::make_unique<httplib::Server>()) {
    _http->set_socket_options(reuseAddressOnly);
    _http->set_keep_alive_max_count(1);
    _http->Post(API_PATH, [this, respond](const httplib::Request&, httplib::Response& response,
                                          const httplib::ContentReader& content) {
        const std::string envelope = readEnvelope(content);
        const std::lock_guard lock(_mutex);
        response.set_content(respond(envelope), "application/json");
    });
    if (social) {
        _http->Post(SOCIAL_PATH, [this, social](const httplib::Request& request, httplib::Response& response,
                                                const httplib::ContentReader& content) {
            const std::string body = readBody(content);
            const std::lock_guard lock(_mutex);
            response.set_content(social(request.matches[1], body), "application/json");
        });
    }
    if (marketing) {
        const auto answer = [this, marketing](const std::string& method, const httplib::Request& request,
                                              const std::string& content, httplib::Response& response) {
            const std::lock_guard lock(_mutex);
            if (const auto body = marketing(method, request.path, content)) {
                response.set_content(*body, "application/json");
            } else {
                response.status = 404;
            }
        };
        _http->Get(SETTINGS_PATH, [answer](const httplib::Request& request, httplib::Response& response) {
            std::string query;
            for (const auto& [name, value] : request.params) {
                query += (query.empty() ? "" : "&") + name + "=" + value;
            }
            answer("GET", request, query, response);
        });
        _http->Post(EVENT_PATH, [answer](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& content) {
            answer("POST", request, readBody(content), response);
        });
    }
    if (push) {
        _http->Post(PushDesk::SEND_PATH, [this, push](const httplib::Request& request, httplib::Response& response,
                                                      const httplib::ContentReader& content) {
            const std::string body = readBody(content);
            const std::lock_guard lock(_mutex);
            if (!push->send(body, request.get_param_value("device"))) {
                response.status = 400;
            }
        });
        _http->Get(PushDesk::PENDING_PATH, [this, push](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(_mutex);
            response.set_content(push->fetch(request.get_param_value("device")), "application/json");
        });
    }
    const int bound = port == 0 ? _http->bind_to_any_port(LOOPBACK) : _http->bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0) {
        throw Error("Cannot listen on port {}.", port);
    }
    _url = fmt::format("http://{}:{}{}", LOOPBACK, bound, API_PATH);
    _thread = std::thread([this] { _http->listen_after_bind(); });
    // A server that is not yet running cannot be stopped.
    while (!_http->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    _http->stop();
    _thread.join();
}

} // namespace skyrowan

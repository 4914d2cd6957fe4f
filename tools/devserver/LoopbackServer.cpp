#include "devserver/LoopbackServer.h"

#include "devserver/PushDesk.h"

#include "engine/core/Error.h"
#include "game/server/transport/HTTPTalk.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace skyrowan {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* API_PATH = "/v4/api/";
constexpr const char* SOCIAL_PATH = R"(/social/([a-z]+))";
constexpr const char* SETTINGS_PATH = R"(/settings/[A-Za-z0-9_-]+/?)";
constexpr const char* EVENT_PATH = R"(/app/y/event/[A-Za-z0-9_-]+)";
constexpr std::size_t LARGEST_REQUEST = 1 << 20;
/// How long a client has to send the whole of its request, and then to take each part of the reply.
constexpr std::chrono::milliseconds REQUEST_TIME{5'000};
/// Connections served at once: far more than a few friends' games make, so that clients who are slow to send fill only
/// some of them until their time runs out. A thread is made only when every one made so far is busy.
constexpr std::size_t CONNECTIONS = 1024;

using Clock = std::chrono::steady_clock;

/// One connection whose request must have arrived by a deadline, however slowly its bytes trickle in; the library's
/// own stream gives each read its time anew.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int socket, Clock::time_point deadline) : _socket(socket), _deadline(deadline) {}

    bool is_readable() const override { return _next < _end || waitFor(POLLIN, _deadline); }
    bool is_writable() const override { return waitFor(POLLOUT, Clock::now() + REQUEST_TIME); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (_next == _end) {
            if (!waitFor(POLLIN, _deadline)) {
                return -1;
            }
            const ssize_t received = ::recv(_socket, _buffer.data(), _buffer.size(), 0);
            if (received <= 0) {
                return received;
            }
            _next = 0;
            _end = static_cast<std::size_t>(received);
        }
        const std::size_t taken = std::min(size, _end - _next);
        std::copy_n(_buffer.data() + _next, taken, bytes);
        _next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        return is_writable() ? ::send(_socket, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(::getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    bool waitFor(short event, Clock::time_point until) const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd watched{.fd = _socket, .events = event, .revents = 0};
        return left > 0 && ::poll(&watched, 1, static_cast<int>(left)) > 0 && (watched.revents & event) != 0;
    }

    template <class Ask>
    void addressOf(Ask ask, std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof(address);
        std::array<char, INET_ADDRSTRLEN> text{};
        if (ask(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            ::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
            ip = text.data();
            port = ntohs(address.sin_port);
        }
    }

    int _socket;
    Clock::time_point _deadline;
    std::array<char, 4096> _buffer{};
    std::size_t _next = 0;
    std::size_t _end = 0;
};

/// Runs each connection on a thread of its own while fewer than `most` are busy, making threads as they are needed;
/// past that, a connection waits for a thread to come free.
class GrowingPool : public httplib::TaskQueue {
public:
    explicit GrowingPool(std::size_t most) : _most(most) {}

    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        // Each job that no thread has taken needs a thread of its own that waits for one.
        if (_jobs.size() > _waiting && _workers.size() < _most) {
            _workers.emplace_back([this] { work(); });
        }
        _wake.notify_one();
    }

    void shutdown() override {
        {
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_all();
        for (std::thread& worker : _workers) {
            worker.join();
        }
    }

private:
    void work() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_waiting;
            _wake.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
            --_waiting;
            if (_jobs.empty()) {
                return;
            }
            const std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    const std::size_t _most;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _workers;
    std::size_t _waiting = 0;
    bool _isStopping = false;
};

/// Serves each connection's one request through a `DeadlineStream`, on a pool of many threads, so that clients that
/// send half a request, or send it a byte at a time, are cut off when their time is up and never hold up the others.
class GuardedServer : public httplib::Server {
public:
    GuardedServer() {
        // The listening thread owns the pool; the server keeps a word of it as well, so that a process forked from
        // this one, which has none of its threads, still finds the pool held rather than lost.
        new_task_queue = [this] { return _pool = new GrowingPool(CONNECTIONS); };
        // Unlike the library's default, lets no second server share the port.
        set_socket_options([this](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
            _listening = socket;
        });
    }

    /// The library queues only 5 connections that wait to be taken, and a client that finds the queue full waits a
    /// second before it tries again; listening again takes as many as the system allows.
    void widenQueue() const { ::listen(_listening, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override {
        DeadlineStream stream(socket, Clock::now() + REQUEST_TIME);
        bool isClosed = false;
        process_request(stream, true, isClosed, nullptr);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return true;
    }

    int _listening = -1;
    GrowingPool* _pool = nullptr;
};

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
    : _http(std::make_unique<GuardedServer>()) {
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
            const auto outcome =
                push->send(body, request.get_param_value("device"), request.get_header_value(PushDesk::KEY_HEADER));
            response.status = outcome == PushDesk::Outcome::Sent          ? 200
                              : outcome == PushDesk::Outcome::NotAnObject ? 400
                                                                          : 403;
        });
        _http->Post(PushDesk::PENDING_PATH, [this, push](const httplib::Request&, httplib::Response& response,
                                                         const httplib::ContentReader& content) {
            const std::string body = readBody(content);
            const std::lock_guard lock(_mutex);
            if (const auto answer = push->fetch(body)) {
                response.set_content(*answer, "application/json");
            } else {
                response.status = 403;
            }
        });
    }
    const int bound = port == 0 ? _http->bind_to_any_port(LOOPBACK) : _http->bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0) {
        throw Error("Cannot listen on port {}.", port);
    }
    static_cast<const GuardedServer&>(*_http).widenQueue();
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

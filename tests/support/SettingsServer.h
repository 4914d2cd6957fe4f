/*
 * Runs a small HTTP server on a thread of its own, so that a test can send the program to url()
 * and choose what it hears back. The test's thread calls answer() and queries() while the server's
 * threads run the handler, so the answer, the queries and the stop flag are touched only under one
 * mutex. The destructor ends the waits first, then the server, then the thread.
 */
#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace skyrowan {

/// A settings service on loopback whose answer each test writes, and which keeps the queries it was sent.
class SettingsServer {
public:
    SettingsServer() {
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::string body;
            std::chrono::milliseconds delay{};
            {
                const std::lock_guard lock(_mutex);
                _queries.push_back(request.params);
                body = _body;
                delay = _delay;
            }
            {
                // A late answer waits for its time, or until the server stops, so that no test waits on it.
                std::unique_lock lock(_mutex);
                // The wait releases the mutex, so the test can still call answer() and queries()
                // meanwhile.
                _stopping.wait_for(lock, delay, [this] { return _isStopping; });
            }
            response.set_content(body, "application/json");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Without this wait, a test's first request could come before the server runs.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~SettingsServer() {
        {
            // Set under the mutex, the flag cannot change between a handler's look at it and its
            // sleep, which would lose the wake-up.
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _stopping.notify_all();
        _server.stop();
        _thread.join();
    }

    std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }
    void answer(std::string body, std::chrono::milliseconds delay = {}) {
        const std::lock_guard lock(_mutex);
        _body = std::move(body);
        _delay = delay;
    }
    std::vector<httplib::Params> queries() {
        const std::lock_guard lock(_mutex);
        return _queries;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _stopping;
    bool _isStopping = false;
    int _port = 0;
    std::string _body = R"({"success": false})";
    std::chrono::milliseconds _delay{};
    std::vector<httplib::Params> _queries;
};

} // namespace skyrowan

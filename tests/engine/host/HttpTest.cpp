/*
 * Runs Http against a real httplib server that each HttpTest fixture starts on a free loopback
 * port and stops again. A request goes out through send, and its callback adds the response to a
 * shared vector only while the test itself calls http.deliver, so each test has to pump until it
 * has what it waits for. fetch does that for one request; the cancelling test pumps by hand. The
 * last two suites need no server and check the escaping and the loopback test on plain strings.
 */
#include "engine/host/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

namespace skyrowan {
namespace {

using namespace std::chrono_literals;
using Outcome = HttpResponse::Outcome;
using Request = const httplib::Request&;
using Response = httplib::Response&;

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server.Post("/echo", [](Request request, Response response) {
            response.body = request.get_param_value("_s") + "|" + request.get_header_value("User-Agent");
        });
        server.Get("/large", [](Request, Response response) { response.body = std::string(5000, 'x'); });
        server.Get("/slow", [](Request, Response) { std::this_thread::sleep_for(400ms); });
        server.Get("/moved", [](Request, Response response) { response.set_redirect("/large"); });
        server.Get("/trap", [](Request, Response response) { response.set_redirect("file:///etc/passwd"); });
        // One request per connection leaves no idle connection that the server's workers would
        // wait on when it stops.
        server.set_keep_alive_max_count(1);
        address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop that came before the server runs might do nothing, and the destructor's join
        // would then wait forever.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~HttpTest() override {
        server.stop();
        thread.join();
    }

    Ref<HttpTransfer> send(const HttpRequest& request) {
        return http.send(request, callback([this](const HttpResponse& response) { responses.push_back(response); }));
    }

    HttpResponse fetch(const HttpRequest& request) {
        responses.clear();
        const auto transfer = send(request);
        // Nothing has been delivered yet, so a response here would mean that send called back by
        // itself.
        EXPECT_TRUE(responses.empty()) << "called back before returning";
        while (transfer->isPending()) {
            http.deliver(10);
        }
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    httplib::Server server;
    std::thread thread;
    std::string address;
    std::vector<HttpResponse> responses;
    Http http{"Tester/1"};
};

TEST_F(HttpTest, PostsAFormThatArrivesUnchanged) {
    const std::string text = "a+b=c&d %ü/\"";
    // A bare + would arrive as a space and a bare & would end the value, so the echo matches only
    // if both were escaped.
    const auto response = fetch({address + "/echo", Http::encodeForm(Value::map({{"empty", ""}, {"_s", text}}))});
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, text + "|Tester/1");
}

TEST_F(HttpTest, TellsTheWaysOfEndingApart) {
    // The redirect ends at a body of 5000 bytes, so a limit of 5000 still admits it while 4999 is
    // one too few. The redirect to a file address must fail just as asking for one directly does.
    const std::pair<HttpRequest, Outcome> cases[] = {
        {{.url = address + "/moved", .sizeLimit = 5000}, Outcome::Success},
        {{.url = address + "/large", .sizeLimit = 4999}, Outcome::TooLarge},
        {{.url = address + "/absent"}, Outcome::BadStatus},
        {{.url = address + "/slow", .timeout = 50}, Outcome::TimedOut},
        {{.url = "http://127.0.0.1:1/"}, Outcome::NetworkError},
        {{.url = "file:///etc/passwd"}, Outcome::SecurityError},
        {{.url = address + "/trap"}, Outcome::SecurityError},
    };
    for (const auto& [request, outcome] : cases) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.outcome, outcome) << request.url << ": " << response.error;
        EXPECT_EQ(response.error.empty(), response.ok()) << request.url;
    }
}

TEST_F(HttpTest, ACallbackMayCancelOneTransferAndStartAnother) {
    const auto slow = send({address + "/slow"});
    http.send({address + "/large"}, callback([&] {
                  slow->cancel();
                  send({address + "/absent"});
              }));
    while (responses.empty()) {
        http.deliver(10);
    }
    // The slow handler sleeps 400 ms, so by now its answer would have come; the last deliver would
    // hand it over if the cancelling had not held.
    std::this_thread::sleep_for(450ms);
    http.deliver(10);
    EXPECT_THAT(responses, testing::ElementsAre(testing::Field(&HttpResponse::status, 404)));
}

TEST(HttpEscapeTest, LeavesOnlyLettersDigitsAndFourMarksAsTheyStand) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte in the text, where a plain literal would end at it.
    // Escaping goes byte by byte, so the two UTF-8 bytes of ü become two escapes.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b+c&d=e/f?g#h%", "a%20b%2Bc%26d%3De%2Ff%3Fg%23h%25"},
        {"ü", "%C3%BC"},
        {"\x7F\xFF"s, "%7F%FF"},
        {"a\0b"s, "a%00b"},
        {"{\"n\":[1]}", "%7B%22n%22%3A%5B1%5D%7D"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(Http::escape(text), escaped) << text;
    }
}

TEST(HttpAddressTest, IsNotFooledAboutLoopback) {
    for (const char* url : {"http://localhost:80/a", "http://127.0.0.2", "https://[::1]/"}) {
        EXPECT_TRUE(Http::isLoopback(url)) << url;
    }
    // These begin like loopback hosts, but 127.example.com is a name, and the localhost before an
    // @ is a user, not the host.
    for (const char* url : {"http://127.example.com", "http://localhost@example.com", "http://localhost.example", ""}) {
        EXPECT_FALSE(Http::isLoopback(url)) << url;
    }
}

} // namespace
} // namespace skyrowan

/*
 * Runs a real host on a background thread and talks to it over loopback, with raw sockets where a
 * client must stall and httplib where an ordinary request is enough. The fixture keeps one host
 * serving for the length of a test and stops it in its destructor. The last test drives a host of
 * its own, because it has to observe the moment Serve returns.
 */
#include "server/HttpHost.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

class HttpHostTest : public testing::Test {
public:
    // Closes the client sockets first, then wakes the stop callback. Assigning an empty jthread
    // joins the old one, so Serve has returned before the flag and the host are destroyed.
    ~HttpHostTest() override {
        for (const int socket : _sockets) close(socket);
        _shouldStop = true;
        _shouldStop.notify_all();
        _thread = {};
    }

    // Connected, and nothing sent yet.
    int Connect() {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(Port()))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        _sockets.push_back(socket);
        return socket;
    }
    // The head of a request, and a little of its body.
    static void SendHalf(int socket) {
        // Content-Length promises 100 bytes and 4 follow, so the host is left waiting for 96 more.
        const std::string_view half = "POST /sm_login.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nst=4";
        ASSERT_EQ(send(socket, half.data(), half.size(), 0), static_cast<ssize_t>(half.size()));
    }
    int Port() const { return std::stoi(_host.BaseUrl().substr(_host.BaseUrl().rfind(':') + 1)); }

    Server::HttpHost _host{0};

private:
    std::atomic<bool> _shouldStop = false;
    std::vector<int> _sockets;
    // Declared last, so the thread starts once the host and the flag exist.
    std::jthread _thread{[this] {
        _host.Serve([](const Server::Incoming& incoming) { return Server::Outgoing{.body = "hello " + incoming.path}; },
                    [this] {
                        _shouldStop.wait(false);
                        return true;
                    });
    }};
};

TEST_F(HttpHostTest, SilentSendersHoldNoThreadThatOthersNeed) {
    for (int i = 0; i < 40; ++i) Connect();
    for (int i = 0; i < 40; ++i) SendHalf(Connect());
    httplib::Client client("127.0.0.1", Port());
    // Well within the read timeout: an answer now means that no silent one holds the threads.
    client.set_read_timeout(1s);
    const auto answer = client.Get("/farm");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->body, "hello /farm");
}

TEST_F(HttpHostTest, ASenderThatStopsHalfWayIsLetGo) {
    const int socket = Connect();
    SendHalf(socket);
    // Longer than the 4 seconds allowed below. If the host never closes, recv ends with -1 instead
    // of blocking for good, while 0 means an orderly close.
    const timeval patience{.tv_sec = 6, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    const auto start = std::chrono::steady_clock::now();
    std::array<char, 512> bytes{};
    ssize_t got = 0;
    while ((got = recv(socket, bytes.data(), bytes.size(), 0)) > 0) {
    }
    EXPECT_EQ(got, 0) << "not closed";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

// The stand-in that a handler calls may go as soon as Serve returns.
TEST(HttpHostStop, ServeReturnsOnlyOnceTheLastAnswerIsGiven) {
    Server::HttpHost host(0);
    const int port = std::stoi(host.BaseUrl().substr(host.BaseUrl().rfind(':') + 1));
    std::atomic<bool> isAnswering = false;
    std::atomic<bool> hasAnswered = false;
    std::atomic<bool> shouldStop = false;
    std::jthread serving([&] {
        host.Serve(
            [&](const Server::Incoming&) {
                isAnswering = true;
                isAnswering.notify_all();
                std::this_thread::sleep_for(300ms);
                hasAnswered = true;
                return Server::Outgoing{.body = "late"};
            },
            [&] { return shouldStop.load(); });
    });
    std::jthread asking([port] { httplib::Client("127.0.0.1", port).Get("/slow"); });
    // Stopping before the handler is entered could end Serve with no request under way. From here
    // the handler still has most of its 300 ms to go, so a Serve that did not wait would leave
    // hasAnswered false.
    isAnswering.wait(false);
    shouldStop = true;
    serving.join();
    EXPECT_TRUE(hasAnswered);
}

}  // namespace

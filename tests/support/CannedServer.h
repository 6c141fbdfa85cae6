#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}  // namespace httplib

namespace Testing {

// A web server inside the test: the files of a folder under "assets/", and fixed replies to commands.
class CannedServer {
public:
    explicit CannedServer(std::string assetFolder);
    ~CannedServer();

    const std::string& Url() const { return _url; }
    std::string AssetUrl() const { return _url + "assets/"; }

    // A command without a reply is not found.
    void Answer(const std::string& command, const std::string& reply);
    // Answers the command with a redirect that keeps the method and the body.
    void Redirect(const std::string& command, const std::string& location);
    // While it is down, every request fails.
    void SetDown(bool isDown);
    // The commands and bundles asked for since the last call, without their folders.
    std::vector<std::string> TakeRequests();
    // What the newest request posted.
    std::string LastBody();

private:
    std::optional<std::string> _RedirectOf(const std::string& path);
    // Empty for a failure.
    std::string _Serve(const std::string& path, const std::string& body);

    std::string _assetFolder;
    std::string _url;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;

    std::mutex _mutex;
    std::map<std::string, std::string> _replies;
    std::map<std::string, std::string> _redirects;
    std::vector<std::string> _requests;
    std::string _lastBody;
    bool _isDown = false;
};

}  // namespace Testing

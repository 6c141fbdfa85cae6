/*
 * Runs an HTTP server on a thread of its own and answers from tables that the test fills. A
 * request is first looked up among the redirects; without one there, `_Serve` picks a canned reply
 * or a file from the asset folder. The server's handlers and the test's calls share the tables,
 * the request list and the last body, so each use of them holds `_mutex`.
 */
#include "support/CannedServer.h"

#include <httplib.h>

#include "platform/base/Files.h"

namespace Testing {

CannedServer::CannedServer(std::string assetFolder)
    : _assetFolder(std::move(assetFolder)), _server(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        if (const auto location = _RedirectOf(request.path)) return response.set_redirect(*location, 307);
        response.body = _Serve(request.path, request.body);
        // An empty body means failure here, so an asset file with nothing in it is also a 404.
        if (response.body.empty()) response.status = 404;
    };
    _server->Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    // The system picks the port. Binding before the thread starts makes the URL final before
    // anyone can ask for it.
    _url = "http://127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1")) + "/";
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

CannedServer::~CannedServer() {
    // This ends `listen_after_bind`; without it the join would wait forever.
    _server->stop();
    _thread.join();
}

void CannedServer::Answer(const std::string& command, const std::string& reply) {
    const std::lock_guard lock(_mutex);
    _replies[command] = reply;
}

void CannedServer::Redirect(const std::string& command, const std::string& location) {
    const std::lock_guard lock(_mutex);
    _redirects[command] = location;
}

std::optional<std::string> CannedServer::_RedirectOf(const std::string& path) {
    const std::lock_guard lock(_mutex);
    // "/a/sm_url.php" gives "sm_url.php". Without a slash, `npos + 1` wraps to 0 and the whole
    // path is the name.
    const auto found = _redirects.find(path.substr(path.rfind('/') + 1));
    if (found == _redirects.end()) return std::nullopt;
    // A redirected request does not go on to `_Serve`, so it is noted here.
    _requests.push_back(found->first);
    return found->second;
}

void CannedServer::SetDown(bool isDown) {
    const std::lock_guard lock(_mutex);
    _isDown = isDown;
}

std::vector<std::string> CannedServer::TakeRequests() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_requests, {});
}

std::string CannedServer::LastBody() {
    const std::lock_guard lock(_mutex);
    return _lastBody;
}

std::string CannedServer::_Serve(const std::string& path, const std::string& body) {
    constexpr std::string_view Assets = "/assets";
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::lock_guard lock(_mutex);
    if (name.ends_with(".php") || name.ends_with(".ab")) _requests.push_back(name);
    _lastBody = body;
    if (_isDown) return {};
    // A command without a reply gets an empty string from the map, and so a 404.
    if (!path.starts_with(Assets)) return _replies[name];
    return Platform::Files::Read(_assetFolder + path.substr(Assets.size())).value_or("");
}

}  // namespace Testing

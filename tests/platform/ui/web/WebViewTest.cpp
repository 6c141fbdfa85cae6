/*
 * Loads pages into a web view from a small HTTP server on the same machine and checks its events,
 * text, history, pixels and memory. Serve fills a table of files that the server's thread answers
 * from, Load and Follow start a page and step the engine, and the view's callbacks put loaded
 * paths, messages and errors into one ordered list. The server has to be listening before a test
 * begins, and its thread is joined before the table goes away.
 */
#include "platform/ui/web/WebView.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "platform/base/Screen.h"
#include "platform/net/Http.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

class WebViewTest : public EngineTest {
protected:
    WebViewTest() {
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(_filesLock);
            if (const auto file = _files.find(request.path); file != _files.end()) {
                response.set_content(file->second, "text/html");
            } else {
                response.status = 404;
            }
        });
        // The port is chosen at run time, so tests use bare paths and onLoaded strips this prefix
        // again.
        site = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        // One request per connection, so no worker sits waiting on an idle one when the server
        // stops.
        _server.set_keep_alive_max_count(1);
        // The loop below waits until the server runs; stopping it any earlier could have no effect
        // and leave the join waiting.
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
        Http::SetLockstep(1);

        view->SetMargins(100, 50, 100, 100);
        view->SetVisibility(true);
        view->onError = [this](const std::string&) { events.push_back("error"); };
        view->onLoaded = [this](const std::string& url) { events.push_back(Strings::Replace(url, site, "")); };
        view->onMessage = [this](const std::string& message) { events.push_back(message); };
    }
    ~WebViewTest() override {
        Http::SetLockstep(0);
        _server.stop();
        _thread.join();
    }

    void Load(const std::string& path) {
        view->LoadURL(site + path);
        Step(10);
    }
    void Follow(std::string_view link) {
        // The link may lie far down the page, so it is brought into view first and tapped where it
        // then stands.
        view->Tap(view->RevealLink(link).value().Center());
        Step(10);
    }

    // The server's threads read the files while the test's thread may still be adding to them.
    void Serve(const std::string& path, std::string content) {
        const std::scoped_lock lock(_filesLock);
        _files[path] = std::move(content);
    }

    std::string site;
    std::vector<std::string> events;
    Handle<WebView> view = SceneObject::Create("Host")->AddComponent<WebView>();

private:
    std::mutex _filesLock;
    std::map<std::string, std::string> _files;
    // Declared after the table and its lock, so it is destroyed before them.
    httplib::Server _server;
    std::thread _thread;
};

TEST_F(WebViewTest, FollowsLinksAndGoesBack) {
    Serve("/news/index.html",
          "<title>x</title><h1>News</h1><p style='height:2000px'>To<b>day</b></p><a href=fair.html>The fair</a>");
    Serve("/news/fair.html",
          "<a href='app:go%20shop'>Shop</a> <a href='file:///etc/passwd'>File</a> <a href=/gone>Gone</a>");
    Load("/news/index.html");
    EXPECT_EQ(view->PageText(), "News Today The fair");
    EXPECT_FALSE(view->CanGoBack());
    Screen::SetSize(800, 600);
    for (const char* link : {"fair", "Shop", "File", "Gone"}) Follow(link);
    // The app link arrives as a decoded message and the file link gives only an error. The missing
    // page gives an error and still counts as loaded.
    EXPECT_THAT(events, ElementsAre("/news/index.html", "/news/fair.html", "go shop", "error", "error", "/gone"));

    // Only real pages entered the history: /gone, then the fair, then the index, so two steps back
    // reach the start.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(view->CanGoBack());
        view->GoBack();
        Step(10);
    }
    EXPECT_EQ(view->Url(), site + "/news/index.html");
    EXPECT_FALSE(view->CanGoBack());
}

TEST_F(WebViewTest, ShowsStyleSheetsAndPicturesInsideItsMargins) {
    Serve("/", "<link rel=stylesheet href=css/site.css><img src=red.png width=40 height=40><img src=css/site.css>");
    // The sheet imports itself, which must not loop, and its picture is found beside the sheet in
    // /css, not beside the page. The page also names the sheet as a picture, which must not spoil
    // the rest.
    Serve("/css/site.css", "@import 'site.css'; body { margin: 0; background: url(blue.png) } img { display: block }");
    Serve("/red.png", Bitmap(2, 2, Red).EncodePng());
    Serve("/css/blue.png", Bitmap(64, 64, Blue).EncodePng());
    Load("/");
    const Bitmap screen = Window(Window::Kind::Headless, "").Capture();
    EXPECT_EQ(screen.At(100, 50), Red);
    EXPECT_EQ(screen.At(600, 60), Blue);
    // One pixel left of the margin the page has drawn nothing.
    EXPECT_EQ(screen.At(99, 50), (Pixel{0, 0, 0, 255}));
}

TEST_F(WebViewTest, RefusesEndlessNestingAndEndsWithItsHost) {
    Serve("/empty", "");
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<div>";
    Serve("/deep", deep);
    Load("/empty");
    Load("/deep");
    // The host is destroyed with this load under way; no request may remain. Only the first three
    // events are compared, so this load's own are left open.
    view->LoadURL(site + "/empty");
    view->Owner()->Destroy();
    Step(10);
    EXPECT_THAT(std::span(events).first(3), ElementsAre("/empty", "error", "/deep"));
    EXPECT_EQ(Http::ActiveCount(), 0);
}

struct HostileServerWebView : WebViewTest {
    static std::int64_t HeldMegabytes() { return Texture::PixelsHeld().bytes >> 20; }
    // A page of many pictures takes a frame or more for each.
    void LoadWhole(const std::string& path) {
        // The wait ends when the newest event is this path, so loading the same page twice running
        // would not wait at all.
        view->LoadURL(site + path);
        ASSERT_TRUE(StepUntil([this, path] { return !events.empty() && events.back() == path; }, 2000));
    }
};

// Kept at full size, a page of a hundred small pictures of large files held a gigabyte.
TEST_F(HostileServerWebView, KeepsEachPictureAtTheSizeItIsShownWithinThePagesBudget) {
    // At four bytes a pixel each file unpacks to 4 MB. Every picture gets its own name, so none
    // can share another's pixels.
    const std::string red = Bitmap(1024, 1024, Red).EncodePng();
    const auto page = [&](const std::string& name, int count, int side) {
        std::string html = "<body style='margin: 0'><img src=blue.png width=300 height=200>";
        for (int i = 0; i < count; ++i) {
            html += fmt::format("<img src={}{}.png width={} height={}>", name, i, side, side);
            Serve(fmt::format("/{}{}.png", name, i), red);
        }
        Serve("/" + name, html);
    };
    Serve("/blue.png", Bitmap(1024, 1024, Blue).EncodePng());
    page("small", 100, 8);
    // Shown at full size, these 12 need 48 MB, more than the 40 allowed below, so shrinking to the
    // shown size is not enough.
    page("large", 12, 1024);
    const std::int64_t before = HeldMegabytes();

    LoadWhole("/small");
    const Bitmap screen = Window(Window::Kind::Headless, "").Capture();
    EXPECT_EQ(screen.At(100, 50), Blue);
    EXPECT_EQ(screen.At(399, 249), Blue);
    // The first small picture follows the blue one at x 400 to 407 and stands on the same bottom
    // edge, y 242 to 249.
    EXPECT_EQ(screen.At(403, 245), Red);
    EXPECT_LE(HeldMegabytes() - before, 8);

    LoadWhole("/large");
    EXPECT_LE(HeldMegabytes() - before, 40) << "the page's pictures together are bounded";
}

}  // namespace
}  // namespace Testing

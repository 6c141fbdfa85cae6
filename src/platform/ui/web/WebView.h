#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"

namespace Platform {

// A small browser laid over the whole game, inside margins of the screen. It shows HTML, CSS and
// pictures from http(s) addresses, scrolls by drag or wheel, and follows links. It runs no scripts: a
// page sends the game a message with a link to "app:MESSAGE". It starts hidden.
class WebView : public Component {
public:
    using TextCallback = Callback<void(const std::string&)>;

    WebView();
    ~WebView() override;

    TextCallback onMessage;
    TextCallback onError;
    // These two get the page's address.
    TextCallback onStarted;
    TextCallback onLoaded;

    // In screen pixels from the screen's edges.
    void SetMargins(int left, int top, int right, int bottom);
    Rect ScreenRect() const;
    void SetVisibility(bool isVisible);
    bool IsVisible() const;

    void LoadURL(const std::string& url);
    const std::string& Url() const;
    bool CanGoBack() const;
    void GoBack();

    // The words of the page, joined by single spaces.
    std::string PageText() const;
    // Scrolls to the first link whose text contains this, and gives its rectangle on the screen.
    std::optional<Rect> RevealLink(std::string_view text);
};

}  // namespace Platform

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Routine.h"
#include "platform/render/DrawList.h"

namespace litehtml {
class document;
}

namespace Platform {

class WebPainter;

// One HTML page. Positions are the page's pixels from its upper left corner, y down. Private to this folder.
class WebPage : public Object {
public:
    // Throws DataError for a page that nests too deeply to be laid out.
    WebPage(const std::string& url, std::string html, IVec2 viewSize);
    ~WebPage() override;

    // Fetches its style sheets and pictures. What fails is left out.
    Routine LoadResources();
    void SetViewSize(IVec2 size);
    int Height() const;
    // Draws the part from `top` down, with the view's upper left corner at the world's origin.
    void Draw(DrawList& list, int top) const;

    std::string Text() const;
    // The address of the link at that point, or empty.
    std::string LinkAt(IVec2 point) const;
    // The first word of the first link whose text contains this.
    std::optional<Rect> FindLink(std::string_view text) const;

private:
    void _Parse();
    void _FitPictures();

    std::string _html;
    std::unique_ptr<WebPainter> _painter;
    std::shared_ptr<litehtml::document> _document;
};

}  // namespace Platform

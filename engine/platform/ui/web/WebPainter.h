#pragma once

#include <litehtml/litehtml.h>

#include <functional>
#include <map>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/TextLayout.h"

namespace Platform {

// What the HTML engine needs of us: fonts, pictures, style sheets and drawing. It draws into the
// DrawList that is passed as the device context, at (x, -y) of the page. Private to this folder.
class WebPainter final : public litehtml::document_container {
public:
    explicit WebPainter(std::string url) : _baseUrl(std::move(url)) {}

    // In the page's pixels.
    IVec2 viewSize{0, 0};

    // A link as an address. One with a scheme of its own stands as it is.
    std::string Resolve(const std::string& link) const;
    // The pictures and style sheets asked for since the last call.
    std::vector<std::string> TakeWanted() { return std::exchange(_wanted, {}); }
    void Provide(const std::string& url, const std::string& bytes);
    // Makes each picture that `draw` shows just large enough for its largest showing, within the page's budget;
    // `draw` draws the whole page. Until then no picture is decoded.
    void FitPictures(const std::function<void(DrawList&)>& draw);

private:
    using Position = litehtml::position;
    using Id = litehtml::uint_ptr;

    struct Font {
        TextStyle style;
        bool isItalic = false;
        unsigned decoration = 0;
        std::map<std::string, TextLayout> words;

        const TextLayout& LayOut(const std::string& word);
    };
    struct Resource {
        bool isPicture = false;
        Ref<Texture> picture;
        // A picture's file, or a style sheet.
        std::string text;
        IVec2 size{0, 0};
        IVec2 shown{0, 0};
    };

    Id create_font(const char*, int size, int weight, litehtml::font_style italic, unsigned decoration,
                   litehtml::font_metrics* metrics) override;
    void delete_font(Id) override {}
    int text_width(const char* text, Id font) override;
    void draw_text(Id context, const char* text, Id font, litehtml::web_color color, const Position& box) override;
    int pt_to_px(int points) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "sans-serif"; }
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override;

    void load_image(const char* source, const char* baseUrl, bool) override;
    void get_image_size(const char* source, const char* baseUrl, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& source, std::string& baseUrl) override;
    void set_base_url(const char* url) override;

    void draw_list_marker(Id context, const litehtml::list_marker& marker) override;
    void draw_background(Id context, const litehtml::background_paint& paint) override;
    void draw_borders(Id context, const litehtml::borders& borders, const Position& box, bool) override;
    void set_clip(const Position& box, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override;

    void get_client_rect(Position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }
    void set_caption(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}

    // Null for an address that is not fetched.
    Resource* _Want(const char* source, const char* baseUrl, bool isPicture);
    Resource* _Picture(const char* source, const char* baseUrl);
    void _DrawPicture(DrawList& list, const litehtml::background_paint& paint);
    template <class Draw>
    void _Clipped(Id context, Draw draw) const;

    std::string _baseUrl;
    std::vector<Font> _fonts;
    std::map<std::string, Resource> _resources;
    std::vector<std::string> _wanted;
    std::size_t _bytes = 0;
    bool _isMeasuring = false;
    std::vector<Rect> _clips;
};

}  // namespace Platform

/*
 * Turns the text of an HTML page into a laid-out litehtml document that can be drawn, read as
 * plain text and searched for links. Parsing and layout call back into the painter, which notes
 * the addresses of the style sheets and pictures they need. LoadResources fetches those, hands
 * them to the painter and parses again, round after round, until nothing new is asked for; then
 * the pictures are decoded at the size they are shown. The painter keeps its resources from one
 * parse to the next, and its view size must be set before a layout.
 */
#include "platform/ui/web/WebPage.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Strings.h"
#include "platform/net/Http.h"
#include "platform/ui/web/WebPainter.h"

namespace Platform {

namespace {

using Element = litehtml::element::ptr;

constexpr HttpLimits ResourceLimits{.stallSeconds = 10, .deadlineSeconds = 30, .maxBytes = 8 << 20};
// Counts the tags open at once: the 201st throws.
constexpr std::size_t MaxNesting = 200;
// So that only a few bodies are held at once.
constexpr std::size_t MaxFetchesAtOnce = 4;

constexpr const char* DefaultStyles = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, br, blockquote, center, form, address, article,
aside, figure, figcaption, footer, header, main, nav, section { display: block }
head, link, meta, script, style, template, title, input, select, textarea, [hidden] { display: none }
html { width: 100%; height: 100%; position: relative }
body { margin: 16px; line-height: 1.5 }
p, ul, ol, dl, pre, blockquote, figure { margin: 0.7em 0 }
h1, h2, h3, h4, h5, h6 { font-weight: bold; margin: 0.6em 0 }
h1 { font-size: 1.6em }
h2 { font-size: 1.3em }
h3 { font-size: 1.15em }
small, sub, sup { font-size: 0.85em }
sub { vertical-align: sub }
sup { vertical-align: super }
b, strong, th { font-weight: bold }
i, em { font-style: italic }
u, ins { text-decoration: underline }
s, del, strike { text-decoration: line-through }
a[href] { color: #1a5fb4; text-decoration: underline }
center, th { text-align: center }
pre { white-space: pre-wrap }
hr { margin: 0.5em 0; border-top: 1px solid #bbb }
img { display: inline-block }
ul, ol, dd, blockquote { padding-left: 1.8em }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item; line-height: normal; margin: 0.25em 0 }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; vertical-align: middle; padding: 2px }
)css";

// Made on first use and shared by the pages. Documents are given its address, so it has to outlive
// them, as a static does.
litehtml::context& DefaultContext() {
    static litehtml::context context = [] {
        litehtml::context made;
        made.load_master_stylesheet(DefaultStyles);
        return made;
    }();
    return context;
}

// The engine recurses once for each level, so the depth is estimated from the tags beforehand.
void CheckNesting(std::string_view html) {
    constexpr std::string_view NeedNoEnd =
        " area base br col dd dt hr img input li link meta option p source td th tr wbr ";
    std::vector<std::string> open;
    for (std::size_t at = html.find('<'); at != html.npos; at = html.find('<', at + 1)) {
        const bool isEnd = html.substr(at).starts_with("</");
        const std::string_view rest = html.substr(at + (isEnd ? 2 : 1));
        const auto nameEnd = std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c); });
        const std::string name = Strings::ToLower({rest.begin(), nameEnd});
        // The spaces around the name make it match whole words only, so "b" is not found in
        // "base". Tags that may go without an end would otherwise pile up as open, as in a long
        // list of bare li tags. The name is empty for a comment, a doctype or a stray "<".
        if (name.empty() || Strings::Contains(NeedNoEnd, " " + name + " ")) continue;
        if (!isEnd) {
            open.push_back(name);
        } else if (const auto match = std::find(open.rbegin(), open.rend(), name); match != open.rend()) {
            // An end tag closes its nearest open namesake and whatever was opened after it: with
            // div, b and i open, the end of b leaves div. `base()` points one past the match,
            // hence the - 1. An end without a match changes nothing.
            open.erase(match.base() - 1, open.end());
        }
        if (open.size() > MaxNesting) throw DataError("the page nests too deeply");
    }
}

void AppendShownText(const Element& element, std::string& text) {
    if (element->get_display() == litehtml::display_none || element->is_comment()) return;
    if (element->get_display() == litehtml::display_inline_text) return element->get_text(text);
    // Inline elements join their neighbours, so a word that is partly bold stays one word. Others
    // are set apart by spaces, or the last word of one paragraph would run into the first of the
    // next; ShownText then shrinks each run of spaces to one.
    const char* gap = element->get_display() == litehtml::display_inline ? "" : " ";
    text += gap;
    for (int i = 0; i < static_cast<int>(element->get_children_count()); ++i)
        AppendShownText(element->get_child(i), text);
    text += gap;
}

std::string ShownText(const Element& element) {
    std::string text;
    if (element) AppendShownText(element, text);
    return Strings::Join(Strings::Words(text), " ");
}

// An inline element has no box of its own; its first word stands for it.
std::optional<Rect> FirstBox(const Element& element) {
    if (!element->is_visible() || element->is_white_space()) return std::nullopt;
    // A word's display is inline_text rather than inline, so the search through inline elements
    // ends at a word and returns its box.
    if (element->get_display() != litehtml::display_inline) {
        const litehtml::position box = element->get_placement();
        return Rect::Between({box.left(), box.top()}, {box.right(), box.bottom()});
    }
    for (int i = 0; i < static_cast<int>(element->get_children_count()); ++i) {
        if (const auto box = FirstBox(element->get_child(i))) return box;
    }
    return std::nullopt;
}

}  // namespace

WebPage::WebPage(const std::string& url, std::string html, IVec2 viewSize)
    : _html(std::move(html)), _painter(std::make_unique<WebPainter>(url)) {
    CheckNesting(_html);
    // Layout takes its width from here, and media queries are answered from it, so it comes before
    // the parse.
    _painter->viewSize = viewSize;
    _Parse();
}

// Defined here because the header knows WebPainter only by name. The document is declared after
// the painter and so is destroyed first, while the painter it points to still lives.
WebPage::~WebPage() = default;

// Builds a new document from the kept text, since style sheets are taken in during the parse and
// pictures get their sizes during layout.
void WebPage::_Parse() {
    _document = litehtml::document::createFromUTF8(_html.c_str(), _painter.get(), &DefaultContext());
    _document->render(_painter->viewSize.x);
}

// The rounds come to an end because the painter asks for an address only once, and for a limited
// number of them.
Routine WebPage::LoadResources() {
    // A style sheet may name pictures in its turn.
    for (auto urls = _painter->TakeWanted(); !urls.empty(); urls = _painter->TakeWanted()) {
        for (std::size_t first = 0; first < urls.size(); first += MaxFetchesAtOnce) {
            const std::size_t end = std::min(urls.size(), first + MaxFetchesAtOnce);
            std::vector<Ref<HttpRequest>> requests;
            // The whole batch is requested before the first is awaited. Ten addresses go as 4, 4
            // and 2, and a batch's bodies are let go before the next one starts.
            for (std::size_t i = first; i < end; ++i) requests.push_back(HttpRequest::Get(urls[i], ResourceLimits));
            for (std::size_t i = first; i < end; ++i) {
                const Ref<HttpRequest>& request = requests[i - first];
                co_await request;
                // A failed request leaves its resource empty but known, so the next parse does not
                // ask for it again.
                if (request->IsOk()) _painter->Provide(urls[i], request->Body());
            }
        }
        _Parse();
    }
    _FitPictures();
}

void WebPage::_FitPictures() {
    _painter->FitPictures([this](DrawList& list) {
        // The whole page, not just the view, so that pictures further down are measured too.
        const litehtml::position whole(0, 0, _painter->viewSize.x, std::max(Height(), _painter->viewSize.y));
        _document->draw(reinterpret_cast<litehtml::uint_ptr>(&list), 0, 0, &whole);
    });
}

void WebPage::SetViewSize(IVec2 size) {
    if (std::exchange(_painter->viewSize, size) == size) return;
    // The media queries are judged again before the layout, as they may switch styles. The painter
    // must hold the new size by then.
    _document->media_changed();
    _document->render(size.x);
    _FitPictures();
}

int WebPage::Height() const { return _document->height(); }

void WebPage::Draw(DrawList& list, int top) const {
    const litehtml::position view(0, 0, _painter->viewSize.x, _painter->viewSize.y);
    // The page is shifted up while the view stays put: with a `top` of 300, the page's row 300
    // lands on the view's upper edge.
    _document->draw(reinterpret_cast<litehtml::uint_ptr>(&list), 0, -top, &view);
}

std::string WebPage::Text() const { return ShownText(_document->root()); }

std::string WebPage::LinkAt(IVec2 point) const {
    if (!_document->root()) return {};
    for (Element element = _document->root()->get_element_by_point(point.x, point.y, point.x, point.y); element;
         element = element->parent()) {
        // The hit is usually a word or something else inside the link, so the search climbs
        // through the parents until it meets an "a" with an href.
        const char* link = element->get_attr("href");
        if (link && std::string_view(element->get_tagName()) == "a") return _painter->Resolve(Strings::Trim(link));
    }
    return {};
}

std::optional<Rect> WebPage::FindLink(std::string_view text) const {
    if (!_document->root()) return std::nullopt;
    for (const Element& link : _document->root()->select_all("a[href]")) {
        if (!Strings::Contains(ShownText(link), text)) continue;
        // A matching link without a visible box is passed over, and the next match is tried.
        if (const auto box = FirstBox(link)) return box;
    }
    return std::nullopt;
}

}  // namespace Platform

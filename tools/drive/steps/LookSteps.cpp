// What a player sees.

#include "drive/Touch.h"
#include "drive/View.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/web/WebView.h"

namespace Drive {

namespace {

void Wait(Journey& journey, Arguments& arguments) {
    journey.Await([path = arguments.Word()] { return View::Find(path).empty() ? "it is not visible" : ""; });
}

void Gone(Journey& journey, Arguments& arguments) {
    journey.Await([path = arguments.Word()] { return View::Find(path).empty() ? "" : "it is still visible"; });
}

void Blocked(Journey& journey, Arguments& arguments) {
    journey.Await([path = arguments.Word()] {
        const auto found = View::Find(path);
        const bool isOpen =
            std::ranges::any_of(found, [](const auto& object) { return View::ReachOf(object).point.has_value(); });
        return found.empty() ? "it is not visible" : isOpen ? "it takes taps" : "";
    });
}

void Count(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    journey.Await([path, wanted = RoundToInt(arguments.Number())] {
        const int count = CountOf(View::Find(path));
        return count == wanted ? "" : fmt::format("{} are visible", count);
    });
}

void Expect(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    const bool isExact = arguments.Take("is");
    const bool isAbsent = !isExact && arguments.Take("not");
    const std::string wanted = arguments.Rest();
    journey.Await([&]() -> std::string {
        std::vector<std::string> texts;
        for (const Handle<SceneObject>& object : View::Find(path)) texts.push_back(View::TextOf(*object));
        if (texts.empty()) return "it is not visible";
        const bool isThere = std::ranges::any_of(
            texts, [&](const std::string& text) { return isExact ? text == wanted : Strings::Contains(text, wanted); });
        return isThere != isAbsent ? "" : "it says \"" + Strings::Join(texts, "\", \"") + "\"";
    });
}

// How much of its track a gauge's fill covers on the screen: what a player reads off it, whatever its value says.
// The track is the fill's parent, which a fill at the full value spans.
void Filled(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    journey.Await([path, wanted = arguments.Number()]() -> std::string {
        std::vector<std::string> shares;
        for (const Handle<SceneObject>& object : View::Find(path)) {
            const auto slider = object->GetComponent<Slider>();
            const auto& fill = slider ? slider->fill : nullptr;
            const auto track = fill ? fill->Parent() : nullptr;
            const float width = track ? UiQuery::ScreenRect(*track).width : 0;
            if (width <= 0) continue;
            const float share = fill->IsActive() ? 100 * UiQuery::ScreenRect(*fill).width / width : 0;
            if (std::abs(share - wanted) <= 2) return "";
            shares.push_back(fmt::format("{:.0f} %", share));
        }
        return shares.empty() ? "no gauge is visible" : "it is filled to " + Strings::Join(shares, ", ");
    });
}

// By the rectangles that the masks and the screen leave of them: a text's box counts, not only its letters.
void Apart(Journey& journey, Arguments& arguments) {
    const std::string first = arguments.Word();
    const std::string second = arguments.Word();
    journey.Await([first, second]() -> std::string {
        const auto these = View::Find(first);
        const auto those = View::Find(second);
        if (these.empty()) return first + " is not visible";
        if (those.empty()) return second + " is not visible";
        for (const Handle<SceneObject>& one : these) {
            for (const Handle<SceneObject>& other : those) {
                if (one != other && UiQuery::ShownRect(*one).Overlaps(UiQuery::ShownRect(*other)))
                    return fmt::format("{} overlaps {}", one->name, other->name);
            }
        }
        return "";
    });
}

Handle<WebView> ShownWebView() {
    for (Renderer* renderer : Renderer::AllLive()) {
        auto* view = dynamic_cast<WebView*>(renderer);
        if (view && view->IsVisible()) return view;
    }
    return nullptr;
}

void Page(Journey& journey, Arguments& arguments) {
    journey.Await([wanted = arguments.Rest()]() -> std::string {
        const Handle<WebView> view = ShownWebView();
        if (!view) return "no web view is visible";
        return Strings::Contains(view->PageText(), wanted) ? "" : "the page says: " + view->PageText();
    });
}

void Follow(Journey& journey, Arguments& arguments) {
    std::optional<Rect> link;
    journey.Await([&, wanted = arguments.Rest()] {
        const Handle<WebView> view = ShownWebView();
        link = view ? view->RevealLink(wanted) : std::nullopt;
        return link ? "" : "there is no such link";
    });
    Touch::AwaitPoint(journey, "WebViewArea");
    Touch::Tap(journey, link->Center());
}

const StepDefinition Steps[] = {
    {"wait PATH", Wait},
    {"gone PATH", Gone},
    {"ready PATH", [](Journey& journey, Arguments& arguments) { Touch::AwaitPoint(journey, arguments.Word()); }},
    {"blocked PATH", Blocked},
    {"count PATH N", Count},
    {"filled PATH N", Filled},
    {"apart PATH PATH", Apart},
    {"expect PATH [is|not] TEXT", Expect},
    {"page TEXT", Page},
    {"follow TEXT", Follow},
    {"shot NAME", [](Journey& journey, Arguments& arguments) { journey.Screenshot(arguments.Word()); }},
    {"tree", [](Journey&, Arguments&) { fmt::print("{}", View::Describe()); }},
};

}  // namespace

}  // namespace Drive

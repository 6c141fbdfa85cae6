/*
 * Looks at the running scenes as a player would: it finds objects by path, tells where a touch
 * reaches them, and writes down what shows. Find resolves a path to visible objects, and ReachOf
 * probes such an object with raycasts for a point or an obstacle. Tappables and Describe walk all
 * the roots themselves and ask ReachOf about whatever listens to presses. Nothing is kept between
 * calls, so each answer holds for the present frame only.
 */
#include "drive/View.h"

#include "ui/bases/PointInfo.h"
#include "ui/bases/TouchPoints.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Screen.h"
#include "platform/input/Gestures.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace Drive::View {

namespace {

using Objects = std::vector<Handle<SceneObject>>;
using Interest = PointerTarget::Interest;

// A farm has thousands.
constexpr int MaxWorldLines = 60;

// Gives the object's own text, without its children's, or an empty string if it has no live one.
// Splitting into words and joining them again leaves single spaces, so a path need not copy the
// spacing on the screen.
std::string OwnText(const SceneObject& object) {
    const auto text = object.GetComponent<Text>();
    // A space that keeps a name on one line reads as any other.
    return text && text->IsLive()
               ? Strings::Join(Strings::Words(Strings::Replace(text->ShownText(), "\u00A0", " ")), " ")
               : "";
}

void Collect(SceneObject& object, const std::string& name, Objects& found) {
    // An inactive object hides everything below it, so its children are not searched either.
    if (!object.IsActive()) return;
    const bool matches =
        name.starts_with('~') ? Strings::Contains(OwnText(object), name.substr(1)) : object.name == name;
    // The scope may hold an object and also one of its descendants, so the same match can be met
    // twice. For A/B with one A inside another, a B under the inner A is reached from both.
    // Counted twice, it would shift the indexes.
    if (matches && std::count(found.begin(), found.end(), &object) == 0) found.emplace_back(&object);
    for (const Ref<SceneObject>& child : object.ChildList()) Collect(*child, name, found);
}

// A figure of the world that a canvas holds, as a burst in battle set on a unit, is drawn by a camera that the
// canvas's rectangles do not follow: it shows while a picture of its pose lands on the screen.
bool ShowsWorldFigure(const SceneObject& object) {
    if (!object.IsActive()) return false;
    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    const auto cameras = Camera::AllLive();
    for (const auto& part : object.GetComponentsInChildren<SkeletonAnimation>()) {
        const SceneObject& owner = *part->Owner();
        for (const Rect& picture : part->ShownPictures()) {
            const Rect world = owner.WorldTransform().Bounds(picture);
            for (const auto& camera : cameras) {
                // A camera that draws into a texture puts nothing on the screen directly, and one
                // that skips the figure's layer does not draw it.
                if (camera->targetTexture || !camera->SeesLayer(owner.layer)) continue;
                if (camera->WorldToScreen().Bounds(world).Overlaps(screen)) return true;
            }
        }
    }
    return false;
}

void KeepVisible(Objects& objects) {
    std::erase_if(objects, [](const Handle<SceneObject>& object) {
        return !UiQuery::IsVisible(*object) && !ShowsWorldFigure(*object);
    });
}

// Takes "[2]" off the name.
std::optional<int> TakeIndex(std::string& name) {
    const std::size_t open = name.rfind('[');
    if (!name.ends_with(']') || open == name.npos) return std::nullopt;
    // For item[2] the bracket is at 4 and the size is 7, so one character from 5 on is read, the
    // 2, and the name is cut to item. If no number stands between the brackets, they stay part of
    // the name.
    const auto index = Strings::ParseInt(name.substr(open + 1, name.size() - open - 2));
    if (index) name.resize(open);
    return index;
}

// The handler of the press is the object, lies within it, or is the control that it labels.
bool Serves(const Handle<SceneObject>& hit, const Handle<SceneObject>& object) {
    if (hit->IsWithin(object)) return true;
    return object->IsWithin(hit) || object->IsWithin(UiQuery::HandlerOf(hit, Interest::Press));
}

// A map's flags and check points take their presses by a numbered point that the screen looks for under the finger,
// with no handler of their own; a point numbered for no place takes none.
bool IsPoint(const SceneObject& object) {
    const auto point = object.GetComponent<MrlApp::Scenes::Explore::PointInfo>();
    return point && point->pointNo != MrlApp::Scenes::Explore::TouchPoints::NoPoint;
}

bool Listens(const Handle<SceneObject>& object) {
    return UiQuery::HandlerOf(object, Interest::Press) == object || object->GetComponent<TapGesture>() ||
           IsPoint(*object);
}

bool TakesTaps(const Handle<SceneObject>& object) { return Listens(object) && ReachOf(object).point; }

struct Description {
    std::string text;
    int worldLines = 0;

    void Add(const Handle<SceneObject>& object, int depth) {
        if (!object->IsActive()) return;
        // An object above a canvas counts as UI too, so that the cap on world objects cannot cut
        // off the canvas below it.
        const bool isUi = object->GetComponentInParent<Canvas>() || object->GetComponentInChildren<Canvas>();
        // Counts active world objects, whether or not they print a line. Past the cap an object is
        // dropped with all its children.
        if (!isUi && ++worldLines > MaxWorldLines) return;
        // An object that does not show prints nothing, but its children may still show, so the
        // walk goes on below it.
        if (UiQuery::IsVisible(*object)) _AddLine(object, depth);
        for (const auto& child : object->Children()) Add(child, depth + 1);
    }

    void _AddLine(const Handle<SceneObject>& object, int depth) {
        const Rect rect = UiQuery::ScreenRect(*object);
        const std::string words = OwnText(*object);
        // The position is the top left corner with y down, as a PLACE is written: on a screen 720
        // high, a rectangle from 100 to 150 is listed at 570.
        text += fmt::format("{:{}}{}  {:.0f},{:.0f} {:.0f}x{:.0f}{}{}\n", "", 2 * depth, object->name, rect.x,
                            Screen::Height() - rect.Max().y, rect.width, rect.height,
                            words.empty() ? "" : "  \"" + words + "\"", TakesTaps(object) ? "  [tap]" : "");
    }
};

}  // namespace

// Each part of the path is searched at any depth below the matches of the part before, starting
// from all the roots. Matches that do not show still serve as parents for the next part, unless an
// index was given; only the final result is always filtered.
Objects Find(const std::string& path) {
    Objects scope = Scene::AllRoots();
    Objects found;
    bool isFirst = true;
    for (std::string name : Strings::Split(path, '/')) {
        const auto index = TakeIndex(name);
        found.clear();
        for (const auto& object : scope) Collect(*object, name, found);
        if (index) {
            // The index counts visible matches only, from 0, so hidden copies do not shift it. One
            // out of range leaves nothing.
            KeepVisible(found);
            found = *index >= 0 && *index < CountOf(found) ? Objects{found[*index]} : Objects{};
        }
        scope.clear();
        // The next part starts from the children, so A/A needs a second A below the first.
        for (const auto& object : found) std::ranges::copy(object->Children(), std::back_inserter(scope));

        // Only the first part may name a scene, and only without an index. The scene's roots join
        // the scope beside any objects of that name, and if there are none, the roots are
        // themselves the match. The exchange stands first in the condition so that it runs in any
        // case.
        if (const auto scene = Scene::Named(name); std::exchange(isFirst, false) && scene && !index) {
            const Objects roots = scene->Roots();
            scope.insert(scope.end(), roots.begin(), roots.end());
            if (found.empty()) found = roots;
        }
    }
    KeepVisible(found);
    return found;
}

std::string TextOf(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const Handle<Text>& text : object.GetComponentsInChildren<Text>()) {
        const std::string words = OwnText(*text->Owner());
        if (!words.empty() && UiQuery::IsVisible(*text->Owner())) texts.push_back(words);
    }
    return Strings::Join(texts, " ");
}

// Tries the middle first and then four points nearer the edges, so something partly covered can
// still be touched. For a shown part 50x20 at 100,200 these are 125,210, then 110,210 and 140,210,
// then 125,204 and 125,216.
Reach ReachOf(const Handle<SceneObject>& object) {
    const Rect shown = UiQuery::ShownRect(*object);
    if (shown.IsEmpty()) return {.obstacle = "it is off the screen"};
    const bool isUi = object->GetComponentInParent<Canvas>() != nullptr;

    std::string obstacle;
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f), Vec2(0.5f, 0.2f), Vec2(0.5f, 0.8f)}) {
        const Vec2 point = shown.Min() + shown.Size() * share;
        const Handle<SceneObject> hit = UiQuery::Raycast(point);
        // An object of the world is not expected to be hit by the raycast; for it, a point where
        // nothing is hit counts as free.
        if (!hit && !isUi) return {.point = point};
        if (hit && Serves(hit, object)) {
            const auto handler = UiQuery::HandlerOf(hit, Interest::Press);
            const auto control = handler ? handler->GetComponent<Selectable>() : nullptr;
            // A gauge is a disabled slider, whose taps go to the listeners on its object.
            const auto listeners = control ? handler->GetComponent<PointerEvents>() : nullptr;
            const bool isHeard = listeners && !listeners->onClick.IsEmpty();
            // Ends the search at once: the control is the right one, so trying other points would
            // only blur the reason.
            if (control && !control->IsInteractable() && !isHeard) return {.obstacle = "it is disabled"};
            return {.point = point};
        }
        // Keeps the first obstacle, which is the one at the middle.
        if (obstacle.empty()) obstacle = hit ? "it is covered by " + hit->Path() : "nothing there takes touches";
    }
    return {.obstacle = obstacle};
}

std::vector<Tappable> Tappables() {
    std::vector<Tappable> found;
    // A lambda cannot name itself, so it is handed itself as an argument to go down the tree.
    const auto visit = [&found](const auto& self, const Handle<SceneObject>& object) -> void {
        if (!object->IsActive()) return;
        if (Listens(object) && UiQuery::IsVisible(*object)) {
            if (const auto point = ReachOf(object).point) found.push_back({object, glm::round(*point)});
        }
        for (const auto& child : object->Children()) self(self, child);
    };
    for (const Handle<SceneObject>& root : Scene::AllRoots()) visit(visit, root);
    return found;
}

// Returns the first visible text that holds a Japanese character, whole, or an empty string when
// there is none.
std::string Untranslated() {
    const auto isJapanese = [](char32_t c) {
        // Kana, ideographs and the full-width forms; not the ideographic space, which the raid log sets its lines with.
        return (c >= 0x3001 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
    };
    for (const Handle<SceneObject>& root : Scene::AllRoots()) {
        for (const Handle<Text>& text : root->GetComponentsInChildren<Text>()) {
            const std::string words = OwnText(*text->Owner());
            if (std::ranges::any_of(Utf8::Decode(words), isJapanese) && UiQuery::IsVisible(*text->Owner()))
                return words;
        }
    }
    return {};
}

std::string Describe() {
    Description description;
    Handle<Scene> scene;
    for (const Handle<SceneObject>& root : Scene::AllRoots()) {
        // Compares with the scene of the root before, so a heading appears whenever the scene
        // changes, and each heading starts a new allowance of world objects.
        if (std::exchange(scene, root->GetScene()) != root->GetScene()) {
            description.text += "scene " + scene->Name() + "\n";
            description.worldLines = 0;
        }
        description.Add(root, 1);
    }
    return description.text;
}

}  // namespace Drive::View

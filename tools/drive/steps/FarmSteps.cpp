// Touches on the farm, and questions about it.

#include "core/GameManager.h"
#include "core/scenes/FarmStartData.h"
#include "data/VolatilityKey.h"
#include "drive/Touch.h"
#include "farm/Farm.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiQuery.h"

namespace Drive {

namespace {

using MrlApp::GameManager;
using namespace MrlApp::Scenes::Farm;

constexpr int DragFrames = 12;
// A shorter drag would be taken for a tap.
constexpr float ShortestDrag = 40;

Vec2 OnScreen(Vec2 world) { return FarmToScreen(world); }
Rect MiddleOfScreen(float share) {
    return Rect::Between(Screen::Size() * (1 - share) / 2.f, Screen::Size() * (1 + share) / 2.f);
}
bool ReachesFarm(Vec2 point) { return MiddleOfScreen(1).Contains(point) && !UiQuery::Raycast(point); }

// As Journey::Await, on a farm that is shown.
void AwaitOnFarm(Journey& journey, const Callback<std::string()>& problem) {
    journey.Await([&] { return IsFarmLive() ? problem() : "no farm is shown"; });
}

void AwaitUncovered(Journey& journey) {
    AwaitOnFarm(journey, [] {
        const auto cover = UiQuery::Raycast(Screen::Size() / 2.f);
        return cover ? "the farm is covered by " + cover->Path() : "";
    });
}

// ---- What a step aims at

int ReadInt(Arguments& arguments) { return RoundToInt(arguments.Number()); }

IVec2 ReadCell(Arguments& arguments) {
    const int x = ReadInt(arguments);
    return {x, ReadInt(arguments)};
}

std::vector<FarmFigure> ItemsOn(IVec2 cell) {
    std::vector<FarmFigure> items;
    for (const FarmFigure& item : FarmItemFigures()) {
        if (FarmFigureFactsOf(item).footprint.Contains(cell.x, cell.y)) items.push_back(item);
    }
    return items;
}

// A spot of the ground, or else an object that may be yet to come.
struct Target {
    Vec2 ground;
    Callback<FarmFigure()> find;
};

Target ReadTarget(Arguments& arguments) {
    if (arguments.Take("item")) {
        return {
            .find = [cell = ReadCell(arguments)] { return ItemsOn(cell).empty() ? nullptr : ItemsOn(cell).back(); }};
    }
    if (arguments.Take("id")) return {.find = [id = ReadInt(arguments)] { return FarmItemFigure(id); }};
    if (arguments.Take("area")) return {.find = [no = ReadInt(arguments)] { return FarmAreaFigure(no); }};
    if (arguments.Take("preview")) return {.find = FarmPreviewFigure};
    if (arguments.Take("guest")) return {.find = FarmGuestFigure};
    const IVec2 cell = ReadCell(arguments);
    return {.ground = FarmCellPoint(cell.x, cell.y)};
}

Vec2 CenterOf(const FarmFigure& object) { return FarmFigureFactsOf(object).centre; }

// Of the points around the object at which a touch gets to it, the lowest one nearest its middle.
std::optional<Vec2> PointOn(const FarmFigure& object) {
    constexpr int Step = 6, Sideways = 60, Upwards = 150;
    for (int side = 0; side <= Sideways; side += Step) {
        for (int up = 0; up <= Upwards; up += Step) {
            for (const int right : {side, -side}) {
                const Vec2 point = OnScreen(CenterOf(object) + Vec2(right, up));
                if (ReachesFarm(point) && FarmFigureAt(point) == object) return point;
            }
        }
    }
    return {};
}

// ---- Scrolling

// A drag that began on the preview would move that.
Vec2 PanGrip() {
    const FarmFigure preview = FarmPreviewFigure();
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.3f, 0.5f), Vec2(0.7f, 0.5f), Vec2(0.5f, 0.3f), Vec2(0.5f, 0.7f)}) {
        const Vec2 point = Screen::Size() * share;
        const FarmFigure hit = FarmFigureAt(point);
        if (ReachesFarm(point) &&
            !(preview && hit && FarmFigureFactsOf(hit).assetId == FarmFigureFactsOf(preview).assetId))
            return point;
    }
    throw Failure("there is nowhere to take hold of the farm");
}

// Drags the ground until the point is in the middle of the screen, or the view has met the farm's edge.
void ScrollTo(Journey& journey, Vec2 world) {
    while (true) {
        const Vec2 reach = Screen::Size() / 4.f;
        const Vec2 way = glm::clamp(Screen::Size() / 2.f - OnScreen(world), -reach, reach);
        if (glm::length(way) < ShortestDrag) return;
        const Vec2 before = FarmViewNow().min;
        const Vec2 grip = PanGrip();
        Touch::Drag(journey, grip, grip + way, DragFrames, false);
        if (glm::distance(before, FarmViewNow().min) < 1) return;
    }
}

void ScrollIntoView(Journey& journey, Vec2 world) {
    constexpr float ClearShare = 0.6f;
    if (!MiddleOfScreen(ClearShare).Contains(OnScreen(world)) || !ReachesFarm(OnScreen(world)))
        ScrollTo(journey, world);
}

FarmFigure AwaitObject(Journey& journey, const Target& target) {
    FarmFigure object;
    AwaitOnFarm(journey,
                [&] { return IsFarmFigureValid(object = target.find()) ? "" : "there is no such thing on the farm"; });
    return object;
}

Vec2 AwaitPosition(Journey& journey, const Target& target) {
    // The farm's guide leaves only its target open to touches, and holds it off the middle of the screen where the
    // player's avatar would stand under the side buttons: an object that a touch gets to is uncovered enough.
    AwaitOnFarm(journey, [&]() -> std::string {
        const auto cover = UiQuery::Raycast(Screen::Size() / 2.f);
        if (!cover) return "";
        const auto object = target.find ? target.find() : nullptr;
        if (object && IsFarmFigureValid(object) && PointOn(object)) return "";
        return "the farm is covered by " + cover->Path();
    });
    return target.find ? CenterOf(AwaitObject(journey, target)) : target.ground;
}

// The screen point for a touch on the target.
Vec2 Aim(Journey& journey, const Target& target) {
    ScrollIntoView(journey, AwaitPosition(journey, target));
    // A view that still glides after her walk carries the thing away from the point before the touch lands: a player
    // taps what has come to rest.
    std::optional<Vec2> viewBefore;
    AwaitOnFarm(journey, [&] {
        const Vec2 now = FarmViewNow().min;
        const bool isStill = viewBefore && glm::distance(*viewBefore, now) < 0.5f;
        viewBefore = now;
        return isStill ? "" : "the view still moves";
    });
    std::optional<Vec2> point;
    AwaitOnFarm(journey, [&] {
        if (!target.find && ReachesFarm(OnScreen(target.ground))) point = OnScreen(target.ground);
        if (const auto object = target.find ? target.find() : nullptr) point = PointOn(object);
        return point ? "" : "no touch gets to it";
    });
    return *point;
}

// ---- Touches

void Tap(Journey& journey, Arguments& arguments) { Touch::Tap(journey, Aim(journey, ReadTarget(arguments))); }

void Hold(Journey& journey, Arguments& arguments) {
    Touch::Tap(journey, Aim(journey, ReadTarget(arguments)), Time::FramesPerSecond);
}

void Look(Journey& journey, Arguments& arguments) { ScrollTo(journey, AwaitPosition(journey, ReadTarget(arguments))); }

void Drag(Journey& journey, Arguments& arguments) {
    const Target target = ReadTarget(arguments);
    arguments.Take("to");
    const IVec2 cell = ReadCell(arguments);
    const Vec2 from = Aim(journey, target);

    Vec2 way = OnScreen(FarmCellPoint(cell.x, cell.y)) - from;
    if (const auto object = target.find ? target.find() : nullptr)
        way = OnScreen(FarmFigurePlacedAt(object, cell.x, cell.y)) - OnScreen(FarmFigureFactsOf(object).position);
    Touch::Drag(journey, from, from + way, DragFrames, true);
}

// ---- Questions

void ExpectCell(Journey& journey, Arguments& arguments) {
    const IVec2 cell = ReadCell(arguments);
    const bool isNegated = arguments.Take("not");
    arguments.Take("is");
    const std::string wanted = arguments.Word();
    const std::optional<bool> flip = arguments.Take("flipped")     ? std::optional(true)
                                     : arguments.Take("unflipped") ? std::optional(false)
                                                                   : std::nullopt;
    AwaitOnFarm(journey, [&] {
        const auto items = ItemsOn(cell);
        bool holds = items.empty() && wanted == "empty";
        std::string found;
        for (const FarmFigure& item : items) {
            const FarmFigureFacts facts = FarmFigureFactsOf(item);
            holds |= std::to_string(facts.farmItemId) == wanted && facts.isFlipped == flip.value_or(facts.isFlipped);
            found += fmt::format(" {}{}", facts.farmItemId, facts.isFlipped ? " flipped" : "");
        }
        return holds != isNegated ? "" : items.empty() ? "it is empty" : "it holds" + found;
    });
}

void ExpectAvatar(Journey& journey, Arguments& arguments) {
    const IVec2 cell = ReadCell(arguments);
    AwaitOnFarm(journey, [&] {
        const Footprint at = FarmFigureFactsOf(MyAvatarFigure()).footprint;
        return at.Contains(cell.x, cell.y) ? "" : fmt::format("the avatar is at {} {}", at.x, at.y);
    });
}

// So many frames at rest on her cell's middle, where a walk only passes through it.
constexpr int AtRestFrames = 20;

// Until she stands at rest on a cell that no placed item covers but what lies flat: on a taken one she stands inside
// what takes it, and its picture, drawn in front of her, cuts her off at the knees.
void ExpectAvatarStandsClear(Journey& journey, Arguments& arguments) {
    // Seen: nor is anything but a crop, the field she works in, drawn in front of her across her.
    const bool isSeen = arguments.Take("seen");
    if (!isSeen) arguments.Take("clear");
    int atRest = 0;
    std::optional<Vec2> before;
    AwaitOnFarm(journey, [&]() -> std::string {
        const FarmFigure her = MyAvatarFigure();
        const FarmFigureFacts facts = FarmFigureFactsOf(her);
        const Footprint at = facts.footprint;
        const bool isOnCell = glm::distance(facts.position, FarmFigurePlacedAt(her, at.x, at.y)) < 0.5f;
        atRest = isOnCell && before && glm::distance(*before, facts.position) < 0.01f ? atRest + 1 : 0;
        before = facts.position;
        if (atRest < AtRestFrames) return "she is not at rest on a cell";
        // A path under her is no such thing: she stands on it.
        auto items = ItemsOn({at.x, at.y});
        std::erase_if(items, [](const FarmFigure& item) { return FarmFigureFactsOf(item).isGround; });
        if (items.empty() && isSeen) {
            for (const int over : FarmItemsOver(her)) {
                if (!IsFarmCrop(over)) return fmt::format("item {} shows across her on {} {}", over, at.x, at.y);
            }
        }
        if (items.empty()) return "";
        return fmt::format("she stands inside item {} on {} {}", FarmFigureFactsOf(items.front()).farmItemId, at.x,
                           at.y);
    });
}

// Until the visited farm's owner stands where nothing drawn in front of her shows across her.
void ExpectOwnerSeen(Journey& journey, Arguments& arguments) {
    arguments.Take("seen");
    AwaitOnFarm(journey, []() -> std::string {
        const std::vector<int> over = FarmItemsOver(FarmOwnerFigure());
        return over.empty() ? "" : fmt::format("item {} shows across her", over.front());
    });
}

// Looked at once, as the farm stands: a companion walks off on its own.
void ExpectItem(Journey& journey, Arguments& arguments) {
    const int farmItemId = ReadInt(arguments);
    const bool isBeyond = arguments.Take("beyond");
    if (!isBeyond && !arguments.Take("not-over-avatar")) throw Failure("beyond N or not-over-avatar");
    const int reach = isBeyond ? ReadInt(arguments) : 0;
    AwaitUncovered(journey);
    const FarmFigure item = FarmItemFigure(farmItemId);
    if (!item) throw Failure("there is no such item");
    if (!isBeyond) {
        // Where both stand, once each has come to rest on a cell: one that passes her, its sort still to come at its
        // hop's end, stands nowhere.
        int atRest = 0;
        std::optional<std::pair<Vec2, Vec2>> before;
        AwaitOnFarm(journey, [&]() -> std::string {
            const std::pair now(FarmFigureFactsOf(item).position, FarmFigureFactsOf(MyAvatarFigure()).position);
            const auto isOnCell = [](const FarmFigure& figure, Vec2 at) {
                const Footprint cells = FarmFigureFactsOf(figure).footprint;
                return glm::distance(at, FarmFigurePlacedAt(figure, cells.x, cells.y)) < 0.5f;
            };
            const bool isStill = before && glm::distance(before->first, now.first) < 0.01f &&
                                 glm::distance(before->second, now.second) < 0.01f;
            atRest = isStill && isOnCell(item, now.first) && isOnCell(MyAvatarFigure(), now.second) ? atRest + 1 : 0;
            before = now;
            return atRest < AtRestFrames ? "they are not at rest on their cells" : "";
        });
        // Behind her it may stand, where she is drawn over it.
        if (IsFarmItemDrawnAcross(farmItemId, MyAvatarFigure()))
            throw Failure("it stands in front of the avatar, drawn across her");
        return;
    }
    const Footprint at = FarmFigureFactsOf(item).footprint;
    const Footprint her = FarmFigureFactsOf(MyAvatarFigure()).footprint;
    const bool isBeyondHer = at.LastX() < her.x - reach || her.LastX() + reach < at.x || at.LastY() < her.y - reach ||
                             her.LastY() + reach < at.y;
    if (!isBeyondHer) throw Failure(fmt::format("it is at {} {}, the avatar at {} {}", at.x, at.y, her.x, her.y));
}

void ExpectAvatarDrawn(Journey& journey, Arguments& arguments) {
    const bool isBehind = arguments.Take("behind");
    arguments.Take("before");
    const auto object = AwaitObject(journey, ReadTarget(arguments));
    AwaitOnFarm(journey, [&] {
        const bool isFurther = MyAvatarFigure()->Owner()->Position().z > object->Owner()->Position().z;
        return isFurther == isBehind ? "" : isFurther ? "it is drawn behind" : "it is drawn in front";
    });
}

void ExpectDrawnByAvatar(Journey& journey, Arguments& arguments) {
    arguments.Take("within");
    const int reach = ReadInt(arguments);
    AwaitOnFarm(journey, [&] {
        const std::vector<int> amiss = FarmItemsDrawnAmissByMyAvatar(reach);
        return amiss.empty() ? ""
                             : fmt::format("drawn on the wrong side of her: {} of them, the first {}", amiss.size(),
                                           amiss.front());
    });
}

// A mark that a player reads over her is one that is not faded below this.
constexpr float ReadableAlpha = 0.5f;

enum class MarksCounted { Over, Faded, Behind, Across };

// The farm's marks that a player sees over her avatar: drawn nearer than her furthest part, across one of her
// pictures where it shows (its blank margins left out), faded or not, for a faded mark is over her all the same.
// Or those faded below half, wherever they lie; or those drawn behind her though their item is drawn in front of her;
// or those across her whether in front of her or behind, where one behind her still peeks round her hair or hand.
int MarksOverMyAvatar(MarksCounted counted = MarksCounted::Over) {
    const FarmFigure avatar = MyAvatarFigure();
    if (!avatar) return 0;
    float furthest = -std::numeric_limits<float>::infinity();
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& renderer : avatar->Owner()->GetComponentsInChildren<Renderer>()) {
        furthest = std::max(furthest, renderer->Owner()->Position().z);
        nearest = std::min(nearest, renderer->Owner()->Position().z);
    }
    std::vector<Rect> figure;
    for (const auto& part : avatar->Owner()->GetComponentsInChildren<SkeletonAnimation>()) {
        for (const Rect& shown : part->ShownPictures()) figure.push_back(part->Owner()->WorldTransform().Bounds(shown));
    }
    const auto crosses = [&](const Rect& mark) {
        return std::ranges::any_of(figure, [&](const Rect& picture) { return mark.Overlaps(picture); });
    };
    int count = 0;
    for (const FarmFigure& item : FarmItemFigures()) {
        const bool isInFront = item->Owner()->Position().z < nearest;
        const auto counts = [&](const Renderer& picture, const Rect& box) {
            const float z = picture.Owner()->Position().z;
            switch (counted) {
                case MarksCounted::Faded: return picture.color.a < ReadableAlpha;
                case MarksCounted::Behind: return isInFront && z > furthest;
                case MarksCounted::Over: return picture.color.a > 0 && z < furthest && crosses(box);
                case MarksCounted::Across: return picture.color.a > 0 && crosses(box);
            }
            return false;
        };
        // An animal's marks ride on her figure, deeper down than a field's.
        std::vector<Handle<SceneObject>> marks;
        const auto gather = [&marks](const auto& self, const Handle<SceneObject>& under) -> void {
            for (const auto& child : under->Children()) {
                if (child->name == "HPBar" || child->name == "StateIcon")
                    marks.push_back(child);
                else
                    self(self, child);
            }
        };
        gather(gather, item->Owner());
        for (const auto& mark : marks) {
            // A companion's gauge counts once, by its bar and frame together.
            if (mark->name == "HPBar") {
                auto pictures = mark->GetComponentsInChildren<Renderer>();
                std::erase_if(pictures, [](const auto& picture) { return !picture->IsEnabled(); });
                if (pictures.empty() || !mark->IsActive()) continue;
                Rect box;
                for (const auto& picture : pictures)
                    box = box.IsEmpty() ? picture->WorldBounds() : box.Union(picture->WorldBounds());
                count += counts(*pictures.front(), box);
                continue;
            }
            for (const auto& picture : mark->GetComponentsInChildren<Renderer>())
                count += picture->IsEnabled() && counts(*picture, picture->WorldBounds());
        }
    }
    return count;
}

// A tap on the middle of a readable mark over the first item of that master id that shows one: a hen's egg walks
// with her, so a place on the screen finds it only by chance. `held` keeps the finger down for so many frames, as a
// player's tap does, while she walks on; `late` taps where the mark was so many frames before, as a click aimed at
// the picture a player saw reaches the game a moment after it was shown.
void TapMark(Journey& journey, Arguments& arguments) {
    const int farmItemId = ReadInt(arguments);
    // With `body`, the tap aims at the middle of the marked item's own figure, a hen and not her balloon.
    const bool isOnBody = arguments.Take("body");
    const int framesDown = arguments.Take("held") ? ReadInt(arguments) : 1;
    const int framesLate = arguments.Take("late") ? ReadInt(arguments) : 0;
    const auto find = [farmItemId, isOnBody]() -> std::optional<Vec2> {
        for (const FarmFigure& item : FarmItemFigures()) {
            if (FarmFigureFactsOf(item).farmItemId != farmItemId) continue;
            Rect body;
            bool isMarked = false;
            // An animal's marks ride on her figure, deeper down than a field's.
            for (const auto& picture : item->Owner()->GetComponentsInChildren<Renderer>()) {
                if (picture->color.a < ReadableAlpha) continue;
                bool isMark = false;
                for (auto up = picture->Owner(); up && up != item->Owner(); up = up->Parent()) {
                    if (up->name == "StateIcon") isMark = true;
                }
                if (isMark && !isOnBody) return picture->WorldBounds().Center();
                isMarked = isMarked || isMark;
                if (!isMark) body = body.IsEmpty() ? picture->WorldBounds() : body.Union(picture->WorldBounds());
            }
            if (isMarked && !body.IsEmpty()) return body.Center();
        }
        return {};
    };
    std::optional<Vec2> world;
    AwaitOnFarm(journey, [&] { return (world = find()) ? "" : "no such item shows a mark"; });
    ScrollIntoView(journey, *world);
    std::optional<Vec2> viewBefore;
    AwaitOnFarm(journey, [&] {
        const Vec2 now = FarmViewNow().min;
        const bool isStill = viewBefore && glm::distance(*viewBefore, now) < 0.5f;
        viewBefore = now;
        world = find();
        return !world ? "no such item shows a mark" : isStill ? "" : "the view still moves";
    });
    const Vec2 aimed = OnScreen(*world);
    if (framesLate > 0) journey.Step(framesLate);
    Touch::Tap(journey, aimed, framesDown);
}

void ExpectMarksOverAvatar(Journey& journey, Arguments& arguments) {
    const int wanted = ReadInt(arguments);
    const MarksCounted counted = arguments.Take("faded")    ? MarksCounted::Faded
                                 : arguments.Take("behind") ? MarksCounted::Behind
                                 : arguments.Take("across") ? MarksCounted::Across
                                                            : MarksCounted::Over;
    // Throughout so many frames: a mark that leaves shrinks for a moment, and waiting would see it gone.
    const int throughout = arguments.Take("throughout") ? ReadInt(arguments) : 0;
    const auto problem = [&]() -> std::string {
        const int count = MarksOverMyAvatar(counted);
        const char* what = counted == MarksCounted::Faded    ? "faded"
                           : counted == MarksCounted::Behind ? "drawn behind her"
                           : counted == MarksCounted::Across ? "across her"
                                                             : "drawn over her";
        return count == wanted ? "" : fmt::format("{} marks are {}", count, what);
    };
    AwaitOnFarm(journey, problem);
    for (int frame = 0; frame < throughout; ++frame) {
        journey.Step();
        if (const std::string found = IsFarmLive() ? problem() : ""; !found.empty())
            throw Failure(fmt::format("{} after {} frames", found, frame + 1));
    }
}

// The balloons in the view of the items of those master ids that lie on one another, as the eggs of hens that stand
// together: each balloon by the pictures it shows, the egg and its bubble together.
std::string MarksOnEachOther(const std::vector<int>& farmItemIds) {
    const FarmView view = FarmViewNow();
    const Rect seen = Rect::Between(view.min, view.max);
    struct Shown {
        int farmItemId;
        Rect box;
    };
    std::vector<Shown> marks;
    for (const FarmFigure& item : FarmItemFigures()) {
        const int farmItemId = FarmFigureFactsOf(item).farmItemId;
        if (std::ranges::find(farmItemIds, farmItemId) == farmItemIds.end()) continue;
        const auto gather = [&](const auto& self, const Handle<SceneObject>& under) -> void {
            for (const auto& child : under->Children()) {
                if (child->name != "StateIcon") {
                    self(self, child);
                    continue;
                }
                if (!child->IsActive()) continue;
                Rect box;
                for (const auto& picture : child->GetComponentsInChildren<Renderer>()) {
                    if (!picture->IsEnabled() || picture->color.a <= 0) continue;
                    const Rect bounds = picture->WorldBounds();
                    if (!bounds.IsEmpty()) box = box.IsEmpty() ? bounds : box.Union(bounds);
                }
                if (!box.IsEmpty() && box.Overlaps(seen)) marks.push_back({farmItemId, box});
            }
        };
        gather(gather, item->Owner());
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            if (marks[i].box.Overlaps(marks[j].box))
                return fmt::format("a mark of item {} lies on one of item {}", marks[i].farmItemId,
                                   marks[j].farmItemId);
        }
    }
    return "";
}

void ExpectMarksApart(Journey& journey, Arguments& arguments) {
    std::vector<int> farmItemIds;
    while (arguments.StartsWithNumber()) farmItemIds.push_back(ReadInt(arguments));
    if (farmItemIds.empty()) throw Failure("farm-marks-apart takes the master ids whose marks it looks at");
    const int throughout = arguments.Take("throughout") ? ReadInt(arguments) : 0;
    AwaitOnFarm(journey, [&] { return MarksOnEachOther(farmItemIds); });
    for (int frame = 0; frame < throughout; ++frame) {
        journey.Step();
        if (const std::string found = IsFarmLive() ? MarksOnEachOther(farmItemIds) : ""; !found.empty())
            throw Failure(fmt::format("{} after {} frames", found, frame + 1));
    }
}

void ExpectArea(Journey& journey, Arguments& arguments) {
    const int areaNo = ReadInt(arguments);
    const bool isOwned = !arguments.Take("not");
    arguments.Take("owned");
    AwaitOnFarm(journey, [&] {
        return IsFarmAreaOwned(areaNo) == isOwned ? "" : isOwned ? "it is not owned" : "it is owned";
    });
}

// Whether the placing preview stands on the farm, as a player sees it there or not, and whether its squares are
// green (it fits where it stands) or red.
void ExpectPreview(Journey& journey, Arguments& arguments) {
    // Clear: it fits, and no thing stands on a cell beside it, where its picture would lie half over that thing's.
    if (arguments.Take("clear")) {
        return AwaitOnFarm(journey, []() -> std::string {
            const FarmFigure preview = FarmPreviewFigure();
            if (!preview) return "no preview stands on the farm";
            if (IsFarmPreviewRefused()) return "its squares are red";
            const auto [x, y, w, h] = FarmFigureFactsOf(preview).footprint;
            for (const FarmFigure& item : FarmItemFigures()) {
                const FarmFigureFacts facts = FarmFigureFactsOf(item);
                const auto [itemX, itemY, itemW, itemH] = facts.footprint;
                if (itemX <= x + w && x - 1 < itemX + itemW && itemY <= y + h && y - 1 < itemY + itemH)
                    return fmt::format("item {} at {} {} stands beside it at {} {}", facts.farmItemId, itemX, itemY, x,
                                       y);
            }
            return "";
        });
    }
    // Seen: it fits, and no placed thing's picture lies across the middle of its foot.
    if (arguments.Take("seen")) {
        return AwaitOnFarm(journey, []() -> std::string {
            if (!FarmPreviewFigure()) return "no preview stands on the farm";
            if (IsFarmPreviewRefused()) return "its squares are red";
            const std::vector<int> over = FarmItemsOverPreview();
            return over.empty() ? "" : fmt::format("item {} shows across its foot", over.front());
        });
    }
    // Uncovered: it fits, and nothing standing in front of its cells covers any part of its squares, as a bed of
    // sunflowers over a plot's left square.
    if (arguments.Take("uncovered")) {
        return AwaitOnFarm(journey, []() -> std::string {
            if (!FarmPreviewFigure()) return "no preview stands on the farm";
            if (IsFarmPreviewRefused()) return "its squares are red";
            const std::vector<int> over = FarmItemsCoveringPreview();
            return over.empty() ? "" : fmt::format("item {} covers a part of its squares", over.front());
        });
    }
    // Unmarked: it fits, and no mark of the farm lies across what it shows, as a field's water drops over a chick.
    if (arguments.Take("unmarked")) {
        const auto problem = []() -> std::string {
            if (!FarmPreviewFigure()) return "no preview stands on the farm";
            if (IsFarmPreviewRefused()) return "its squares are red";
            return IsFarmPreviewUnderMarks() ? "a mark of the farm lies across it" : "";
        };
        if (!arguments.Take("once")) return AwaitOnFarm(journey, problem);
        if (const std::string found = problem(); !found.empty()) throw Failure(found);
        return;
    }
    const bool isRefused = arguments.Take("refused");
    if (isRefused || arguments.Take("fits")) {
        return AwaitOnFarm(journey, [&]() -> std::string {
            if (!FarmPreviewFigure()) return "no preview stands on the farm";
            const bool refused = IsFarmPreviewRefused();
            return refused == isRefused ? "" : refused ? "its squares are red" : "its squares are green";
        });
    }
    const bool isShown = arguments.Take("shown");
    if (!isShown && !arguments.Take("hidden"))
        throw Failure("farm-preview takes shown, hidden, fits, refused, clear, seen, uncovered or unmarked");
    AwaitOnFarm(journey, [&] {
        const FarmFigure preview = FarmPreviewFigure();
        const bool isSeen = preview && preview->Owner()->IsActive();
        return isSeen == isShown ? "" : isSeen ? "the preview stands on the farm" : "no preview stands on the farm";
    });
}

void ExpectView(Journey& journey, Arguments& arguments) {
    const std::string measure = arguments.Word();
    const int wanted = ReadInt(arguments);
    // The view as it stands: one that glides on and comes to rest there later does not pass.
    const bool isOnce = arguments.Take("once");
    const auto holds = [&]() -> std::string {
        const FarmView view = FarmViewNow();
        const std::map<std::string, float> measures{{"zoom", view.zoom},
                                                    {"left", view.min.x},
                                                    {"right", view.max.x},
                                                    {"bottom", view.min.y},
                                                    {"top", view.max.y}};
        if (!measures.contains(measure)) throw Failure("the view has no " + measure);
        const int found = RoundToInt(measures.at(measure));
        return found == wanted ? "" : fmt::format("it is {}", found);
    };
    if (!isOnce) return AwaitOnFarm(journey, holds);
    AwaitOnFarm(journey, [] { return ""; });
    if (const std::string found = holds(); !found.empty()) throw Failure(found);
}

void List(Journey& journey, Arguments&) {
    AwaitOnFarm(journey, [] { return ""; });
    for (const FarmFigure& item : FarmItemFigures()) {
        const FarmFigureFacts facts = FarmFigureFactsOf(item);
        const auto [x, y, w, h] = facts.footprint;
        const auto point = PointOn(item);
        fmt::print("item {} at {} {}, {} x {}{}, asset {}{}\n", facts.farmItemId, x, y, w, h,
                   facts.isFlipped ? " flipped" : "", facts.assetId,
                   point
                       ? fmt::format(", tapped at {} {}", RoundToInt(point->x), RoundToInt(Screen::Height() - point->y))
                       : "");
    }
    if (const FarmFigure preview = FarmPreviewFigure()) {
        const auto [x, y, w, h] = FarmFigureFactsOf(preview).footprint;
        fmt::print("preview at {} {}, {} x {}\n", x, y, w, h);
    }
    const Footprint avatar = FarmFigureFactsOf(MyAvatarFigure()).footprint;
    fmt::print("avatar at {} {}\n", avatar.x, avatar.y);
    if (const FarmFigure owner = FarmOwnerFigure()) {
        const Footprint at = FarmFigureFactsOf(owner).footprint;
        fmt::print("owner at {} {}\n", at.x, at.y);
    }
}

void OpenSubFarm(Journey& journey, Arguments&) {
    AwaitUncovered(journey);
    GameManager::SetVolatilityData<Ref<FarmStartData>>(MrlApp::VolatilityKey::FarmStartData, Make<FarmStartData>(true));
    GameManager::SceneChange(MrlApp::SceneId::SceneMoveFarm);
}

const StepDefinition Steps[] = {
    {"farm-ready", [](Journey& journey, Arguments&) { AwaitUncovered(journey); }},
    {"farm-tap TARGET", Tap},
    {"farm-tap-mark ID [body] [held FRAMES] [late FRAMES]", TapMark},
    {"farm-hold TARGET", Hold},
    {"farm-drag TARGET to X Y", Drag},
    {"farm-look TARGET", Look},
    {"farm-cell X Y is|not ID|empty [flipped|unflipped]", ExpectCell},
    {"farm-avatar X Y", ExpectAvatar},
    {"farm-avatar-stands clear|seen", ExpectAvatarStandsClear},
    {"farm-owner seen", ExpectOwnerSeen},
    {"farm-item ID beyond N|not-over-avatar", ExpectItem},
    {"farm-avatar-drawn behind|before TARGET", ExpectAvatarDrawn},
    {"farm-drawn-by-avatar within N", ExpectDrawnByAvatar},
    {"farm-marks-over-avatar N [faded|behind|across] [throughout FRAMES]", ExpectMarksOverAvatar},
    {"farm-marks-apart ID... [throughout FRAMES]", ExpectMarksApart},
    {"farm-area N [not] owned", ExpectArea},
    {"farm-preview shown|hidden|fits|refused|clear|seen|uncovered|unmarked [once]", ExpectPreview},
    {"farm-view zoom|left|right|top|bottom N [once]", ExpectView},
    {"farm-list", List},
    {"farm-open-sub", OpenSubFarm},
};

}  // namespace

}  // namespace Drive

#include "core/dialogs/UICommonMessage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Screens.h"
#include "core/scenes/SceneNode.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace MrlApp::Parts::UI {

namespace {

// How far from her pictures a word moved off her stands, in screen pixels.
constexpr float ClearOfAvatarGap = WordSight::Gap;
// Narrower boxes a word over a screen tries, in more lines, where no band is clear at its width: the narrowest fits
// beside her above the open menu, where the tour's words and its arrow took the band under them.
constexpr std::array NarrowerShares{0.65f, 0.5f, 0.35f};
// How finely the nearest clear place is looked for, in screen pixels.
constexpr float PlacePitch = 8;
// The padding of a word drawn close round its letters, vertical and across, in layout units.
const std::vector<float> TightPadding{8, 24};
// The kit's name for a window's title ribbon.
constexpr std::string_view RibbonName = "Ribbon";

// The shift to the clear place nearest `start` for a word drawn as it stands, if there is one.
std::optional<Vec2> NearestClearShift(const Rect& drawn, Vec2 start, const Rect& room, const std::vector<Rect>& avoid) {
    const auto isClear = [&](const Rect& moved) {
        return moved.x >= room.x && moved.Max().x <= room.Max().x && moved.y >= room.y &&
               moved.Max().y <= room.Max().y &&
               std::ranges::none_of(avoid, [&moved](const Rect& part) { return part.Overlaps(moved); });
    };
    std::optional<Vec2> best;
    for (float x = room.x - drawn.x; drawn.x + x + drawn.width <= room.Max().x; x += PlacePitch) {
        for (float y = room.y - drawn.y; drawn.y + y + drawn.height <= room.Max().y; y += PlacePitch) {
            const Vec2 shift{x, y};
            if (best && glm::distance(drawn.Center() + shift, start) >= glm::distance(drawn.Center() + *best, start))
                continue;
            if (isClear({drawn.x + x, drawn.y + y, drawn.width, drawn.height})) best = shift;
        }
    }
    return best;
}

// The clear place nearest where the word stands, in a narrower box if it must be: a battle's party of two and its
// foes leave no band free across the screen at the word's width. Keeps the word as it was where none is clear.
bool NarrowToClearPlace(SceneObject& window, const Handle<SceneObject>& screen, const Rect& room,
                        const std::vector<Rect>& avoid, float scale) {
    const Vec2 size = window.Size();
    const Vec2 start = UiQuery::ScreenRect(window).Center();
    for (const float share : NarrowerShares) {
        window.SetSize({size.x * share, size.y});
        LayoutController::LayOutNow(screen);
        const std::optional<Vec2> best = NearestClearShift(UiQuery::ScreenRect(window), start, room, avoid);
        if (!best) continue;
        window.SetAnchoredPosition(window.AnchoredPosition() + *best / scale);
        return true;
    }
    window.SetSize(size);
    LayoutController::LayOutNow(screen);
    return false;
}

// A window as tall as the letterboxed screen, the Buy window at 1280 x 720, leaves no band round it or its title
// ribbon for the word at its size, and narrower it only grows taller: the word draws closer round its letters, in
// as many lines as it has, and stands at the nearest place that leaves room. Keeps the word as it was where none does.
bool TightenToClearPlace(SceneObject& window, Text& words, const Handle<SceneObject>& screen, const Rect& room,
                         const std::vector<Rect>& avoid, float scale) {
    const auto layout = window.GetComponent<VerticalLayout>();
    if (!layout) return false;
    const Vec2 size = window.Size();
    const std::vector<float> padding = layout->padding;
    const Vec2 start = UiQuery::ScreenRect(window).Center();
    layout->padding = TightPadding;
    window.SetSize({std::min(size.x, words.PreferredWidth() + 2 * TightPadding[1] + 1), size.y});
    LayoutController::LayOutNow(screen);
    if (const std::optional<Vec2> best = NearestClearShift(UiQuery::ScreenRect(window), start, room, avoid)) {
        window.SetAnchoredPosition(window.AnchoredPosition() + *best / scale);
        return true;
    }
    layout->padding = padding;
    window.SetSize(size);
    LayoutController::LayOutNow(screen);
    return false;
}

// Each part grown by the gap, as a word keeps off it.
void KeepOff(std::vector<Rect>& avoid, const std::vector<Rect>& parts, float gap) {
    for (const Rect& part : parts)
        avoid.push_back({part.x - gap, part.y - gap, part.width + 2 * gap, part.height + 2 * gap});
}

// A window's title ribbon stands above its frame, outside the panels a screen names: a word moved over the window
// lay on it.
void AvoidRibbons(const SceneObject& under, std::vector<Rect>& frame) {
    for (const auto& child : under.Children()) {
        if (!child->IsActive()) continue;
        if (child->name == RibbonName && UiQuery::IsVisible(*child)) {
            if (const Rect shown = UiQuery::ShownRect(*child); !shown.IsEmpty()) frame.push_back(shown);
            continue;
        }
        AvoidRibbons(*child, frame);
    }
}

}  // namespace

REGISTER_COMPONENT(UICommonMessage);

void WordSight::Keep(const SceneObject* part) {
    if (!part || !UiQuery::IsVisible(*part)) return;
    if (const Rect shown = UiQuery::ShownRect(*part); !shown.IsEmpty()) kept.push_back(shown);
}

void WordSight::Avoid(const SceneObject* part) {
    if (!part || !UiQuery::IsVisible(*part)) return;
    if (const Rect shown = UiQuery::ShownRect(*part); !shown.IsEmpty()) frame.push_back(shown);
}

void UICommonMessage::Create(const std::string& message, const SceneArgument::Handler& actionEnd, int sortOrder) {
    // A grey button tapped again and again would otherwise say its word once a tap.
    if (!actionEnd && _IsUpOrWaiting(message)) return _HoldAgainIfUp(message);
    const auto argument = Make<UICommonMessageArgument>(message, sortOrder);
    argument->CallbackEnd = actionEnd;
    _Ask(argument);
}

void UICommonMessage::CreateOverMenu(const std::string& message, int sortOrder) {
    if (_IsUpOrWaiting(message)) return _HoldAgainIfUp(message);
    const auto argument = Make<UICommonMessageArgument>(message, sortOrder);
    argument->IsMenuKept = true;
    _Ask(argument);
}

void UICommonMessage::CreateHurriedByTap(const std::string& message, const SceneArgument::Handler& actionEnd,
                                         int sortOrder) {
    const auto argument = Make<UICommonMessageArgument>(message, sortOrder);
    argument->CallbackEnd = actionEnd;
    argument->IsHurriedByTap = true;
    _Ask(argument);
}

void UICommonMessage::_Ask(const Ref<UICommonMessageArgument>& argument) {
    argument->AskedAtPress = Platform::Input::DownCount();
    _waiting.push_back(argument);
    // A second grey button tapped while the first one's word stood got no answer of its own until that had run its
    // time. Words asked for by one tap, or that something waits on, still follow each other.
    if (_addedGivesWay && argument->AskedAtPress > _addedAtPress && GameManager::GetSceneNode(SceneName)) {
        _addedGivesWay = false;
        GameManager::SceneDelete(SceneName);
    }
    if (!_showing || _showing->IsDone()) _showing = StartRoutine(nullptr, _ShowInTurn());
}

Routine UICommonMessage::StartCoroutine() {
    const auto argument = GetArguments<UICommonMessageArgument>();
    if (!argument || !argument->IsMenuKept) co_return co_await SceneRoot::StartCoroutine();
    co_await OnStart(argument);
}

void UICommonMessage::Withdraw(const std::string& message) {
    std::erase_if(_waiting,
                  [&message](const auto& waiting) { return waiting->Message == message && !waiting->CallbackEnd; });
    if (_addedMessage == message && GameManager::GetSceneNode(SceneName)) GameManager::SceneDelete(SceneName);
}

void UICommonMessage::SayWhileGrey(const Handle<Button>& button, const std::string& message, int sortOrder) {
    // One watch for a word however often the grey button is tapped.
    const bool watched = _IsUpOrWaiting(message);
    Create(message, {}, sortOrder);
    if (!watched && button) StartRoutine(nullptr, _WithdrawOnceLit(button, message));
}

Routine UICommonMessage::_WithdrawOnceLit(Handle<Button> button, std::string message) {
    const auto lit = [&button] { return button && button->IsInteractable() && button->Owner()->IsActive(); };
    co_await Until([&] { return !button || lit() || !_IsUpOrWaiting(message); });
    if (lit()) Withdraw(message);
}

void UICommonMessage::KeepInSight(const Handle<Object>& owner, SightOf sight) {
    std::erase_if(_sights, [](const Sight& named) { return !named.owner; });
    _sights.push_back({owner, std::move(sight)});
}

std::optional<WordSight> UICommonMessage::_KeptInSight() {
    std::erase_if(_sights, [](const Sight& named) { return !named.owner; });
    // A copy, since a sight asked may name another.
    const std::vector<Sight> sights = _sights;
    for (auto named = sights.rbegin(); named != sights.rend(); ++named) {
        if (!named->owner) continue;
        std::optional<WordSight> seen = named->sight();
        if (!seen) continue;
        if (const auto screen = named->owner.As<Component>()) AvoidRibbons(*screen->Owner(), seen->frame);
        return seen;
    }
    return std::nullopt;
}

bool UICommonMessage::_IsUpOrWaiting(const std::string& message) {
    if (_addedMessage == message && GameManager::GetSceneNode(SceneName)) return true;
    return std::ranges::any_of(_waiting, [&message](const auto& waiting) { return waiting->Message == message; });
}

// A tap that asks again for the word up is answered by it: it stands its time anew from that tap, where one tapped
// as it was about to go was followed by nothing at all.
void UICommonMessage::_HoldAgainIfUp(const std::string& message) {
    if (_addedMessage != message || !GameManager::GetSceneNode(SceneName)) return;
    const std::int64_t press = Platform::Input::DownCount();
    if (press <= _addedAtPress) return;
    _addedAtPress = press;
    _isAskedAgain = true;
}

// With none up the first is added at once, as it always was; each of the others once the one before has gone.
Routine UICommonMessage::_ShowInTurn() {
    // A game that is reset stops this: what waited belongs to it.
    ScopeExit forget([] { _waiting.clear(); });
    while (!_waiting.empty()) {
        co_await Until([] { return !GameManager::GetSceneNode(SceneName); });
        // A word withdrawn while the one before it showed leaves nothing to add.
        if (_waiting.empty()) break;
        const auto argument = _waiting.front();
        _waiting.pop_front();
        _addedMessage = argument->Message;
        _addedGivesWay = !argument->CallbackEnd;
        _addedAtPress = argument->AskedAtPress;
        GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, false);
    }
}

Routine UICommonMessage::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<UICommonMessageArgument>();
    const auto canvas = Require<Canvas>(CanvasName);
    canvas->sortingOrder = argument->SortOrder;
    Require<Text>("TX_message")->SetText(argument->Message);
    canvas->Owner()->SetActive(true);
    if (_StandClearOfMyAvatar(canvas->Owner()))
        StartRoutine(this, _KeepClearOnFarm(canvas->Owner()));
    else
        StartRoutine(this, _StandClearOfMyAvatarOnceShown(canvas->Owner()));
    StartRoutine(this, _AnimWaitCoroutine());
    if (argument->IsHurriedByTap) StartRoutine(this, _GoOnTap());
}

// Only a press that comes down once the word shows: the one that closed what came before it has been answered.
Routine UICommonMessage::_GoOnTap() {
    const std::int64_t shownAt = Platform::Input::DownCount();
    co_await Until([shownAt] { return Platform::Input::DownCount() != shownAt; });
    DeleteScene();
}

// A word said as a window over the farm closes, or over the curtain of a way home, outlasts what covered her: it
// moves off her once she shows.
Routine UICommonMessage::_StandClearOfMyAvatarOnceShown(Handle<SceneObject> screen) {
    do co_await NextFrame();
    while (!_StandClearOfMyAvatar(screen));
    co_await _KeepClearOnFarm(screen);
}

// What comes under her after the word is placed, as the AP an action took, which floats under her feet once the
// server has answered, moves the word on: "One moment" lay across "AP 29/30 -1".
Routine UICommonMessage::_KeepClearOnFarm(Handle<SceneObject> screen) {
    for (;;) {
        co_await NextFrame();
        if (!screen) co_return;
        if (!_KeptInSight()) _StandClearOfMyAvatar(screen);
    }
}

// The farm centres on her, so a word at the screen's middle lay across her: it stands under her feet where the
// screen has room, else above her head, clear of the farm's buttons. A screen's sight stands in for her, as a herb's
// count in stock under its detail. False while she is not shown, under a window or off the farm with
// nothing kept in sight, and while the view lifts her to make room.
bool UICommonMessage::_StandClearOfMyAvatar(const Handle<SceneObject>& screen) {
    // A screen over the farm that keeps its frame, as an island's map, names its own sight.
    std::optional<WordSight> sight = _KeptInSight();
    const bool isOnFarm = !sight;
    const float gap = isOnFarm ? ClearOfAvatarGap : sight->gap;
    MyAvatarOnFarm avatar = isOnFarm
                                ? Registry::Get(Keys::MyAvatarOnBareFarm)()
                                : MyAvatarOnFarm{.shown = std::move(sight->kept), .frame = std::move(sight->frame)};
    // Nor does it lie on what the tour shows, its words, its mark and what it points at: its "The tour goes on with
    // a tap where it points." lay over the "Sown!" that said where, and over the carrots it pointed at.
    const std::vector<Rect> tourWords = Registry::Get(Keys::TourWordsOnScreen)();
    // Under a window that hides her, as the warehouse, the tour's words are all it keeps clear of: it still waits
    // for her.
    const bool isShown = !avatar.shown.empty();
    if (!isShown && tourWords.empty()) return false;
    const auto motion = Require<Animator>("message_win");
    const Handle<SceneObject> window = motion->Owner();
    // Measured where it comes to rest: placed as it still rose in, a word clear of the policy's last line rose onto
    // it. Its motion goes on from there.
    window->SetAnchoredPosition(window->AnchoredPosition() - motion->OffsetOf(*window));
    LayoutController::LayOutNow(screen);
    const Rect drawn = UiQuery::ScreenRect(*window);
    Rect across;
    const auto takeIn = [&](const Rect& part) {
        if (part.x >= drawn.Max().x || part.Max().x <= drawn.x) return;
        across = across.IsEmpty() ? part : across.Union(part);
    };
    for (const Rect& picture : avatar.shown) takeIn(picture);
    // A word about the placing's preview, as the tour's "Sow the seeds first", lay across the seeds it spoke of.
    for (const Rect& picture : avatar.preview) takeIn(picture);
    const auto crossesTour = [&tourWords](const Rect& moved) {
        return std::ranges::any_of(tourWords, [&moved](const Rect& words) { return words.Overlaps(moved); });
    };
    if (across.IsEmpty() && !crossesTour(drawn)) return isShown;
    // The AP an action took floats under her feet, so a word that moves there keeps clear of it too; only what
    // touches her column counts, as the harvest beside her does not. A gauge that hangs lower than her feet, but
    // within the word's height, lies where the word would land.
    const float reach = gap + drawn.height;
    for (bool isGrown = !across.IsEmpty(); isGrown;) {
        isGrown = false;
        for (const Rect& effect : avatar.effects) {
            const Rect near{across.x, across.y - reach, across.width, across.height + 2 * reach};
            if (!effect.Overlaps(near) || (effect.x >= drawn.Max().x || effect.Max().x <= drawn.x)) continue;
            const Rect grown = across.Union(effect);
            if (grown == across) continue;
            across = grown;
            isGrown = true;
        }
    }
    // A screen's panels may stand where the word does, as an island map's over the middle of a short screen.
    const auto crossesFrame = [&] {
        return !isOnFarm && std::ranges::any_of(avatar.frame, [&](const Rect& part) { return part.Overlaps(drawn); });
    };
    if (!across.Overlaps(drawn) && !crossesFrame() && !crossesTour(drawn)) return isShown;
    // Screen points run up.
    const Rect room = UiQuery::ScreenRect(*screen);

    const auto isClear = [&](const Rect& moved) {
        const auto crosses = [&moved](const Rect& part) { return part.Overlaps(moved); };
        return moved.x >= room.x && moved.Max().x <= room.Max().x && moved.y >= room.y &&
               moved.Max().y <= room.Max().y && !across.Overlaps(moved) &&
               std::ranges::none_of(avatar.frame, crosses) && std::ranges::none_of(avatar.shown, crosses) &&
               std::ranges::none_of(avatar.preview, crosses) && !crossesTour(moved);
    };
    const float scale = drawn.height / std::max(window->LocalRect().height, 1.f);
    std::vector<float> underOrOver;
    if (!across.IsEmpty()) underOrOver = {across.y - gap - drawn.Max().y, across.Max().y + gap - drawn.y};
    for (const Rect& words : tourWords) {
        underOrOver.push_back(words.y - gap - drawn.Max().y);
        underOrOver.push_back(words.Max().y + gap - drawn.y);
    }
    // A screen whose list fills its panel has room left only beyond the panel's own buttons, as under the board's
    // Write, beside the way home.
    for (const Rect& part : avatar.frame) {
        if (isOnFarm || part.x >= drawn.Max().x || part.Max().x <= drawn.x) continue;
        underOrOver.push_back(part.y - gap - drawn.Max().y);
        underOrOver.push_back(part.Max().y + gap - drawn.y);
    }
    const auto standAt = [&](float sideways, float by) {
        if (!isClear({drawn.x + sideways, drawn.y + by, drawn.width, drawn.height})) return false;
        window->SetAnchoredPosition(window->AnchoredPosition() + Vec2(sideways, by) / scale);
        return true;
    };
    // Screen points run up: the room under the word reaches down to the nearest panel below it.
    const auto centredBelow = [&](float by) {
        const Rect moved{drawn.x, drawn.y + by, drawn.width, drawn.height};
        float floor = room.y;
        for (const Rect& part : avatar.frame) {
            if (part.x < moved.Max().x && part.Max().x > moved.x && part.Max().y <= moved.y)
                floor = std::max(floor, part.Max().y);
        }
        return by - std::max(0.f, moved.y - floor) / 2;
    };
    const bool isCentredBelow = sight && sight->isCentredBelow && !across.IsEmpty();
    for (const float by : underOrOver) {
        if (isCentredBelow && by == underOrOver.front() && standAt(0, centredBelow(by))) return isShown;
        if (standAt(0, by)) return isShown;
    }
    // A tall word, a new day's five lines, may find the room under her feet or above her head only beside the farm's
    // buttons at the screen's foot or top: it steps aside from them, the least way first.
    for (const float by : underOrOver) {
        const Rect moved{drawn.x, drawn.y + by, drawn.width, drawn.height};
        std::vector<float> aside;
        for (const Rect& part : avatar.frame) {
            if (!part.Overlaps(moved)) continue;
            aside.push_back(part.Max().x + gap - moved.x);
            aside.push_back(part.x - gap - moved.Max().x);
        }
        std::ranges::stable_sort(aside, {}, [](float shift) { return std::abs(shift); });
        for (const float sideways : aside)
            if (standAt(sideways, by)) return isShown;
    }
    // Over a screen, or beside the tour's words over the open menu, which leave no band clear at its width on the farm.
    if (!isOnFarm || !tourWords.empty()) {
        std::vector<Rect> avoid;
        // Nor against a panel's edge: below the Buy window's buttons it stood glued to them.
        for (const std::vector<Rect>& parts :
             {std::cref(avatar.frame), std::cref(avatar.shown), std::cref(avatar.preview), std::cref(tourWords)})
            KeepOff(avoid, parts, gap);
        if (NarrowToClearPlace(*window, screen, room, avoid, scale)) return isShown;
    }
    if (!isShown) return false;
    // Where neither has room, she stands too low for the word under her feet and too high for it over her head: the
    // view lifts her, once, and the word goes under her feet as the view allows. A screen's sight has no view to lift.
    if (isOnFarm && !std::exchange(_isViewLifted, true)) {
        Registry::Get(Keys::LiftMyAvatarAboveFoot)((drawn.height + 2 * ClearOfAvatarGap) / scale);
        return false;
    }
    // Still no room: the word draws closer round its letters, a gap clear of every part it keeps off, a window's
    // panels and ribbon as much as her, where it had stayed across them.
    std::vector<Rect> apart;
    for (const std::vector<Rect>& parts :
         {std::cref(avatar.frame), std::cref(avatar.shown), std::cref(avatar.preview), std::cref(tourWords)})
        KeepOff(apart, parts, gap);
    if (!across.IsEmpty()) KeepOff(apart, {across}, gap);
    TightenToClearPlace(*window, *Require<Text>("TX_message"), screen, room, apart, scale);
    return true;
}

Routine UICommonMessage::_AnimWaitCoroutine() {
    const auto animator = Require<Animator>("message_win");
    _isAskedAgain = false;
    animator->Play("message_in");
    while (!animator->IsState("message_neutral") || _isAskedAgain) {
        if (_isAskedAgain && !animator->IsState("message_in")) {
            _isAskedAgain = false;
            animator->Play("message_hold");
        }
        co_await NextFrame();
    }
    if (Require<Text>("TX_message")->LineCount() >= AddWaitCount) co_await Seconds(AddWaitSecond);
    DeleteScene();
}

}  // namespace MrlApp::Parts::UI

/*
 * Runs the visit dialog from opening to closing: it binds the presses, turns pages, switches tabs
 * and leaves for another farm. Handlers that change the list first update _tabInfo or _pageInfo,
 * then await _UpdateContents to fetch and draw, and those started by a button end with
 * _UpdatePager to bring the pager into line. OnStart has to build the tabs and the pager before it
 * restores the saved state, since restoring uses both. Closing, visiting and going on to the guild
 * all pass through _SceneDelete, which saves the tab, ranking and page.
 */
#include "farm/ui/visiting/ModalUserSearch.h"

#include "core/ClickEvents.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/GameText.h"
#include "data/VolatilityKey.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/ui/visiting/ModalUserSeachAndMove.h"
#include "platform/input/Gestures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "texts/Visit.h"
#include "ui/paging/MrlScrollRectPager.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(ModalUserSearch);

namespace {

constexpr int ClickLayer = 0;
constexpr int PagerKind = 6;

// A button where there is one, else the picture that takes the touch.
Handle<Component> PressTarget(const Handle<SceneObject>& target) {
    if (!target) return nullptr;
    if (const auto button = target->GetComponent<Button>()) return button;
    if (const auto image = target->GetComponent<Image>()) return image;
    return target->GetComponent<RawImage>();
}

}  // namespace

void ModalUserSearch::Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalUserSearchArgument>();
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalUserSearch>(argument);
}

Routine ModalUserSearch::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalUserSearchArgument>();
    if (!_sceneArg) co_return;
    _pageInfo = Make<PageInfoData>();
    _clickEvents = Make<ClickEvents>();
    SetUICanvas(canvasTop, _sceneArg->SortOrder);
    GameManager::GameText->Load(TextLabel::FILE_VISIT);
    co_await Until([] { return GameManager::GameText->IsLoaded(TextLabel::FILE_VISIT); });

    _SetupContents();
    const auto flick = Require("Scroll View")->AddComponent<FlickGesture>([](FlickGesture& gesture) {
        gesture.flickTime = 0.1f;
        gesture.minDistance = 1;
    });
    flick->onFlicked.Add(this, Bind(this, &ModalUserSearch::_FlickHandler));
    // The pager must exist before the next line, because _LoadVolatilityData uses it without a
    // check.
    co_await _AddPager();
    _LoadVolatilityData();
    _UpdateTab();
    co_await _UpdateContents();
    // Only once the first list is in.
    canvasTop->Owner()->SetActive(true);
}

void ModalUserSearch::OnDestroy() {
    for (const auto& item : _items) item->Dispose();
}

void ModalUserSearch::_SetupContents() {
    const auto top = canvasTop->Owner();
    const auto contents = top->Require("contents");
    for (int type = 0; type < 3; ++type) {
        const std::string name = fmt::format("tab0{}", type + 1);
        // The reference holds for this round only: the next emplace_back may move the vector's
        // elements.
        TabData& tab = _tabInfo.Tabs.emplace_back();
        tab.Type = type;
        tab.GoOn = contents->Require("tab_on")->Require(name);
        tab.GoOff = contents->Require("tab_off")->Require(name);
        // Only the unlit look takes presses, so the tab being shown has nothing to press. The int
        // stored here must stay an int, as _OnTab reads it with any_cast<int>, which throws on
        // another type.
        _AddClick(tab.GoOff, &ModalUserSearch::_OnTab, type);
        if (type != ToInt(TabType::Ranking)) continue;
        // Having this vector is what makes a tab count as the ranking in IsRanking, and with it
        // what picks the page slot in GetPageDataIdx.
        tab.Ranking.emplace();
        for (const auto& [kind, button] : {std::pair{RankingType::Week, "BTN_week"}, {RankingType::Total, "BTN_total"}})
            tab.Ranking->push_back({ToInt(kind), tab.GoOn->Require(button)->Require("btn_bg_on")});
    }
    for (int i = 0; i < CountOf(itemUsers); ++i) {
        const auto item = _items.emplace_back(Make<ItemData>(itemUsers[i]));
        // Both looks lead to the same handler with the panel's index; _Visit tells the player's
        // own card apart. The blank look gets no press.
        _AddClick(item->GoBgMyself, &ModalUserSearch::_OnThumbnail, i);
        _AddClick(item->GoBgOther, &ModalUserSearch::_OnThumbnail, i);
    }
    // Stays hidden until _SetupCardamon has a featured player to put in it.
    itemCardamon->SetActive(false);

    _goGuild = top->Require("Independent");
    _goFavoriteEmpty = top->Require("NoFavorites");
    const auto toGuild = _goGuild->Require("BTN_toGuild");
    toGuild->SetActive(GameManager::UserData->Profile->isGuildOpen);
    if (GameManager::UserData->Profile->isGuildOpen) _AddClick(toGuild, &ModalUserSearch::_OnGuild, {});

    _AddClick(top->Require("BTN_Close"), &ModalUserSearch::_OnClose, {}, MrlSE::se0002);
    _goLeft = top->Require("BTN_Guide_L");
    _goRight = top->Require("BTN_Guide_R");
    _AddClick(_goLeft, &ModalUserSearch::_OnLeft, {}, MrlSE::se0001);
    _AddClick(_goRight, &ModalUserSearch::_OnRight, {}, MrlSE::se0001);
    _AddClick(top->Require("BTN_search"), &ModalUserSearch::_OnSearch, {});
    _btnMyRank = top->Require<Button>("BTN_myRnak");
    _AddClick(_btnMyRank->Owner(), &ModalUserSearch::_OnMyRank, {});
    _goMyRankOff = top->Require("BTN_myRnak_off");
    _AddClick(_goMyRankOff, &ModalUserSearch::_OnMyRankOff, {}, MrlSE::se0003);
    const auto& ranking = _tabInfo.Tabs.at(ToInt(TabType::Ranking)).GoOn;
    _AddClick(ranking->Require("BTN_week"), &ModalUserSearch::_OnRankWeek, {});
    _AddClick(ranking->Require("BTN_total"), &ModalUserSearch::_OnRankTotal, {});
}

void ModalUserSearch::_AddClick(const Handle<SceneObject>& target, Routine (ModalUserSearch::*routine)(std::any),
                                std::any arg, MrlSE sound) {
    if (const auto pressed = PressTarget(target))
        _clickEvents->AddClick(ClickLayer, pressed, Bind(this, routine), {}, std::move(arg), sound);
}

Routine ModalUserSearch::_AddPager() {
    // The pager's routine is started on its own rather than awaited. The wait below ends as soon
    // as _PagerBeginCallback has stored the handle.
    StartRoutine(
        this, MrlScrollRectPager::Create(PagerKind, canvasTop->Owner()->Require("Window"),
                                         Bind(this, &ModalUserSearch::_PagerSelectCallback),
                                         Bind(this, &ModalUserSearch::_PagerBeginCallback), _sceneArg->SortOrder + 1));
    co_await Until([this] { return static_cast<bool>(_pageInfo->Pager); });
}

void ModalUserSearch::_PagerBeginCallback(Handle<MrlScrollRectPager> pager) { _pageInfo->Pager = pager; }

void ModalUserSearch::_PagerSelectCallback(int index) {
    // The pager counts from 0 and CurPage from 1, so index 2 means page 3. An index that matches
    // the current page is dropped, which spares a second fetch when the pager reports a page
    // already set.
    if (!_pageInfo->Pager || index + 1 == _pageInfo->CurPage) return;
    _pageInfo->SetCurPage(index + 1);
    _pageInfo->Pager->SetSelectPage(index);
    StartRoutine(this, _UpdateContents());
}

// ---- What the next opening starts from

void ModalUserSearch::_LoadVolatilityData() {
    const auto saved = GameManager::GetVolatilityData<Ref<VolatilityData>>(VolatilityKey::UserSearchData);
    if (!saved) return;
    // A tab outside the list falls back to the first. This relies on _SetupContents having filled
    // Tabs: with no tabs, GetTabData on the next line would throw.
    _tabInfo.TabType = saved->TabIdx >= 0 && saved->TabIdx < CountOf(_tabInfo.Tabs) ? saved->TabIdx : 0;
    _tabInfo.GetTabData().RankingIdx = saved->RankingIdx;
    // Forced because no total is known yet: with TotalPage at 0, SetCurPage would turn a saved
    // page 4 into 1. The pager is likewise given 4 pages for now, so that index 3 exists; the
    // first reply brings the real count.
    _pageInfo->SetCurPageForce(saved->PageIdx);
    _pageInfo->Pager->SetPageNum(saved->PageIdx);
    _pageInfo->Pager->SetPage(saved->PageIdx - 1);
}

void ModalUserSearch::_SaveVolatilityData() {
    const auto saved = Make<VolatilityData>();
    saved->TabIdx = _tabInfo.GetTabData().Type;
    saved->RankingIdx = _tabInfo.GetTabData().RankingIdx;
    saved->PageIdx = _pageInfo->CurPage;
    GameManager::SetVolatilityData<Ref<VolatilityData>>(VolatilityKey::UserSearchData, saved);
}

// ---- Presses

Routine ModalUserSearch::_OnClose(std::any) {
    _SceneDelete();
    co_return;
}

Routine ModalUserSearch::_OnLeft(std::any) { return _AddPage(-1); }

Routine ModalUserSearch::_OnRight(std::any) { return _AddPage(1); }

Routine ModalUserSearch::_AddPage(int step) {
    const int page = _pageInfo->CurPage + step;
    // Checked here because SetCurPage would clamp instead of refusing: on page 3 of 3, a step of 1
    // would fetch page 3 again. With TotalPage at 0 every step is refused.
    if (page < 1 || page > _pageInfo->TotalPage) co_return;
    _pageInfo->SetCurPage(page);
    co_await _UpdateContents();
    _UpdatePager();
}

void ModalUserSearch::_FlickHandler() {
    const auto layer = _clickEvents->GetClickEvent(ClickLayer);
    // A flick doesn't come through ClickEvents, so it has to look at the layer's busy flag itself.
    // _FlickPage then sets that flag for as long as its page loads.
    if (!layer || layer->IsBusy) return;
    const auto flick = Require<FlickGesture>("Scroll View");
    // A flick to the left has a negative x and goes to the next page; any other goes back one.
    StartRoutine(this, _FlickPage(flick->ScreenFlickVector().x < 0 ? 1 : -1));
}

Routine ModalUserSearch::_FlickPage(int step) {
    const auto layer = _clickEvents->GetClickEvent(ClickLayer);
    layer->SetBusy();
    // Released on every way out, the dialog's end included.
    const ScopeExit release([layer] { layer->ResetBusy(); });
    co_await _AddPage(step);
}

Routine ModalUserSearch::_OnSearch(std::any) {
    _isModalWait = true;
    ModalUserSeachAndMove::Create(Bind(this,
                                       [this](bool isReturn) {
                                           _isModalWait = false;
                                           // False means a visit has begun, so this dialog closes
                                           // as well. True only ends the wait and leaves the list
                                           // as it was.
                                           if (!isReturn) _SceneDelete();
                                       }),
                                  _sceneArg->SortOrder + 2);
    co_await Until([this] { return !_isModalWait; });
}

Routine ModalUserSearch::_OnMyRank(std::any) {
    if (!_tabInfo.GetTabData().IsRanking()) co_return;
    // Forced because SetCurPage would raise 0 to 1. The page that the reply names replaces the 0
    // in _TakeList.
    _pageInfo->SetCurPageForce(0);
    co_await _UpdateContents();
    _UpdatePager();
}

Routine ModalUserSearch::_OnMyRankOff(std::any) {
    Parts::UI::UICommonMessage::Create(
        GameManager::GameText->GetText(TextLabel::FILE_VISIT, TextLabel::VISIT_RANKING_MYSELF_WHERE), {},
        _sceneArg->SortOrder + 2);
    co_return;
}

Routine ModalUserSearch::_OnRankWeek(std::any) { return _OnRankingKind(ToInt(RankingType::Week)); }

Routine ModalUserSearch::_OnRankTotal(std::any) { return _OnRankingKind(ToInt(RankingType::Total)); }

Routine ModalUserSearch::_OnRankingKind(int kind) {
    TabData& tab = _tabInfo.GetTabData();
    if (!tab.IsRanking() || tab.RankingIdx == kind) co_return;
    tab.RankingIdx = kind;
    _UpdateRanking();
    co_await _UpdateContents();
    _UpdatePager();
}

Routine ModalUserSearch::_OnTab(std::any tabType) {
    const int type = std::any_cast<int>(tabType);
    if (type == _tabInfo.TabType) co_return;
    // The page must be saved before TabType changes, since GetPageDataIdx works from the tab
    // shown. Leaving the all-time ranking saves to slot 2 + 1 = 3; arriving at the favourites then
    // loads slot 1.
    _pageInfo->SavePage(_tabInfo.GetPageDataIdx());
    _tabInfo.TabType = type;
    _pageInfo->LoadPage(_tabInfo.GetPageDataIdx());
    _UpdateTab();
    co_await _UpdateContents();
    _UpdatePager();
}

Routine ModalUserSearch::_OnThumbnail(std::any index) {
    const int at = std::any_cast<int>(index);
    // Panels can outnumber the entries: with 3 members, a press on index 4 does nothing.
    if (at < 0 || at >= CountOf(_pageInfo->Member)) co_return;
    _Visit(_pageInfo->Member[at]->memberId);
}

Routine ModalUserSearch::_OnCardamon(std::any) {
    if (_pageInfo->CardamonId) _Visit(*_pageInfo->CardamonId);
    co_return;
}

void ModalUserSearch::_Visit(const std::string& memberId) {
    // One's own card leads nowhere, and says so: the tap had gone unanswered.
    if (memberId == GameManager::UserData->OwnerProf->memberId) {
        Parts::UI::UICommonMessage::Create(
            GameManager::GameText->GetText(TextLabel::FILE_VISIT, TextLabel::VISIT_MYSELF_CARD), {},
            _sceneArg->SortOrder + 2);
        return;
    }
    GameManager::MoveOtherFarm(memberId);
    _SceneDelete();
}

Routine ModalUserSearch::_OnGuild(std::any) {
    // Set before the dialog goes, because the argument is what carries the choice to the end
    // action.
    _sceneArg->SetCallGuild(true);
    _SceneDelete();
    co_return;
}

void ModalUserSearch::_SceneDelete() {
    // Guards against a second call, which would save the state and remove the texts again.
    if (IsDestroyed()) return;
    for (const auto& item : _items) item->Dispose();
    _SaveVolatilityData();
    GameManager::GameText->Remove(TextLabel::FILE_VISIT);
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Farm

#include "farm/ui/menu/MenuUIFarm.h"

#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"
#include "data/user/UserProfile.h"
#include "data/user/UserTutorial.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"
#include "platform/anim/Animator.h"
#include "platform/base/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/paging/MrlScrollRect.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(MenuUIFarm);

namespace {

using SelectType = MenuUIFarm::SelectType;
using Scenes::Farm::FarmManager;

constexpr int ClickLayer = 0;
constexpr float PageWidth = 1200;
constexpr int PageCount = 2;
constexpr int NoBonusPercent = 100;

// The marks that a full list of notices sets anew.
constexpr std::array<std::pair<NoticeType, SelectType>, 4> ListedMarks{{{NoticeType::QuestNew, SelectType::Quest},
                                                                        {NoticeType::CraftNew, SelectType::Processing},
                                                                        {NoticeType::MarketNew, SelectType::Store},
                                                                        {NoticeType::ShopNew, SelectType::Shop}}};

// The features that the server opens as the player gets on.
constexpr std::array<std::pair<SelectType, bool UserProfile::*>, 3> OpenFlags{
    {{SelectType::PiyoHouse, &UserProfile::isExteriorOpen},
     {SelectType::PointExchange, &UserProfile::isExchangeOpen},
     {SelectType::Guild, &UserProfile::isGuildOpen}}};

const UserProfile& Profile() { return *GameManager::UserData->Profile; }

bool IsFarmMode(SelectType type) { return type >= SelectType::Move; }

bool HopsWhenUnfolded(SelectType type) { return type >= SelectType::Processing && type < SelectType::MenuMax; }

bool IsOpenToPlayer(SelectType type) {
    return std::ranges::all_of(OpenFlags,
                               [type](const auto& flag) { return flag.first != type || Profile().*flag.second; });
}

bool IsOwnFarmShown() {
    const auto owner = GameManager::UserData->OwnerProf;
    return owner && owner->userRelation == Relation::Self;
}

}  // namespace

void MenuUIFarm::Create(const SelectAction& actionSelect, const SceneArgument::Handler& actionBegin) {
    if (GetComponent()) return;
    const auto argument = Make<MenuUIFarmArgument>();
    argument->ActionSelect = actionSelect;
    argument->CallbackBegin = actionBegin;
    AddScene<MenuUIFarm>(argument);
}

Handle<MenuUIFarm> MenuUIFarm::GetComponent() { return FindLoaded<MenuUIFarm>(); }

bool MenuUIFarm::IsScene(const std::string& sceneName) { return static_cast<bool>(GameManager::GetScene(sceneName)); }

// ---- Start

Routine MenuUIFarm::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    std::erase(Modals(), this);
    _argument = args.As<MenuUIFarmArgument>();
    if (!_argument) co_return;

    SetUICanvas("CV_MenuUI_00", UISortOrder::FarmMainMenu);
    _FindParts();
    _SetupPages();
    _SetupButtons();
    Watch(this, [] { return Profile().exploreExpAddTimes; }, Bind(this, &MenuUIFarm::_UpdateExploreBonus));
    Watch(
        this, [this] { return _OrderUnderDialogs(); }, Bind(this, [this](int order) {
            if (UICanvas) UICanvas->sortingOrder = order;
        }));
    StartRoutine(this, _UpdateMenuSet(_mode));
    OnLockUpdate();
    _SetLockUpdate();
}

// A dialog or question that opens over a screen below the folded menu dims the screen: the menu goes under that dim
// too, where the Menu stood bright over the window and a tap on it unfolded the menu across its words and its OK.
// A screen's own canvas stands lower than any dialog, so a dim below the dialogs' orders leaves the menu above.
int MenuUIFarm::_OrderUnderDialogs() {
    if (std::ranges::count(Modals(), this) != 0) return UISortOrder::FarmMainMenu;
    const auto dim = GameManager::BackTransBGObject();
    if (!dim || !dim->IsActive()) return UISortOrder::FarmMainMenu;
    const int order = dim->GetComponent<Canvas>()->sortingOrder;
    if (order < UISortOrder::Window - 1 || order >= UISortOrder::FarmMainMenu) return UISortOrder::FarmMainMenu;
    return order - 1;
}

void MenuUIFarm::_FindParts() {
    _menuSetAnimator = Require<Animator>("MenuSet");
    _menuButtonAnimator = Require<Animator>("menuButton/menu_button");
    _modeButtons = Require("mode_buttons");
    _newMark = Require("menuButton/BTN_Menu/IMG_newMark");
    _closePanel = Require("Panel_menuClose");
    _closePanel->SetActive(false);
}

void MenuUIFarm::_SetupPages() {
    _scroll = Require<MrlScrollRect>("MenuSet/Scroll View");
    _scroll->Initialize(PageWidth, 0, Bind(this, &MenuUIFarm::_UpdateScrollView), {});
    _scroll->SetPageAndNum(PageCount, 1, 0, 0);
}

void MenuUIFarm::_SetupButtons() {
    _clickEvents = Make<ClickEvents>();
    _clickEvents->AddClick(ClickLayer, Require<Button>("BTN_Guide_L"), Bind(this, &MenuUIFarm::_OnLeft));
    _clickEvents->AddClick(ClickLayer, Require<Button>("BTN_Guide_R"), Bind(this, &MenuUIFarm::_OnRight));
    const auto toggle = Bind(this, &MenuUIFarm::_OnMenu);
    _clickEvents->AddClick(ClickLayer, Require<Button>("BTN_Menu"), toggle, {}, {}, MrlSE::se0001);
    _clickEvents->AddClick(ClickLayer, _closePanel->GetComponent<Button>(), toggle, {}, false, MrlSE::se0001);

    for (const Entry& entry : _Entries()) {
        const auto button = _buttons[entry.type] = Require<Button>(entry.buttonName);
        _clickEvents->AddClick(ClickLayer, button, Bind(this, [this, entry] { return _OnEntry(entry); }));
    }
    // The server opens the exchange with the first exchange points: until then its grey button says where they come.
    _buttons.at(SelectType::PointExchange)->onRefusedClick.Add(this, Bind(this, &MenuUIFarm::_OnExchangeShut));
}

void MenuUIFarm::_OnExchangeShut() {
    if (IsOpenToPlayer(SelectType::PointExchange) ||
        GameManager::UserData->Tutorial->IsLock(Tutorial::LockNo::PointExchange))
        return;
    GameManager::PlaySE(MrlSE::se0003);
    UICommonMessage::Create(
        Localize("交換ポイントはポストボックスに届くプレゼントや報酬で手に入り、最初のポイントでポイント交換が開きます"
                 "。中の「ポイントをためる」では作物や木材もポイントにできます。"),
        {}, UISortOrder::MessageOnModal);
}

// ---- The selection

void MenuUIFarm::SetSelectCallback(const Callback<>& action) {
    if (const auto menu = GetComponent(); menu && menu->_argument) menu->_argument->SetSelectCallback(action);
}

void MenuUIFarm::OnDestroy() {
    // The open screen's action keeps that screen, whose way home keeps this menu.
    if (_argument) _argument->SetSelectCallback(nullptr);
    _actionMoveEnd = nullptr;
}

Callback<> MenuUIFarm::GetSelectCallback() {
    const auto menu = GetComponent();
    return menu && menu->_argument ? menu->_argument->ActionSelectOnScene : nullptr;
}

MenuUIFarm::SelectType MenuUIFarm::GetSelect() {
    const auto menu = GetComponent();
    return menu ? menu->_select : SelectType::None;
}

void MenuUIFarm::SetSelect(SelectType select) {
    if (const auto menu = GetComponent()) menu->ChangeSelect(select);
}

void MenuUIFarm::ChangeSelect(SelectType select) {
    if (select == _select) return;
    if (const auto button = _buttons.Get(_select)) button->SetInteractable(true);
    if (!IsFarmMode(select)) {
        if (const auto button = _buttons.Get(select)) button->SetInteractable(false);
        _select = select;
    }
    if (_argument) _argument->RemoveSelectCallback();
}

void MenuUIFarm::PushUIBtn(SelectType select, const Ref<IReturnListData>& data, const ReturnListAction& actionReturn) {
    // Screens also end, and report it, when the farm and the menu go.
    if (IsDestroyed()) return;
    if (IsFarmMode(select)) _SetMode(MenuMode::CloseWait);
    if (_select == SelectType::None) {
        _argument->ActionSelect.CallIfSet(select, data, actionReturn);
        return ChangeSelect(select);
    }
    // A screen that gives up while the farm is being left (to the title, say) has no farm to go back to.
    const auto farm = GameManager::FarmMgr();
    if (!farm) return;
    // On the way home the screen has already gone, and the farm stays hidden until the curtain has fallen: the Menu
    // alone would stand bright on the bare screen under it. It goes with the screen, and comes back with the farm
    // under the curtain that lifts, also where the screen had put it away.
    const bool isMenuHidden = select == SelectType::None;
    if (isMenuHidden) SetActiveMenu(false);
    farm->FarmFunction->StartSceneFromOtherScene(Bind(this, [this, select, data, actionReturn, isMenuHidden] {
        _argument->ActionSelectOnScene.CallIfSet();
        if (isMenuHidden) SetActiveMenu(true);
        if (select == SelectType::None && _argument->ActionSelect) {
            _argument->ActionSelect(select, data, actionReturn);
            FarmManager::FarmFadeIn();
        }
        ChangeSelect(select);
    }));
}

// ---- Folding and unfolding

void MenuUIFarm::MoveOut(const Callback<>& actionEnd) {
    if (!Owner()->IsActiveSelf()) return actionEnd.CallIfSet();
    _actionMoveEnd = actionEnd;
    _SetMode(MenuMode::CloseWait);
}

void MenuUIFarm::MoveIn(const Callback<>& actionEnd) {
    // Also while it is still folding, or it would hide afterwards with nobody left to bring it back.
    if (_mode != MenuMode::CloseWait) return;
    Owner()->SetActive(true);
    _actionMoveEnd = actionEnd;
    _SetMode(MenuMode::Start);
}

void MenuUIFarm::Close() {
    if (Owner()->IsActiveSelf() && _mode != MenuMode::CloseWait) _SetMode(MenuMode::Start);
}

void MenuUIFarm::SetActiveMenu(bool isActive) { _menuButtonAnimator->Owner()->SetActive(isActive); }

// Only the close panel passes an argument.
void MenuUIFarm::HoldTaps(double seconds) { _tapsHeldUntil = Time::UnscaledNow() + seconds; }

Routine MenuUIFarm::_OnMenu(std::any arg) {
    if (_mode != MenuMode::Open && Time::UnscaledNow() < _tapsHeldUntil) co_return;
    if (_mode == MenuMode::Open) {
        _SetMode(MenuMode::Close);
    } else if (!arg.has_value()) {
        _SetMode(MenuMode::Open);
    }
    co_return;
}

void MenuUIFarm::_SetMode(MenuMode mode) {
    if (std::exchange(_mode, mode) != mode && _menuSetAnimator) StartRoutine(this, _UpdateMenuSet(mode));
}

bool MenuUIFarm::_IsUnfolded() const { return _menuSetAnimator->IsState("MenuOpen"); }

Routine MenuUIFarm::_UpdateMenuSet(MenuMode mode) {
    if (!_IsUnfolded()) {
        if (mode == MenuMode::Open) _OpenMenuSet();
        if (mode == MenuMode::CloseWait) Owner()->SetActive(false);
    } else if (mode == MenuMode::Start) {
        _FoldMenuSet("Neutral", "MenuButton_neutral");
    } else if (mode != MenuMode::Open) {
        _FoldMenuSet("Close", "MenuButton_close");
    }
    co_await NextFrame();
    _UpdateMenuNewIcon();
}

void MenuUIFarm::_OpenMenuSet() {
    _Animate("Open", "MenuButton_open");
    for (const auto& [type, button] : _buttons) {
        if (HopsWhenUnfolded(type) && type != _select && button->IsInteractable())
            button->GetComponent<Animator>()->SetTrigger("Up");
    }
    if (std::ranges::count(Modals(), this) == 0) {
        Modals().emplace_back(this);
        UpdateOrders();
    }
    _scroll->SetPage(0, 0);
    // A guild's master may have answered while the player stayed on the farm. Any word that opens closes the menu,
    // so it waits until the player has folded it or gone on from it.
    Registry::Get(Keys::TellGuildApplicationAnswer).CallIfSet([menu = Handle<MenuUIFarm>(this)] {
        return menu && menu->_mode == MenuMode::Open;
    });
}

void MenuUIFarm::_FoldMenuSet(const char* trigger, const char* buttonState) {
    _Animate(trigger, buttonState);
    _modeButtons->SetActive(false);
}

void MenuUIFarm::_Animate(const char* trigger, const char* buttonState) {
    _menuSetAnimator->SetTrigger(trigger);
    _menuButtonAnimator->Play(buttonState);
    StopAndClear(_waitAnimation);
    _waitAnimation = StartRoutine(this, _WaitAnimation(), Bind(this, &MenuUIFarm::_ActionWaitAnimationEnd));
}

Routine MenuUIFarm::_WaitAnimation() {
    const TouchBlock block;
    co_await NextFrame();
    // An animator that is hidden stands still.
    co_await Until([this] { return !_menuButtonAnimator->IsLive() || _menuButtonAnimator->NormalizedTime() >= 1; });
}

void MenuUIFarm::_ActionWaitAnimationEnd() {
    _waitAnimation = nullptr;
    _closePanel->SetActive(_mode == MenuMode::Open);
    if (_mode == MenuMode::Open) {
        if (_select == SelectType::None && IsOwnFarmShown()) _modeButtons->SetActive(true);
    } else {
        std::erase(Modals(), this);
        UpdateOrders();
        if (_mode == MenuMode::CloseWait) Owner()->SetActive(false);
    }
    std::exchange(_actionMoveEnd, nullptr).CallIfSet();
}

// ---- Pages

Routine MenuUIFarm::_UpdateScrollView(int hIndex, int) {
    Require("BTN_Guide_L")->SetActive(hIndex != 0);
    Require("BTN_Guide_R")->SetActive(hIndex == 0);
    co_return;
}

Routine MenuUIFarm::_OnLeft() {
    _scroll->AddHScroll(-1);
    co_return;
}

Routine MenuUIFarm::_OnRight() {
    _scroll->AddHScroll(1);
    co_return;
}

// ---- Marks and locks

void MenuUIFarm::SetNotice(const Ref<UserNotice>& notice) {
    if (notice->type == NoticeType::InviteGuild || notice->type == NoticeType::RequestGuild)
        _SetNewIcon(SelectType::Guild, true);
    for (const auto& [noticeType, entry] : ListedMarks) {
        if (notice->type == noticeType) _SetNewIcon(entry, true);
    }
}

void MenuUIFarm::SetNoticeType(const std::vector<NoticeType>& types) {
    _hasNotice = false;
    _UpdateMenuNewIcon();
    for (const auto& [noticeType, entry] : ListedMarks) _SetNewIcon(entry, std::ranges::count(types, noticeType) > 0);
}

void MenuUIFarm::_SetNewIcon(SelectType type, bool isOn) {
    const auto button = _buttons.Get(type);
    if (!button) return;
    button->Require("IMG_newMark")->SetActive(isOn);
    _hasNotice |= isOn;
    _UpdateMenuNewIcon();
}

void MenuUIFarm::_UpdateMenuNewIcon() {
    if (_newMark) _newMark->SetActive(_hasNotice && !_IsUnfolded());
}

void MenuUIFarm::_UpdateExploreBonus(int percent) {
    const auto badge = Require("expx2");
    badge->SetActive(percent != NoBonusPercent);
    badge->Require<Text>("TXM_num")->SetText(Format::Float(static_cast<float>(percent) / NoBonusPercent));
}

void MenuUIFarm::OnLockUpdate() {
    const auto layer = _clickEvents ? _clickEvents->GetClickEvent(ClickLayer) : nullptr;
    if (!layer) return;
    for (const Entry& entry : _Entries()) {
        if (!entry.lockNo) continue;
        const bool isOn = !GameManager::UserData->Tutorial->IsLock(*entry.lockNo) && IsOpenToPlayer(entry.type);
        if (const auto behavior = layer->GetBehavior(_buttons.at(entry.type))) behavior->SetIsOn(isOn);
    }
}

void MenuUIFarm::_SetLockUpdate() {
    if (std::ranges::all_of(OpenFlags, [](const auto& flag) { return Profile().*flag.second; })) return;
    for (const auto& flag : OpenFlags)
        Watch(this, [flag] { return Profile().*flag.second; }, Bind(this, [this](bool) { OnLockUpdate(); }));
}

}  // namespace MrlApp::Parts::UI

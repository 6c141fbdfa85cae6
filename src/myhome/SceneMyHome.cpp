#include "myhome/SceneMyHome.h"

#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/scenes/SceneModal.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "farm/Farm.h"
#include "help/HelpModalList.h"
#include "myhome/Conf.h"
#include "myhome/ContentBase.h"
#include "objects/HObjectAvatar.h"
#include "objects/HObjectAvatarLoadConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace MrlApp::Scenes::MyHome {

REGISTER_COMPONENT(SceneMyHome);

namespace {

constexpr int BtnLayerNone = -1;
// Between the last tab and the help button that closes their row, in screen points.
constexpr float HelpGap = 8;
constexpr std::array TabToggles{"TG_Category01", "TG_Category02", "TG_Category03"};
constexpr std::array ContentNames{Conf::ContentAvatarName, "contents_equipment", "contents_item_kouka"};

}  // namespace

void SceneMyHome::Create(Mode mode, TabType startTab, const Handle<Farm::FarmManager>& farmManager,
                         const Callback<>& endAction, const Handle<HObjectAvatar>& avatar) {
    AddScene<SceneMyHome>(Make<MyHome::SceneArgument>(mode, startTab, farmManager, endAction, avatar));
}

bool SceneMyHome::IsOffered(Mode mode, TabType tab) {
    if (tab == TabType::None) return false;
    return mode == Mode::Normal || ToInt(mode) == ToInt(tab) + 1;
}

TabType SceneMyHome::CheckModeAndStartTab(Mode mode, TabType startTab) {
    if (IsOffered(mode, startTab)) return startTab;
    return mode == Mode::Normal ? TabType::Avatar : static_cast<TabType>(ToInt(mode) - 1);
}

Routine SceneMyHome::OnStart(Ref<Scenes::SceneArgument> args) {
    co_await GameManager::Ready();
    co_await Until([] { return Farm::IsFarmFadeOutEnd(); });
    _sceneArgument = args.As<MyHome::SceneArgument>();
    if (!_sceneArgument) _sceneArgument = Make<MyHome::SceneArgument>(Mode::Normal, TabType::None);
    _sceneArgument->StartTab = CheckModeAndStartTab(_sceneArgument->Mode, _sceneArgument->StartTab);

    co_await LoadResources(this, {PrefabNo::ChangeItem, PrefabNo::EquipItemIcon, PrefabNo::EquipItemIconRemove,
                                  PrefabNo::AvatarScrollViewContents});
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, [this] { Exit(false); }));

    _currentTabType = TabType::None;
    _isTabChange = true;
    _clickEvents = Make<Parts::ClickEvents>();
    _canvasTop = Owner()->Require(CanvasName);
    _clickEvents->AddClick(Conf::BtnLayer1, _canvasTop->Require<Button>("BTN_Home"), Bind(this, &SceneMyHome::OnHome),
                           {}, {}, Parts::ClickEvents::DecideSound);
    _clickEvents->AddClick(Conf::BtnLayer1, _canvasTop->Require<Button>("BTN_Help"), Bind(this, &SceneMyHome::_OnHelp),
                           {}, {}, Parts::ClickEvents::DecideSound);
    for (int no = 0; no < CountOf(TabToggles); ++no) {
        const auto tab = static_cast<TabType>(no);
        const auto toggle = _canvasTop->Require<Toggle>(TabToggles.at(no));
        const bool isShown = IsOffered(_sceneArgument->Mode, tab);
        toggle->Owner()->SetActive(isShown);
        if (!isShown) continue;
        toggle->SetIsOnWithoutNotify(tab == _sceneArgument->StartTab);
        _clickEvents->AddClick(Conf::BtnLayer1, toggle, Bind(this, &SceneMyHome::_OnTabClick), {}, tab,
                               Conf::SelectSound);
    }
    for (const auto* name : ContentNames) {
        const auto content = _canvasTop->Require<ContentBase>(name);
        content->SetScene(this);
        _contents.push_back(content);
    }
    _help = _canvasTop->Require("Top/BTN_Help");
    _helpByFigure = _help->AnchoredPosition();
    ::MrlApp::Parts::UI::UICommonMessage::KeepInSight(
        this, [scene = Handle<SceneMyHome>(this)] { return scene ? scene->_WordSight() : std::nullopt; });

    _canvasTop->SetActive(true);
    Farm::FarmFadeIn();
    _isTabChange = false;
    co_await _TabChange(_sceneArgument->StartTab);
}

Handle<ContentBase> SceneMyHome::_Content(TabType tab) const {
    for (const auto& content : _contents) {
        if (content && content->TabType() == tab) return content;
    }
    return nullptr;
}

void SceneMyHome::_SetToggles(TabType current) {
    for (int no = 0; no < CountOf(TabToggles); ++no) {
        if (const auto toggle = _canvasTop->Find<Toggle>(TabToggles.at(no)); toggle && toggle->Owner()->IsActiveSelf())
            toggle->SetIsOnWithoutNotify(no == ToInt(current));
    }
}

void SceneMyHome::StartTabChange(TabType changeTabType) {
    if (changeTabType == _currentTabType || _isTabChange) return;
    StartRoutine(this, _TabChange(changeTabType));
}

// The new tab comes first; when the old one cannot be left (an outfit that was not saved), the new one goes again.
Routine SceneMyHome::_TabChange(TabType changeTabType) {
    if (std::exchange(_isTabChange, true)) co_return;
    SetTouchDisable(true);
    const ScopeExit release([this] {
        _isTabChange = false;
        SetTouchDisable(false);
    });
    const int layer = _clickEvents->CurrentLayer();
    _clickEvents->SetCurrentLayer(BtnLayerNone);
    const ScopeExit restore([this, layer] { _clickEvents->SetCurrentLayer(layer); });

    const auto next = _Content(changeTabType);
    if (!next) co_return;
    // It stood clear of the board it was said over, not of the next one; it has been read by the time of the tap.
    ::MrlApp::Parts::UI::UICommonMessage::Withdraw(Localize("新しい見た目を保存しました。"));
    co_await next->ContentEnable(true);
    if (const auto current = _Content(_currentTabType)) {
        co_await current->ContentEnable(false);
        if (current->IsShown()) {
            co_await next->ContentEnable(false);
            _SetToggles(_currentTabType);
            co_return;
        }
    }
    _currentTabType = changeTabType;
    _PlaceHelp(changeTabType);
}

// By the figure's head on the dress-up; the other tabs have no figure, so there it would float alone in the sky, and
// it closes the row of tabs instead.
void SceneMyHome::_PlaceHelp(TabType current) {
    if (!_help) return;
    if (current == TabType::Avatar) return _help->SetAnchoredPosition(_helpByFigure);
    // A mode that offers one tab shows only its toggle.
    Handle<SceneObject> last;
    for (const auto* name : TabToggles) {
        if (const auto toggle = _canvasTop->Find(std::string("Top/Tabs/") + name); toggle && toggle->IsActiveSelf())
            last = toggle;
    }
    if (!last) return;
    const Rect tab = last->WorldRect();
    const Rect help = _help->WorldRect();
    const Vec2 to(tab.Max().x + HelpGap - help.x, tab.y + (tab.height - help.height) / 2 - help.y);
    _help->SetAnchoredPosition(_help->AnchoredPosition() + _help->Parent()->ToLocal(to) - _help->Parent()->ToLocal({}));
}

// "Your new look was saved." is said as dress-up goes, over the tab that comes: it stands clear of that tab's board,
// where it covered a slot's "Choose an accessory.".
std::optional<::MrlApp::Parts::UI::WordSight> SceneMyHome::_WordSight() const {
    // A dialog over the room, as the accessory picker, keeps its words where it says them.
    if (_isClosed || !_canvasTop || !SceneModal::Modals().empty()) return std::nullopt;
    for (const auto& content : _contents) {
        if (!content || !content->Owner()->IsActive()) continue;
        ::MrlApp::Parts::UI::WordSight sight;
        for (const char* name : {"Top/BTN_Home", "Top/Tabs", "Top/BTN_Help"}) sight.Avoid(_canvasTop->Find(name).Get());
        // Dress-up's words, as "Nothing to undo yet", lay across her pigtail beside the middle: they keep clear of
        // her and of the buttons under her.
        if (content->TabType() == TabType::Avatar) {
            sight.Keep(content->Owner()->Find("Stage").Get());
            for (const char* name : {"BTN_nugu", "BTN_hanten", "BTN_modosu"})
                sight.Avoid(content->Owner()->Find(name).Get());
            return sight;
        }
        sight.Keep(content->Owner()->Find("Board").Get());
        return sight;
    }
    return std::nullopt;
}

Routine SceneMyHome::OnHome() {
    if (const auto current = _Content(_currentTabType)) {
        co_await current->ContentEnable(false);
        // An outfit that could not be saved keeps the player here, with the message on screen.
        if (current->IsShown()) co_return;
    }
    Exit(true);
    co_await NextFrame();
}

Routine SceneMyHome::_OnTabClick(std::any tab) {
    StartTabChange(std::any_cast<TabType>(tab));
    co_await NextFrame();
}

Routine SceneMyHome::_OnHelp() {
    HelpModalList::Create(HelpId::MyHome_ChangingClothes, {}, UISortOrder::ItemDetail);
    co_await NextFrame();
}

void SceneMyHome::Exit(bool isReturnFarmScene) {
    if (std::exchange(_isClosed, true)) return;
    if (_sceneArgument->IsAvatarModify && _sceneArgument->Avatar)
        _sceneArgument->Avatar->ChangeAvatar(HObjectAvatar::LoadConfig(GameManager::UserData->Costume, false));
    Registry::Get(Keys::SetHubSelectCallback)(nullptr);
    if (isReturnFarmScene) _sceneArgument->EndAction.CallIfSet();
    DeleteScene();
}

void SceneMyHome::OnDestroy() {
    _isClosed = true;
    ReleaseResources();
}

}  // namespace MrlApp::Scenes::MyHome

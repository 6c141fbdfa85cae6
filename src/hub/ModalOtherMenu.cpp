/*
 * Builds a modal list of secondary features and reports the chosen one through the argument that
 * Create makes. OnStart wires the buttons, notes those with a tutorial lock and lets OnLockUpdate
 * switch them on or off. Closing goes through _CloseWith; entries with a dialog of their own open
 * it first and report Other. The title entry skips this and restarts the game.
 */
#include "hub/ModalOtherMenu.h"

#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "core/dialogs/ModalWebview.h"
#include "data/GameType.h"
#include "data/UISortOrder.h"
#include "data/enums/TutorialEnums.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserTutorial.h"
#include "platform/ui/Button.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalOtherMenu);

namespace {

using Tutorial::LockNo;

// _Add keeps buttons with this mark out of _locks, so OnLockUpdate leaves them alone.
constexpr int NoLock = -1;
constexpr int MenuOrder = UISortOrder::MainMenuOnModal;

}  // namespace

void ModalOtherMenu::Create(const SceneArgument::Handler& actionEnd, bool isGuildNotice) {
    const auto argument = Make<ModalOtherMenuArgment>();
    argument->IsGuildNotice = isGuildNotice;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalOtherMenu>(argument);
}

Routine ModalOtherMenu::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<ModalOtherMenuArgment>();
    if (!_argument) co_return;
    const auto canvas = SetUICanvas(CanvasName, MenuOrder);
    _clickEvents = Make<ClickEvents>();

    // result is captured by value, since the callback runs after this lambda has returned; a
    // capture by reference would read a parameter that is gone.
    const auto closing = [this](ResultType result) {
        return Bind(this, [this, result] { return _CloseWith(result); });
    };
    _Add("BTN_Close", NoLock, closing(ResultType::Close));
    _Add("BTN_myhome", ToInt(LockNo::MyHome), closing(ResultType::MyHome));
    _Add("BTN_piyolhouse", ToInt(LockNo::PiyoHouse), closing(ResultType::PiyoHouse));
    _Add("BTN_guild", ToInt(LockNo::Guild), closing(ResultType::Guild));
    _Add("BTN_pointExchange", ToInt(LockNo::PointExchange), closing(ResultType::PointExchage));
    _Add("BTN_zukan", ToInt(LockNo::Zukan), closing(ResultType::Album));
    _Add("BTN_invite", NoLock, Bind(this, &ModalOtherMenu::_OnInvite));
    _Add("BTN_oshirase", NoLock, Bind(this, &ModalOtherMenu::_OnNotice));
    _Add("BTN_help", ToInt(LockNo::Help), Bind(this, &ModalOtherMenu::_OnHelp));
    _Add("BTN_ranking", ToInt(LockNo::Ranking), closing(ResultType::Ranking));
    _Add("BTN_search", ToInt(LockNo::OtherUser), Bind(this, &ModalOtherMenu::_OnSearch));
    _Add("BTN_option", ToInt(LockNo::Option), Bind(this, &ModalOtherMenu::_OnOption));
    _Add("BTN_backToTitle", NoLock, Bind(this, &ModalOtherMenu::_OnTitle));

    Require("BTN_oshirase")->SetActive(true);
    Require("BTN_search")->SetActive(true);
    if (_argument->IsGuildNotice) Require("BTN_guild/IMG_newMark")->SetActive(true);
    canvas->SetActive(true);
    // One below the menu's own order, so that the background lies under the menu.
    GameManager::SetBackTransBG(true, MenuOrder - 1);
    // Comes after the last _Add, because it walks the _locks that those calls filled.
    OnLockUpdate();
}

void ModalOtherMenu::_Add(std::string_view name, int lockNo, Callback<Routine()> routine) {
    const auto button = Require<Button>(name);
    // Layer 0 is the one OnLockUpdate asks for the button's behavior.
    _clickEvents->AddClick(0, button, std::move(routine), {}, {}, ClickEvents::DecideSound);
    if (lockNo != NoLock) _locks.emplace_back(lockNo, button);
}

void ModalOtherMenu::OnLockUpdate() {
    const auto& tutorial = *GameManager::UserData->Tutorial;
    const auto& profile = *GameManager::UserData->Profile;
    const auto layer = _clickEvents->GetClickEvent(0);
    const auto enable = [&](const Handle<Button>& button, bool isOn) {
        if (const auto behavior = layer->GetBehavior(button)) behavior->SetIsOn(isOn);
    };
    // The tutorial's state goes first and the four flags below overwrite it. Ranking with its lock
    // open but isTutorialEnd false is switched on here, then off again.
    for (const auto& [lockNo, button] : _locks) enable(button, !tutorial.IsLock(static_cast<LockNo>(lockNo)));
    // A locked entry of these four is opened by its flag: nothing adds a lock today, so it cannot arise.
    const std::pair<LockNo, bool> flags[] = {{LockNo::PiyoHouse, profile.isExteriorOpen},
                                             {LockNo::PointExchange, profile.isExchangeOpen},
                                             {LockNo::Guild, profile.isGuildOpen},
                                             {LockNo::Ranking, profile.isTutorialEnd}};
    for (const auto& [lockNo, flag] : flags) {
        for (const auto& [number, button] : _locks)
            if (number == ToInt(lockNo)) enable(button, flag);
    }
}

Routine ModalOtherMenu::_CloseWith(ResultType result) {
    co_await NextFrame();
    // Stored before the scene is deleted: the argument starts as Close, and that is what would be
    // read from it otherwise.
    _argument->Result = result;
    GameManager::SetBackTransBG(false);
    GameManager::SceneDelete(SceneName);
}

// It leads nowhere, and the menu stays.
Routine ModalOtherMenu::_OnInvite() { co_await NextFrame(); }

Routine ModalOtherMenu::_OnNotice() {
    co_await NextFrame();
    // Cleared before the web view opens, or the flag from an earlier notice would end the wait
    // below at once.
    _isWebClosed = false;
    ModalWebview::Create(GameType::UrlInfomation,
                         Bind(this, [this](const Ref<SceneArgument>&) { _isWebClosed = true; }), MenuOrder, "");
    co_await Until([this] { return _isWebClosed; });
    co_await _CloseWith(ResultType::Other);
}

Routine ModalOtherMenu::_OnHelp() {
    co_await NextFrame();
    Registry::Get(Keys::OpenHelp)(HelpId::TopMenu, {}, MenuOrder);
    // Does not wait for the help to be closed, unlike the notice: the menu goes while the help is
    // open.
    co_await _CloseWith(ResultType::Other);
}

Routine ModalOtherMenu::_OnSearch() {
    co_await NextFrame();
    Registry::Get(Keys::OpenLogin)({}, ChildSortOrder);
    co_await _CloseWith(ResultType::Other);
}

Routine ModalOtherMenu::_OnOption() {
    co_await NextFrame();
    Registry::Get(Keys::OpenOptions)([](const Ref<SceneArgument>&) {}, ChildSortOrder);
    co_await _CloseWith(ResultType::Other);
}

Routine ModalOtherMenu::_OnTitle() {
    co_await NextFrame();
    // Dropped before the restart, so that what is stored under this key is not carried past the
    // title.
    GameManager::RemoveVolatilityData("FarmStartData");
    GameManager::RestartToTitle();
}

}  // namespace MrlApp::Parts::UI

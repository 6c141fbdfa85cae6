// What each button of the hub menu opens.

#include "actions/OceanActions.h"
#include "actions/companions/ActionOtomo.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/scenes/FarmStartData.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/frames/UIMyFarmFrame.h"
#include "farm/ui/menu/MenuUIFarm.h"
#include "farm/ui/visiting/ModalUserSearch.h"
#include "farm/world/FarmManager.h"
#include "farm/world/SceneFarm.h"
#include "texts/OtomoMenu.h"

namespace MrlApp::Parts::UI {

namespace {

// Ties the hub menu's buttons to what they open. A tap comes through _OnEntry, which runs the
// opener from the table or, for a farm mode, only selects it. An opener of a screen first calls
// SelectBtn, so that PushUIBtn can deal with whatever is open, and then starts the screen, as a
// rule with a way home that ends in selecting None. Where the answer to a request decides whether
// there is anything to show, the selection waits for that answer. Options, help and the user
// search leave the selection alone, so the screen under them stays noted as open.
constexpr int ScreenOrder = UISortOrder::FarmOnScene;
constexpr int DialogOrder = UISortOrder::MainMenuOnModal;

// Takes the name by value: the routine sleeps while the file loads, and the condition refers to
// its own copy, not to a string of the caller's.
Routine LoadTexts(std::string file) {
    GameManager::GameText->Load(file);
    co_await Until([&] { return GameManager::GameText->IsLoaded(file); });
}

}  // namespace

std::span<const MenuUIFarm::Entry> MenuUIFarm::_Entries() {
    using enum SelectType;
    using Tutorial::LockNo;
    // Static, since the span handed out only points at the rows. Each buttonName must exist in the
    // scene, as _SetupButtons requires it. A row without a lockNo is passed over by OnLockUpdate,
    // so its button is never locked there. StorePut and OtherScene have no row because no button
    // leads to them: the code below selects them.
    static constexpr Entry Entries[] = {
        {Quest, "BTN_Quest", LockNo::Quest, &MenuUIFarm::_OnQuest},
        {Processing, "BTN_Process", LockNo::Craft, &MenuUIFarm::_OnProcessing},
        {Store, "BTN_Sundries", LockNo::Store, &MenuUIFarm::_OnStore},
        {Shop, "BTN_Shop", LockNo::Shop, &MenuUIFarm::_OnShop},
        {Alchemy, "BTN_Alchemy", LockNo::Renkin, &MenuUIFarm::_OnAlchemy},
        {Explore, "BTN_Tanken", LockNo::Explore, &MenuUIFarm::_OnExplore},
        {Otomo, "BTN_Traning", LockNo::Otomo, &MenuUIFarm::_OnOtomo},
        {Post, "BTN_Post", LockNo::Post, &MenuUIFarm::_OnPost},
        {UserSearchList, "BTN_user", LockNo::OtherUser, &MenuUIFarm::_OnUserSearchList},
        {Warehouse, "BTN_warehouse", LockNo::Warehouse, &MenuUIFarm::_OnWarehouse},
        {MyHome, "BTN_Myhome", LockNo::MyHome, &MenuUIFarm::_OnMyHome},
        {PiyoHouse, "BTN_Piyohouse", LockNo::PiyoHouse, &MenuUIFarm::_OnPiyoHouse},
        {Guild, "BTN_Guild", LockNo::Guild, &MenuUIFarm::_OnGuild},
        {PointExchange, "BTN_Point", LockNo::PointExchange, &MenuUIFarm::_OnPointExchange},
        {Album, "BTN_Album", LockNo::Zukan, &MenuUIFarm::_OnAlbum},
        {Option, "BTN_Option", LockNo::Option, &MenuUIFarm::_OnOption},
        {Help, "BTN_help", {}, &MenuUIFarm::_OnHelp},
        {Move, "BTN_mode_move", {}, nullptr},
        {Receive, "BTN_mode_storage", {}, nullptr},
        {Attach, "BTN_mode_mix", {}, nullptr},
        {Sell, "BTN_mode_sale", {}, nullptr},
    };
    return Entries;
}

// The entry is a copy, so it outlasts the wait for the next frame.
Routine MenuUIFarm::_OnEntry(Entry entry) {
    co_await NextFrame();
    if (entry.open) {
        (this->*entry.open)();
    } else {
        // These are farm modes, so PushUIBtn also sends the menu to CloseWait, which folds it and
        // hides its button.
        SelectBtn(entry.type);
    }
}

Callback<> MenuUIFarm::_Home() { return Bind(this, &MenuUIFarm::_HomeCallback); }

// For openers whose end reports a bool. Both answers lead home alike.
Callback<void(bool)> MenuUIFarm::_HomeWithFlag() {
    return Bind(this, [this](bool) { _HomeCallback(); });
}

// ---- Screens in the farm's place

void MenuUIFarm::_OnQuest() {
    SelectBtn(SelectType::Quest);
    Registry::Get(Keys::OpenQuests)(_HomeWithFlag(), {});
}

void MenuUIFarm::_OnProcessing() {
    // Selecting comes before opening here and in the openers below: a change of the selection
    // forgets the closing callback, so one that the new screen had already registered would be
    // lost.
    SelectBtn(SelectType::Processing);
    Registry::Get(Keys::OpenProcessing)(_Home());
    _SetMode(MenuMode::Close);
}

void MenuUIFarm::_OnShop() {
    SelectBtn(SelectType::Shop);
    Registry::Get(Keys::OpenShop)(_HomeWithFlag());
}

void MenuUIFarm::_OnAlchemy() {
    SelectBtn(SelectType::Alchemy);
    Registry::Get(Keys::OpenAlchemy)(_Home(), ScreenOrder);
}

void MenuUIFarm::_OnWarehouse() {
    SelectBtn(SelectType::Warehouse);
    GameManager::FarmMgr()->FarmFunction->StartOpenWarehouseByMenu();
}

void MenuUIFarm::_OnMyHome() {
    SelectBtn(SelectType::MyHome);
    Registry::Get(Keys::OpenMyHome)(_Home());
}

void MenuUIFarm::_OnPiyoHouse() {
    SelectBtn(SelectType::PiyoHouse);
    Registry::Get(Keys::OpenPiyoHouse)(_HomeWithFlag());
}

void MenuUIFarm::_OnGuild() {
    SelectBtn(SelectType::Guild);
    // SetNoticeType leaves the guild's mark alone, so it is put out here, when the player goes to
    // look.
    _SetNewIcon(SelectType::Guild, false);
    const auto farm = Scenes::Farm::SceneFarm::GetFarmManager();
    if (!farm || farm->IsMyFarm()) {
        Registry::Get(Keys::OpenGuild)(_Home(), ScreenOrder);
        return;
    }
    // A neighbour's farm shows help and presents by the guild the player was in when it opened: once she has left
    // or joined a guild here, the way back leads home rather than to a farm that offers what she may no longer do.
    const int joinedAt = GameManager::UserData->Profile->guildJoinTime;
    Registry::Get(Keys::OpenGuild)(Bind(this,
                                        [this, joinedAt] {
                                            if (GameManager::UserData->Profile->guildJoinTime == joinedAt) {
                                                _HomeCallback();
                                                return;
                                            }
                                            // Stored before the scene change, so that it is in
                                            // place when the farm starts.
                                            GameManager::SetVolatilityData<Ref<Scenes::Farm::FarmStartData>>(
                                                VolatilityKey::FarmStartData, Make<Scenes::Farm::FarmStartData>(false));
                                            GameManager::SceneChange(SceneId::SceneMoveFarm);
                                        }),
                                   ScreenOrder);
}

void MenuUIFarm::_OnPointExchange() {
    SelectBtn(SelectType::PointExchange);
    Registry::Get(Keys::OpenPointExchange)(_Home());
}

void MenuUIFarm::_OnAlbum() {
    SelectBtn(SelectType::Album);
    Registry::Get(Keys::OpenAlbum)(_Home(), ScreenOrder);
}

// ---- Screens that hand over to another

void MenuUIFarm::_OnStore() { _ActionStartStore(nullptr, nullptr); }

// Serves both the menu's button, with no record, and the way back from StorePut, with the record
// to go on from. The handler is there only to fit ReturnListAction.
void MenuUIFarm::_ActionStartStore(const Ref<IReturnListData>& data, const SceneArgument::Handler&) {
    SelectBtn(SelectType::Store);
    Registry::Get(Keys::OpenStore)(_HomeWithFlag(), Bind(this, &MenuUIFarm::_ActionStoreEnd), data);
}

void MenuUIFarm::_ActionStoreEnd(const Ref<IReturnListData>& market) {
    // StorePut is a farm mode, so it folds the menu away and never becomes the selection itself.
    PushUIBtn(SelectType::StorePut, market, Bind(this, &MenuUIFarm::_ActionStartStore));
}

void MenuUIFarm::_OnPost() {
    SelectBtn(SelectType::Post);
    Registry::Get(Keys::OpenPost)(_HomeWithFlag(), Bind(this, &MenuUIFarm::_ActionPostEnd));
}

void MenuUIFarm::_ActionPostEnd(bool toWarehouse) {
    // The post may also report its end while the farm and the menu are going, when there is no
    // farm left to open a warehouse in.
    if (!toWarehouse || IsDestroyed()) return;
    // OtherScene rather than Warehouse: it becomes the selection, yet greys no button of the menu.
    SelectBtn(SelectType::OtherScene);
    GameManager::FarmMgr()->FarmFunction->StartOpenWarehouse(nullptr, nullptr);
}

// ---- Screens that ask first

void MenuUIFarm::_OnOtomo() { StartRoutine(this, _OpenCompanions()); }

Routine MenuUIFarm::_OpenCompanions() {
    // Lives as long as the routine, so touches stay blocked through the request and the loading of
    // the texts.
    const TouchBlock block;
    const auto action = Make<ActionOtomo>(GameManager::UserData->Profile);
    action->GetOtomos(ActionOtomo::ListType::All);
    const auto operation = action->ASyncExecute();
    co_await operation;
    // Selected only once there is a companion to show. With a count of 0 the open screen and the
    // selection stay as they are, and a message says why.
    if (ActionOtomo::GetOtomosResult(operation)->Count() > 0) {
        SelectBtn(SelectType::Otomo);
        Registry::Get(Keys::OpenCompanions)(_Home());
    } else {
        co_await LoadTexts(TextLabel::FILE_OTOMOMENU);
        ModalCommon::Create(
            GameManager::GameText->GetText(TextLabel::FILE_OTOMOMENU, TextLabel::OTOMOMENU_ERR_NO_OTOMO), {}, false,
            DialogOrder);
    }
    _SetMode(MenuMode::Close);
}

void MenuUIFarm::_OnExplore() {
    using Scenes::Farm::FarmStartData;
    const auto farm = Scenes::Farm::SceneFarm::GetFarmManager();
    if (!farm || farm->IsMyFarm()) {
        StartRoutine(this, CallIsLandUI(_Home()));
        return;
    }
    // The sea is the player's own: its Farm, and the return from a voyage, lead to the player's farm, not to the
    // neighbour's that it was opened from.
    const auto ownFarm = [] {
        GameManager::SetVolatilityData<Ref<FarmStartData>>(VolatilityKey::FarmStartData, Make<FarmStartData>(false));
    };
    // Set at once for the return from a voyage, which need not pass through the callback below.
    // That callback sets it again just before its own scene change.
    ownFarm();
    StartRoutine(this, CallIsLandUI([ownFarm] {
                     ownFarm();
                     GameManager::SceneChange(SceneId::SceneMoveFarm);
                 }));
}

Routine MenuUIFarm::CallIsLandUI(Callback<> actionHome) {
    // The opener reports whether the map is coming. Only on true is Explore selected, which makes
    // the open screen give way; on false the selection stays and the menu just folds to neutral.
    co_await Registry::Get(Keys::OpenIslands)(actionHome, Bind(this, [this](bool isOpening) {
                                                  if (isOpening) {
                                                      SelectBtn(SelectType::Explore);
                                                  } else {
                                                      _SetMode(MenuMode::Start);
                                                  }
                                              }));
}

// ---- Dialogs over whatever is open

void MenuUIFarm::_OnOption() {
    // No SelectBtn, so the open screen keeps its place and its closing callback, and no way home
    // is needed.
    Registry::Get(Keys::OpenOptions)({}, DialogOrder);
    _SetMode(MenuMode::Close);
}

void MenuUIFarm::_OnHelp() {
    Registry::Get(Keys::OpenHelp)(HelpId::TopMenu, {}, DialogOrder);
    _SetMode(MenuMode::Close);
}

void MenuUIFarm::_OnUserSearchList() {
    Scenes::Farm::ModalUserSearch::Create(Bind(this, &MenuUIFarm::ActionUserSearchEnd), DialogOrder);
    _SetMode(MenuMode::Close);
    StartRoutine(this, _PutFeedAsideForVisit());
}

Routine MenuUIFarm::_PutFeedAsideForVisit() {
    // The farm's feed pill reaches past the window's right edge, so it peeked out round the window's close X.
    const auto frame = FindLoaded<Scenes::Farm::UIMyFarmFrame>();
    const Handle<SceneObject> feed = frame ? frame->Owner()->Find("BTN_Feed") : nullptr;
    // A pill that is already hidden is left out, or the end of this routine would show it.
    if (!feed || !feed->IsActive()) co_return;
    using Scenes::Farm::ModalUserSearch;
    // The window is not loaded at once. Without this first wait the second would end immediately,
    // and the pill would be back before the window appeared.
    co_await Until([] { return static_cast<bool>(FindLoaded<ModalUserSearch>()); });
    // Tested again after each wait, as the frame may have gone with its farm meanwhile.
    if (feed) feed->SetActive(false);
    co_await Until([] { return !FindLoaded<ModalUserSearch>(); });
    if (feed) feed->SetActive(true);
}

void MenuUIFarm::ActionUserSearchEnd(const Ref<SceneArgument>& arg) {
    const auto search = arg.As<Scenes::Farm::ModalUserSearchArgument>();
    // An argument of another type counts as no wish for the guild. With either guild screen
    // already loaded the menu only folds, rather than opening the guild a second time.
    if (search && search->IsGuild && !IsScene("guild_ui_top_mikanyuu") && !IsScene("guild_ui_top")) {
        StartRoutine(this, _OnChangeGuild());
    } else {
        _SetMode(MenuMode::Close);
    }
}

Routine MenuUIFarm::_OnChangeGuild() {
    // _OnGuild is handed to the fade as its callback, so the selection changes and the guild opens
    // from there, not from this routine, which ends at once.
    Scenes::Farm::FarmManager::FarmFadeOut(Bind(this, &MenuUIFarm::_OnGuild));
    co_return;
}

}  // namespace MrlApp::Parts::UI

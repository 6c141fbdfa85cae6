// What each button of the hub menu opens.

#include "actions/OceanActions.h"
#include "actions/companions/ActionOtomo.h"
#include "companions/menu/OtModalMenu.h"
#include "core/dialogs/ModalCommon.h"
#include "core/scenes/FarmStartData.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserData.h"
#include "explore/ocean/IslandUI.h"
#include "explore/ocean/OceanAreaFetch.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/visiting/ModalUserSearch.h"
#include "farm/world/FarmManager.h"
#include "farm/world/SceneFarm.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
#include "guild/GuildUITopNoJoin.h"
#include "help/HelpModalList.h"
#include "hub/MenuUIFarm.h"
#include "items/album/SceneAlbum.h"
#include "items/piyo/ModalPiyoHouse.h"
#include "items/point/PtModalMenu.h"
#include "items/post/ScenePost.h"
#include "myhome/SceneMyHome.h"
#include "objects/HObjectAvatar.h"
#include "options/ModalOption.h"
#include "quests/SceneQuest.h"
#include "shops/alchemy/RenkinUITop.h"
#include "shops/market/SceneShop.h"
#include "shops/market/SceneStore.h"
#include "shops/process/ProcessManager.h"
#include "texts/Island.h"
#include "texts/OtomoMenu.h"

namespace MrlApp::Parts::UI {

namespace {

// ScreenOrder goes to screens that take the farm's place, DialogOrder to dialogs laid over
// whatever is open.
constexpr int ScreenOrder = UISortOrder::FarmOnScene;
constexpr int DialogOrder = UISortOrder::MainMenuOnModal;

// Starts the load, then polls until the file is there, so that a caller may read its texts right
// after awaiting this. The name is taken by value because the polling lambda refers to it across
// suspensions, when a caller's temporary could be gone.
Routine LoadTexts(std::string file) {
    GameManager::GameText->Load(file);
    co_await Until([&] { return GameManager::GameText->IsLoaded(file); });
}

// Leaves the text file loaded no longer than it takes.
Routine WithIslandText(int textId, Callback<void(const std::string&)> show) {
    co_await LoadTexts(TextLabel::FILE_ISLAND);
    // show runs before the file is removed and takes a reference, so it must use or copy the text
    // before it returns.
    show(GameManager::GameText->GetText(TextLabel::FILE_ISLAND, textId));
    GameManager::GameText->Remove(TextLabel::FILE_ISLAND);
}

}  // namespace

std::span<const MenuUIFarm::Entry> MenuUIFarm::_Entries() {
    using enum SelectType;
    using Tutorial::LockNo;
    // The table is static, so the span stays valid after the return. An entry with a null method
    // has no screen of its own: _OnEntry selects it and leaves it at that.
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

// The entry is copied into the routine, so it is still there after the wait for the next frame.
// For Quest it calls _OnQuest, which does its own SelectBtn; for Move, which has no method,
// SelectBtn runs here.
Routine MenuUIFarm::_OnEntry(Entry entry) {
    co_await NextFrame();
    if (entry.open) {
        (this->*entry.open)();
    } else {
        SelectBtn(entry.type);
    }
}

Callback<> MenuUIFarm::_Home() { return Bind(this, &MenuUIFarm::_HomeCallback); }

// Fits the home callback to screens that hand back a bool; the flag is dropped, so either value
// leads home.
Callback<void(bool)> MenuUIFarm::_HomeWithFlag() {
    return Bind(this, [this](bool) { _HomeCallback(); });
}

// ---- Screens in the farm's place

void MenuUIFarm::_OnQuest() {
    SelectBtn(SelectType::Quest);
    Scenes::Quest::SceneQuest::Create(_HomeWithFlag(), {});
}

void MenuUIFarm::_OnProcessing() {
    SelectBtn(SelectType::Processing);
    Scenes::Process::ProcessManager::Create(_Home());
    _SetMode(MenuMode::Close);
}

void MenuUIFarm::_OnShop() {
    SelectBtn(SelectType::Shop);
    Scenes::Shop::SceneShop::Create(_HomeWithFlag());
}

void MenuUIFarm::_OnAlchemy() {
    using Scenes::Renkin::RenkinUITop;
    SelectBtn(SelectType::Alchemy);
    RenkinUITop::Create(_Home(), ScreenOrder, RenkinUITop::StartRenkinType::Default, 0);
}

void MenuUIFarm::_OnWarehouse() {
    SelectBtn(SelectType::Warehouse);
    GameManager::FarmMgr()->FarmFunction->StartOpenWarehouseByMenu();
}

void MenuUIFarm::_OnMyHome() {
    using namespace Scenes::MyHome;
    SelectBtn(SelectType::MyHome);
    const auto farm = GameManager::FarmMgr();
    // There may be no avatar on the farm. The call below then passes a null object, so the avatar
    // must stay tested before GetHObject.
    const auto avatar = farm->FarmItems->GetMyAvatar();
    SceneMyHome::Create(Mode::Normal, TabType::Avatar, farm, _Home(),
                        avatar ? avatar->GetHObject().As<HObjectAvatar>() : nullptr);
}

void MenuUIFarm::_OnPiyoHouse() {
    SelectBtn(SelectType::PiyoHouse);
    Scenes::PiyoHouse::ModalPiyoHouse::Create(_HomeWithFlag());
}

void MenuUIFarm::_OnGuild() {
    using namespace Scenes::Guild;
    SelectBtn(SelectType::Guild);
    _SetNewIcon(SelectType::Guild, false);
    GuildUITopNoJoin::Create(_Home(), ScreenOrder, GuildUITop::GuildMode::BaseInfo);
}

void MenuUIFarm::_OnPointExchange() {
    SelectBtn(SelectType::PointExchange);
    Scenes::Point::PtModalMenu::Create(_Home());
}

void MenuUIFarm::_OnAlbum() {
    SelectBtn(SelectType::Album);
    Scenes::Album::SceneAlbum::Create(_Home(), ScreenOrder);
}

// ---- Screens that hand over to another

void MenuUIFarm::_OnStore() { _ActionStartStore(nullptr, nullptr); }

// Opens the store both for a first visit, with null data from _OnStore, and on the way back from
// StorePut, with the data handed in then. The second parameter is not used; it is there for the
// form of callback that PushUIBtn gets.
void MenuUIFarm::_ActionStartStore(const Ref<IReturnListData>& data, const SceneArgument::Handler&) {
    SelectBtn(SelectType::Store);
    Scenes::Store::SceneStore::Create(_HomeWithFlag(), Bind(this, &MenuUIFarm::_ActionStoreEnd), data);
}

void MenuUIFarm::_ActionStoreEnd(const Ref<SceneArgument>& arg) {
    const auto market = arg.As<Scenes::Store::SceneStoreArgument>();
    // Any result but Put ends the visit here. For Put, the store's argument is passed on to the
    // StorePut entry together with the way back into the store.
    if (market && market->Result == Scenes::Store::SceneStore::ResultType::Put)
        PushUIBtn(SelectType::StorePut, market, Bind(this, &MenuUIFarm::_ActionStartStore));
}

void MenuUIFarm::_OnPost() {
    SelectBtn(SelectType::Post);
    Scenes::Post::ScenePost::Create(_HomeWithFlag(), Bind(this, &MenuUIFarm::_ActionPostEnd));
}

void MenuUIFarm::_ActionPostEnd(const Ref<SceneArgument>& arg) {
    const auto post = arg.As<Scenes::Post::ScenePostArgument>();
    // The menu may be gone by the time the post closes, and a post closed without asking for the
    // warehouse needs nothing further.
    if (!post || !post->IsWarehouse || IsDestroyed()) return;
    SelectBtn(SelectType::OtherScene);
    GameManager::FarmMgr()->FarmFunction->StartOpenWarehouse(nullptr, nullptr);
}

// ---- Screens that ask first

void MenuUIFarm::_OnOtomo() { StartRoutine(this, _OpenCompanions()); }

Routine MenuUIFarm::_OpenCompanions() {
    // Held to the end of the routine, so that no other entry can be tapped while the companions
    // are being fetched.
    const TouchBlock block;
    const auto action = Make<ActionOtomo>(GameManager::UserData->Profile);
    action->GetOtomos(ActionOtomo::ListType::All);
    const auto operation = action->ASyncExecute();
    co_await operation;
    // With one companion or more their menu opens; a count of 0 gives a message instead. Either
    // way the hub menu ends in Close mode.
    if (ActionOtomo::GetOtomosResult(operation)->Count() > 0) {
        SelectBtn(SelectType::Otomo);
        Scenes::Otomo::OtModalMenu::Create(_Home());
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
    // On the player's own farm, or with no farm at hand, leaving the sea just goes home; no scene
    // change is needed.
    if (!farm || farm->IsMyFarm()) {
        StartRoutine(this, CallIsLandUI(_Home()));
        return;
    }
    // The sea is the player's own: its Farm, and the return from a voyage, lead to the player's farm, not to the
    // neighbour's that it was opened from.
    const auto ownFarm = [] {
        GameManager::SetVolatilityData<Ref<FarmStartData>>(VolatilityKey::FarmStartData, Make<FarmStartData>(false));
    };
    // Set now for a move made from the sea, and again on the way back, right before the scene
    // change. The callback copies ownFarm, as it runs after this method has returned.
    ownFarm();
    StartRoutine(this, CallIsLandUI([ownFarm] {
                     ownFarm();
                     GameManager::SceneChange(SceneId::SceneMoveFarm);
                 }));
}

Routine MenuUIFarm::CallIsLandUI(Callback<> actionHome) {
    TouchBlock block;
    co_await GameManager::Ready();
    const auto fetch = Make<OceanAreaFetch>();
    co_await fetch->Run();
    // Released by hand before the scope ends, because the refusal, the message and the sea itself
    // have to take taps.
    block.Release();
    if (!fetch->IsOk()) co_return co_await fetch->ShowRefusal();
    // A fetch can succeed and still bring no sea. The message then gets the home callback, and
    // Explore is not selected.
    if (!fetch->Result || fetch->Result->UserOceanArea->oceans.empty()) {
        _SetMode(MenuMode::Start);
        co_await WithIslandText(TextLabel::ISTEXT_ERR_OCEAN_NOT_FOUND, [actionHome](const std::string& message) {
            ModalCommon::Create(message, actionHome, true, DialogOrder);
        });
        co_return;
    }
    SelectBtn(SelectType::Explore);
    IslandUI::CreateIslandUI(actionHome, fetch->Result);
}

// ---- Dialogs over whatever is open

void MenuUIFarm::_OnOption() {
    ModalOption::Create({}, DialogOrder);
    _SetMode(MenuMode::Close);
}

void MenuUIFarm::_OnHelp() {
    HelpModalList::Create(HelpId::TopMenu, {}, DialogOrder);
    _SetMode(MenuMode::Close);
}

void MenuUIFarm::_OnUserSearchList() {
    Scenes::Farm::ModalUserSearch::Create(Bind(this, &MenuUIFarm::ActionUserSearchEnd), DialogOrder);
    _SetMode(MenuMode::Close);
}

void MenuUIFarm::ActionUserSearchEnd(const Ref<SceneArgument>& arg) {
    const auto search = arg.As<Scenes::Farm::ModalUserSearchArgument>();
    // A search that ends in a guild request opens the guild, unless one of the two guild screens
    // is already up; then the menu is just closed, as for other results.
    if (search && search->IsGuild && !IsScene("guild_ui_top_mikanyuu") && !IsScene("guild_ui_top")) {
        StartRoutine(this, _OnChangeGuild());
    } else {
        _SetMode(MenuMode::Close);
    }
}

Routine MenuUIFarm::_OnChangeGuild() {
    // The guild is opened by the fade's callback, which is not awaited, so this routine ends at
    // once.
    Scenes::Farm::FarmManager::FarmFadeOut(Bind(this, &MenuUIFarm::_OnGuild));
    co_return;
}

}  // namespace MrlApp::Parts::UI

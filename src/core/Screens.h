#pragma once

#include "common/Registry.h"
#include "core/scenes/SceneArgument.h"
#include "data/DataKeys.h"
#include "data/HelpId.h"
#include "data/enums/FarmEnums.h"
#include "data/enums/ItemEnums.h"
#include "data/enums/TutorialEnums.h"
#include "data/rules/UserFarmItemPremium.h"
#include "data/rules/UserFarmItemRecovery.h"
#include "data/user/UserFwd.h"

namespace Common::Loader {
class LoadOperation;
}  // namespace Common::Loader

namespace MrlApp::Types {
struct IItemDataData;
struct TextList;
struct UserExteriorItem;
struct UpdateFarmItem;
struct UserMarketItem;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes {
class SceneModal;
}  // namespace MrlApp::Scenes

namespace MrlApp::Scenes::Farm {
class FarmManager;
class FarmMap;
}  // namespace MrlApp::Scenes::Farm

namespace MrlApp::Scenes::MyHome {
enum class Mode : int;
}  // namespace MrlApp::Scenes::MyHome

namespace MrlApp::Parts::MyHome {
enum class AccessorySlotType : std::uint8_t;
}  // namespace MrlApp::Parts::MyHome

namespace MrlApp::Parts::Tutorial {
class TutorialManager;
struct TutoRequestParam;
}  // namespace MrlApp::Parts::Tutorial

namespace MrlApp::Parts {
class ClickEvents;
class HObjectAvatar;
struct IReturnListData;
class MirrelActionResult;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp {

// What the player chose in the warehouse that closed, and with which of its items.
struct WarehouseChosen {
    Scenes::Warehouse::WarehouseResultType result{};
    std::vector<Ref<Types::UserFarmItem>> items;
};

// Where the player's avatar shows on the screen, by each of her pictures, and the farm's frame round her.
struct MyAvatarOnFarm {
    std::vector<Rect> shown;
    std::vector<Rect> frame;
    // What floats over the farm as an action's outcome, the AP it took and the harvest with its EXP.
    std::vector<Rect> effects;
    // The placing's preview, which a word about it must leave in sight, and the crops that a new day's word tells of.
    std::vector<Rect> preview;
};

// What came of the offer of a premium: one used, or the player left for the shop.
struct PremiumOffered {
    bool isUsed = false;
    bool isMoveShop = false;
};

}  // namespace MrlApp

// The screens that one folder opens of another, and what the hub, the kit and the features ask of the features
// above them: the opener names a key of this list, and the feature that owns the screen fills it in at start-up
// (Features.cpp calls every folder's registering function). A sortOrder is the canvas order that the screen takes.
#define MRL_SCREENS(X)                                                                                                \
    /* ---- What the hub asks of the features */                                                                      \
    /* The tutorial's start-up load, and its reset at a title restart. */                                             \
    X(InitializeTutorial, Routine())                                                                                  \
    X(RestartTutorial, void())                                                                                        \
    /* While a tutorial step says so, long presses do nothing. */                                                     \
    X(AreLongPressesRestricted, bool())                                                                               \
    /* A screen that starts closes the hub menu, if it is up. */                                                      \
    X(CloseHubMenu, void())                                                                                           \
    /* The manager that the farm's scene holds, null while none is up, and its map; the hub keeps the manager. */     \
    X(FarmSceneManager, Handle<Scenes::Farm::FarmManager>())                                                          \
    X(FarmMapOf, Ref<Scenes::Farm::FarmMap>(const Handle<Scenes::Farm::FarmManager>& manager))                        \
    /* The tutorial's manager, which the hub's object carries; asked only while the hub is up. */                     \
    X(HubTutorialManager, Handle<Parts::Tutorial::TutorialManager>())                                                 \
    /* On screen, her and the frame of the farm while it stands bare, under no dialog; none otherwise. */             \
    X(MyAvatarOnBareFarm, MyAvatarOnFarm())                                                                           \
    /* Lifts the farm's view until her feet stand so many layout units above its foot, where they stood lower. */     \
    X(LiftMyAvatarAboveFoot, void(float footUnits))                                                                   \
    /* Where the tour's own words and their mark stand on the screen, while a step shows them. */                     \
    X(TourWordsOnScreen, std::vector<Rect>())                                                                         \
                                                                                                                      \
    /* ---- What the farm asks of the tutorial */                                                                     \
    /* A screen that opens wakes the tutorial that it starts, or lets the running one go on there. */                 \
    X(ReportTutorialScene, void(Parts::Tutorial::SceneNo sceneNo,                                                     \
                                Callback<bool(Ref<Parts::Tutorial::TutoRequestParam>)> locator, bool isLockDisplay))  \
    X(IsTutorialMode, bool())                                                                                         \
    /* The farm's own tour has yet to reach its last step, as on a new farm. */                                       \
    X(IsFarmTourAhead, bool())                                                                                        \
    /* Whether the farm may act on a tap of this item or area. */                                                     \
    X(MayFarmActOnTap, bool(Handle<Object> tapped))                                                                   \
    /* A put mode of the tutorial lets the item be set down anywhere. */                                              \
    X(IsTutorialFarmPutMode, bool())                                                                                  \
    /* The item or area that the tutorial waits for, if any. */                                                       \
    X(TutorialFramedTarget, Handle<Object>())                                                                         \
    /* The master ids of the farm items that the running tutorial will frame from its present step on. */             \
    X(TourFarmTargetsAhead, std::vector<int>())                                                                       \
    /* A drag on the farm while the tour waits for a tap there: the tour says that a tap goes on. */                  \
    X(TourDraggedOnFarm, void())                                                                                      \
                                                                                                                      \
    /* ---- The hub menu, which opens every feature screen: what the screens ask of it */                             \
    /* What the hub menu runs when a feature screen is left through it. */                                            \
    X(SetHubSelectCallback, void(Callback<> action))                                                                  \
    /* The action noted now, null without a menu: a screen over another keeps it, to put it back as it closes. */     \
    X(HubSelectCallback, Callback<>())                                                                                \
    /* Shows or hides the menu's own button. */                                                                       \
    X(SetHubMenuActive, void(bool isActive))                                                                          \
    /* True while the menu folds or unfolds. */                                                                       \
    X(IsHubMenuMoving, bool())                                                                                        \
    /* A user search that a screen opened ends as one that the menu opened would. */                                  \
    X(HubUserSearchEnd, void(Ref<SceneArgument> arg))                                                                 \
    /* Notes the alchemy scene as the menu's open screen, or, when it still is, as closed. */                         \
    X(NoteHubAlchemy, void(bool isOpen))                                                                              \
                                                                                                                      \
    /* ---- Screens */                                                                                                \
    /* The help list from `startId`; `action` runs once it closes. */                                                 \
    X(OpenHelp, void(HelpId startId, Callback<> action, int sortOrder))                                               \
    /* The recovery dialog of a gauge; false when it does not open, and then `actionEnd` never runs. */               \
    X(OpenRecovery, bool(Parts::UserFarmItemRecovery::Type type, Ref<Parts::ThumbnailManager> thumbMgr,               \
                         Ref<Parts::ClickEvents> clickEvents, int sortOrder, SceneArgument::Handler actionEnd))       \
    /* The detail of an owned companion; `actionEnd` runs once it closes. */                                          \
    X(OpenOtomoDetail, void(Ref<Types::UserFarmItem> owned, Callback<> actionEnd, int sortOrder))                     \
    /* The info of an owned accessory. */                                                                             \
    X(OpenAccessoryInfo,                                                                                              \
      void(Ref<Types::UserAccessory> accessory, Ref<Parts::ThumbnailManager> thumbMgr, int sortOrder))                \
    /* A story comic of the comic group; `callback` runs once it closes. */                                           \
    X(OpenComic, void(int groupId, std::string title, SceneArgument::Handler callback, int sortOrder))                \
    /* The ocean's check point, back from exploring; `actionHome` runs when the player goes home from it. */          \
    X(OpenCheckPoint, void(Callback<> actionHome))                                                                    \
    /* The raid list, back from a raid. */                                                                            \
    X(OpenRaidList, void())                                                                                           \
    /* The raid list from an event; what it hands back tells, once the list closed, whether a victory there */        \
    /* changed the event's points. */                                                                                 \
    X(OpenEventRaidList, Callback<bool()>(SceneArgument::Handler actionEnd))                                          \
    /* The islands that hold a raid; once it ran, whether they open, and then the opener steps aside. */              \
    X(OpenRaidIslands, Routine())                                                                                     \
    X(AreRaidIslandsOpening, bool())                                                                                  \
    /* The preparation of a raid's deck over `parentObj`; `callback` gets the deck chosen. */                         \
    X(OpenRaidPrepare, void(Callback<void(int deckNo)> callback, Handle<SceneObject> parentObj, int deckNo,           \
                            Handle<Scenes::SceneModal> raidEntry))                                                    \
    /* An item's detail that only shows: from a list the player can page through, or of an item function. */          \
    X(ShowItemDetail, void(int index, std::vector<Ref<Types::IItemDataData>> list,                                    \
                           Ref<Parts::ThumbnailManager> thumbMgr, int sortOrder))                                     \
    X(ShowItemFunctionDetail,                                                                                         \
      void(Ref<Types::IItemDataData> data, Ref<Parts::ThumbnailManager> thumbMgr, int sortOrder))                     \
    /* The guild's board; `actionEnd` runs once the guild's screen closes. */                                         \
    X(OpenGuildBoard, void(Callback<> actionEnd, int sortOrder))                                                      \
    /* The alchemy, opened at an event's draw; `actionEnd` runs once it closes. */                                    \
    X(OpenEventDraw, void(Callback<> actionEnd, int sortOrder, int gachaShopId))                                      \
                                                                                                                      \
    /* ---- The hub menu's entries. An `actionHome` that takes a flag is told whether the farm is shown again */      \
    X(OpenQuests, void(Callback<void(bool)> actionHome, SceneArgument::Handler actionEnd))                            \
    X(OpenProcessing, void(Callback<> actionHome))                                                                    \
    X(OpenShop, void(Callback<void(bool)> actionHome))                                                                \
    /* The market, at the page of `data` if any; `actionPut` gets its argument when the player goes to put. */        \
    /* What the market's argument, handed over to put, offers to put on the farm. */                                  \
    X(StoreOffer, Ref<Types::UserMarketItem>(Ref<Parts::IReturnListData> data))                                       \
    X(OpenStore, void(Callback<void(bool)> actionHome, Callback<void(Ref<Parts::IReturnListData>)> actionPut,         \
                      Ref<Parts::IReturnListData> data))                                                              \
    X(OpenAlchemy, void(Callback<> actionEnd, int sortOrder))                                                         \
    /* My home on the player's farm, dressing its avatar. */                                                          \
    X(OpenMyHome, void(Callback<> actionEnd))                                                                         \
    /* My home in `mode` over `farm`, from the farm's own button. */                                                  \
    X(OpenMyHomeOver, void(Scenes::MyHome::Mode mode, Handle<Scenes::Farm::FarmManager> farm, Callback<> actionEnd,   \
                           Handle<Parts::HObjectAvatar> avatar))                                                      \
    /* Takes an accessory off its slot and sets it down on the farm; `placed` hears the command's outcome and */      \
    /* what entered or left the farm. */                                                                              \
    X(PlaceAccessoryOnFarm,                                                                                           \
      Routine(Ref<Types::UserProfile> profile, FarmNo farmNo, Parts::MyHome::AccessorySlotType slotType, int assetId, \
              int x, int y, int dir,                                                                                  \
              Callback<void(Ref<Parts::MirrelActionResult> result, std::vector<Ref<Types::UpdateFarmItem>> changes)>  \
                  placed))                                                                                            \
    X(OpenPiyoHouse, void(Callback<void(bool)> actionHome))                                                           \
    X(OpenGuild, void(Callback<> actionEnd, int sortOrder))                                                           \
    /* Tells the player the answer to her guild application once it has come, as the farm or menu comes up; */        \
    /* the word waits while `isHeld` says so, since a word that opens closes the menu. */                             \
    X(TellGuildApplicationAnswer, void(Callback<bool()> isHeld))                                                      \
    X(OpenPointExchange, void(Callback<> actionHome))                                                                 \
    X(OpenAlbum, void(Callback<> actionEnd, int sortOrder))                                                           \
    /* The post; `actionEnd` hears whether the player leaves it for the warehouse. */                                 \
    X(OpenPost, void(Callback<void(bool)> actionHome, Callback<void(bool toWarehouse)> actionEnd))                    \
    X(OpenCompanions, void(Callback<> actionHome))                                                                    \
    /* Fetches the oceans and opens the islands; `decided` hears first whether there are any to show. */              \
    X(OpenIslands, Routine(Callback<> actionHome, Callback<void(bool isOpening)> decided))                            \
    X(OpenOptions, void(SceneArgument::Handler actionEnd, int sortOrder))                                             \
    X(OpenLogin, void(Callback<> actionEnd, int sortOrder))                                                           \
                                                                                                                      \
    /* ---- What the farm opens of the items. A screen's argument, handed to `actionEnd`, is read by its key */       \
    /* The warehouse, at the page of `data` if any. */                                                                \
    X(OpenWarehouse, void(Ref<Types::TextList> textList, Callback<void(bool)> actionHome,                             \
                          SceneArgument::Handler actionEnd, Ref<Parts::IReturnListData> data))                        \
    /* The warehouse, to choose something to attach. */                                                               \
    X(OpenWarehouseToAttach, void(Ref<Types::TextList> textList, Callback<void(bool)> actionHome,                     \
                                  SceneArgument::Handler actionEnd, bool isSubFarm))                                  \
    /* What the player chose in the warehouse that closed, and with which items. */                                   \
    X(WarehouseChoice, WarehouseChosen(Ref<SceneArgument> closed))                                                    \
    /* Offers more room, saying first that the warehouse is full. */                                                  \
    X(OfferWarehouseExtension, void(Ref<Types::TextList> textList))                                                   \
    /* An item's detail with the buttons of `dispType`. */                                                            \
    X(OpenItemDetail, void(Parts::UI::ItemDetailDispType dispType, Ref<Types::IItemDataData> data,                    \
                           SceneArgument::Handler actionEnd, int sortOrder))                                          \
    X(ItemDetailChoice, Parts::UI::ItemDetailResultType(Ref<SceneArgument> closed))                                   \
    /* An item's detail from a list that the player can page through; `actionEnd` runs once it closes. */             \
    X(OpenItemDetailOfList,                                                                                           \
      void(int index, std::vector<Ref<Types::IItemDataData>> list, Ref<Parts::ThumbnailManager> thumbMgr,             \
           SceneArgument::Handler actionEnd, int sortOrder))                                                          \
    /* Asks over the farm whether to sell these; `actionSelect` hears the answer. What of the farm's bar its window   \
       would cut is hidden while it stands. */                                                                        \
    X(AskSale, void(std::vector<Ref<Types::IItemDataData>> items, Callback<void(bool)> actionSelect, int sortOrder,   \
                    std::vector<Handle<SceneObject>> barParts))                                                       \
    /* The offer of a premium; what it hands back tells what came of it, once it closed. */                           \
    X(OfferPremium, Callback<PremiumOffered()>(Parts::UserFarmItemPremium::Type type,                                 \
                                               SceneArgument::Handler actionEnd, int sortOrder))                      \
    /* Asks whether to pay `price` jewels for `quantity` of `itemName`; `actionAnswer` gets 0 for no. */              \
    X(AskJewelPurchase,                                                                                               \
      Ref<Common::Loader::LoadOperation>(std::string message, std::string itemName, int quantity, int price,          \
                                         int sortOrder, Callback<void(int)> actionAnswer))                            \
    /* What the chick house's argument, handed over to put, offers to put on the farm; and that it was put. */        \
    X(PiyoHouseOffer, Ref<Types::UserExteriorItem>(Ref<Parts::IReturnListData> data))                                 \
    X(NotePiyoHousePut, void(Ref<Parts::IReturnListData> data))                                                       \
                                                                                                                      \
    /* ---- The farm's buttons */                                                                                     \
    /* The quests' list of one event. */                                                                              \
    X(OpenQuestList, void(int eventId, Callback<void(bool)> actionHome, SceneArgument::Handler actionEnd))            \
    /* Asks the server whether the player takes part, then opens the event's situation or its information. */         \
    X(OpenEventSituation, Routine(int eventId, int sortOrder, SceneArgument::Handler actionEnd))                      \
    X(OpenMissions, void(SceneArgument::Handler actionEnd, int sortOrder))                                            \
    /* The player's own profile, or that of the farm being visited; `actionEnd` hears whether the player              \
       asked for the sub farm. */                                                                                     \
    X(OpenProfile, void(Callback<void(bool toSubFarm)> actionEnd, int sortOrder))                                     \
    X(OpenProfileOther, void(Callback<void(bool toSubFarm)> actionEnd, int sortOrder))                                \
    /* A player's board of messages. */                                                                               \
    X(OpenBoard, void(Callback<> actionEnd, int sortOrder, std::string memberId))                                     \
    /* The search for other players; what it hands to `actionEnd` tells whether the player asked for the guild. */    \
    X(OpenUserSearch, void(SceneArgument::Handler actionEnd, int sortOrder))                                          \
    X(UserSearchToGuild, bool(Ref<SceneArgument> closed))                                                             \
                                                                                                                      \
    /* ---- The profile's and the options' links */                                                                   \
    /* The name input; `callback` gets the name chosen. */                                                            \
    X(OpenNicknameInput, void(Callback<void(std::string name)> callback, int sortOrder, bool isNameChange))           \
    /* The player's farm shows the player's picture anew, if it is up. */                                             \
    X(UpdateFarmThumbnail, void())

namespace MrlApp::Keys {

MRL_SCREENS(MRL_DECLARE_KEY)

// Every key of the game, whichever floor declares it: each is filled exactly once.
inline constexpr std::string_view All[] = {MRL_DATA_KEYS(MRL_KEY_NAME) MRL_SCREENS(MRL_KEY_NAME)};

}  // namespace MrlApp::Keys

#pragma once

#include "common/Prelude.h"
#include "data/enums/FarmEnums.h"

namespace MrlApp::Parts {
class MirrelActionBase;
}  // namespace MrlApp::Parts

namespace MrlApp::Tests {

// A catalogue of routines, each sending one server action (or a short chain) with fixed test arguments to the
// account on the device. Its start runs one of them: the developer's choice of routine, else MessageGet.
class TestScene341FarmAction : public Component {
public:
    static constexpr auto DefaultRoutine = "MessageGet";
    // The catalogue by name, in the order it is listed.
    using Catalogue = OrderedMap<std::string, Routine (TestScene341FarmAction::*)()>;
    static const Catalogue& Routines();
    // The ordinary methods of the catalogue, by name.
    using SyncCatalogue = OrderedMap<std::string, void (TestScene341FarmAction::*)()>;
    static const SyncCatalogue& SyncRoutines();

    std::string memberId;
    int assetId = 0;

    // The dumps walk what they name and show, write and store nothing.
    void FirstLogs();
    void LastLogs() {}
    void LogFarmItems();
    void LogWarehouseItems(int max);
    void LogDepositItems(int max);
    void LogEquipItems();
    void LogFarmSubItems();
    void LogOwnerFarmItems();
    void LogFarm();
    void LogOtomos();
    void LogCostumes();
    void LogUserAlbums();
    void LogPosts();
    void LogUserQuests();
    void LogUserNotices();

    Routine _SyncLoading();
    Routine TestWork() { co_return; }

    // Account and start-up.
    Routine FirstStart();
    Routine LoginCheck();
    Routine Regist(std::string username, std::string password);
    Routine VersionCheck();
    Routine VersionCheckUpdate(int type);
    Routine VersionCheckUpdate();
    Routine GetURL();
    Routine UserFarm();
    // Profile.
    Routine UserProfile();
    Routine UpdateProfileComment();
    Routine BirthdaySet();
    Routine UserProfileImageSet(int no);
    Routine UserProfileImageListGet();
    Routine PlayNoticeGet();
    Routine RankHistoryGet();
    Routine OwnerProfile();
    // Notices, bonuses and gem histories.
    Routine MessageGet();
    Routine AnnounceRead();
    Routine ComebackBonusGet();
    Routine LoginBonus();
    Routine JewelExpireList();
    Routine JewelHistoryOutgo();
    Routine JewelHistoryIncome();
    // Board, album and collection.
    Routine BoardMessage(std::string ownerMemberId);
    Routine BoardMessageAdd(std::string addmessage, std::string ownerMemberId);
    Routine BoardMessageDelete(std::string ownerMemberId);
    Routine BoardMessageDelete(int id, std::string ownerMemberId);
    Routine BookAlbum();
    Routine BookAlbumRead();
    Routine BookAlbumRead(std::vector<int> ids);
    Routine BookCollection();
    Routine BookCollectionDetail();
    Routine BookCollectionDetail(int id);
    // Events and missions.
    Routine Ev();
    Routine EventState();
    Routine EventRank();
    Routine EventRewardPoint();
    Routine EventRewardRank();
    Routine MissionList();
    Routine MissionClear(int questId);
    // Post box.
    Routine Post();
    Routine PostHistory();
    Routine PostReceive();
    Routine PostReceive(int postId);
    Routine PostSell();
    Routine PostSell(int postId);
    // Market, shop, crafting and exchange.
    Routine Market();
    Routine MarketRead();
    Routine MarketBuy();
    Routine MarketBuyFarmPick();
    Routine Shop();
    Routine ShopRead();
    Routine ShopBuy();
    Routine Craft(int opusId);
    Routine CraftMake();
    Routine ExchangeItemForPoint();
    Routine ExchangeItemForPointExe();
    Routine ExchangePointForItem();
    Routine ExchangePointForItemExe();
    // Visits, presents and favourites.
    Routine OtherFarm(std::string ownerMemberId);
    Routine OtherFarm();
    Routine OtherFavoriteEdit();
    Routine PresentSend();

    // Farm operations and the chicks' house.
    Routine Watering();
    Routine FarmSell();
    Routine FarmMove();
    Routine FarmStore(int storedAssetId);
    Routine Exterior();
    Routine ExteriorPick(int userExteriorId, int farmItemId, UserFarmItemLocate locate);
    Routine ExteriorStore(int storedAssetId, UserFarmItemLocate locate);
    Routine ExteriorPickStore();
    Routine ExteriorSell(int userExteriorId, int farmItemId, int quantity);
    Routine ExteriorSell();
    Routine ExteriorSell2();
    Routine OtomoChangeLocate();
    // Storage, recovery and help.
    Routine ExtendWarehouse();
    Routine ExtendExterior();
    Routine ExtendOtomo();
    Routine ExtendOtomo2();
    Routine FarmUseItemRecoveryAP();
    Routine FarmUseItemRecovery();
    Routine AdRecoveryAP();
    Routine OtherFarmEdit();
    Routine HelpCheck();
    Routine HelpPreview();
    Routine HelpReply();
    Routine HelpPreviewPlay();

    // The synchronous farm actions: their execute performs nothing, so these send and change nothing.
    void Delete();
    void Store();
    void Attach();
    void UseItemToOtomo();
    void RecoverOtomo();
    void Moveday();
    void Operate();
    void Pick();

    // The two other players of the developer setting; empty when it names none.
    static std::string TestMember(int index);

private:
    void OnBegin() override;
    Routine _Start();
    // Sends with the asynchronous execute; the result is the action's own.
    Routine _Send(Ref<MirrelActionBase> action);
    bool _IsOk(const Ref<MirrelActionBase>& action) const;
};

}  // namespace MrlApp::Tests

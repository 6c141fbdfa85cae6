#pragma once

#include "common/Prelude.h"
#include "data/enums/BannerType.h"
#include "data/enums/FarmEnums.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Types {

// The root of the player's state. A clear replaces a record, so do not hold on to one across a command.
struct UserData : Object {
    // These two are null until GameUserData::Load.
    Ref<UserVersion> Version;
    Ref<UserOption> Option;
    Ref<UserAccount> Account;
    Ref<UserProfile> Profile;
    Ref<UserCostumes> Costume;
    Ref<UserFarm> Farm;
    Ref<UserOtomos> Otomo;
    Ref<UserExplore> Explore;
    // The change log.
    Ref<UserSend> Send;
    Ref<UserAlbums> Album;
    Ref<UserAlbumCounts> Count;
    Ref<UserCollections> Collection;
    Ref<UserQuests> Quest;
    Ref<UserNotices> Notice;
    Ref<UserTutorial> Tutorial;
    std::vector<Ref<PRBanner>> banners;
    Ref<UserPost> Post;
    Ref<UserExterior> Exterior;
    Ref<OwnerVisitor> Visitor;
    // The player being visited.
    Ref<OwnerProfile> OwnerProf;
    Ref<UserFarm> OwnerFarm;
    Ref<UserOtomos> OwnerOtomo;
    // The farm has just been loaded: the next farm action skips its request.
    bool isLoad = false;
    // In percent.
    int reduceExploreActionPoint = 0;

    UserData();

    // These mark the new record modified.
    void ClearProfile();
    void ClearCostume();
    void ClearFarm();
    void ClearOtomo();
    void ClearAlbum();
    void ClearCount();
    void ClearCollection();
    void ClearQuest();
    void ClearNotice(bool log = false);
    void ClearSend();

    void ClearPost();
    void ClearExterior();
    void ClearVisitor();
    void ClearOwnerOtomo();
    void ClearOwner();
    void ClearBanner() { banners.clear(); }

    std::string GetUpdateRequestParameter() const;
    bool IsExistSends() const;

    Ref<UserFarm> GetUserFarm(bool isOther) const { return isOther ? OwnerFarm : Farm; }
    Ref<UserFarmInfo> GetUserFarmInfo(FarmNo farmNo, bool isOther) const;
    std::vector<Ref<UserFarmItem>> GetAllItemsList() const;
    std::vector<Ref<UserFarmItem>> GetAllItems() const { return GetAllItemsList(); }
    // Expiry is the server's business.
    void CheckExpire(const std::vector<Ref<UserFarmItem>>&) const {}
    // What a sale gives; 0 for an item that is not held.
    int GetFarmItemAddDeny(int assetId) const;
    int GetFarmItemAddSellExp(int assetId) const;
    // Copies the farm's count into the profile and returns it.
    int UpdateWarehouseNum(bool isForce = false);
    // Copies the profile's season into that farm. Throws ActionException when there is no such farm.
    void UpdateSeason(FarmNo farmNo);

    bool IsNoticeAdd() const;
    void ClearNoticeAdd();
    void AddNotice(const Ref<UserNotice>& notice);

    const std::vector<Ref<PRBanner>>& GetPRBannerList() const { return banners; }
    std::vector<Ref<PRBanner>> GetPRBannerList(BannerType type) const;

    // The factor on the cost of exploring.
    float ReduceExploreActionPoint() const { return static_cast<float>(reduceExploreActionPoint) * -0.01f + 1.f; }
};

}  // namespace MrlApp::Types

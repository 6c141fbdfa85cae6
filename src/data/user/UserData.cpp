/*
 * Builds the player's state and replaces, queries or updates its parts. Most calls are passed to a
 * single record, while the sale, warehouse and season methods join two of them, such as the farm
 * and the profile. Records whose saved content changes here are marked modified. The constructor
 * creates the records used below, so these methods use them without null checks.
 */
#include "data/user/UserData.h"

#include "common/Localize.h"
#include "data/response/MirrelException.h"
#include "data/user/OwnerProfile.h"
#include "data/user/PRBanner.h"
#include "data/user/UserAccount.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserExplore.h"
#include "data/user/UserExterior.h"
#include "data/user/UserFarm.h"
#include "data/user/UserNotices.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserPost.h"
#include "data/user/UserProfile.h"
#include "data/user/UserQuests.h"
#include "data/user/UserSend.h"
#include "data/user/UserTutorial.h"

namespace MrlApp::Types {

namespace {

// Puts a new record in place of the old one instead of emptying it, so a Ref taken earlier still
// points to the old data. The mark must come after the swap, or it would land on the discarded
// record.
template <class Part>
void Renew(Ref<Part>& part) {
    part = Make<Part>();
    part->SetModify();
}

}  // namespace

UserData::UserData()
    : Account(Make<UserAccount>()),
      Profile(Make<UserProfile>()),
      Costume(Make<UserCostumes>()),
      Farm(Make<UserFarm>()),
      Otomo(Make<UserOtomos>()),
      Explore(Make<UserExplore>()),
      Send(Make<UserSend>()),
      Album(Make<UserAlbums>()),
      Count(Make<UserAlbumCounts>()),
      Collection(Make<UserCollections>()),
      Quest(Make<UserQuests>()),
      Notice(Make<UserNotices>()),
      Tutorial(Make<UserTutorial>()) {
    // These records have no modified mark set on clearing, so the constructor can share the clear
    // methods.
    ClearPost();
    ClearExterior();
    ClearVisitor();
    ClearOwner();
}

void UserData::ClearProfile() { Renew(Profile); }
void UserData::ClearCostume() { Renew(Costume); }
void UserData::ClearFarm() { Renew(Farm); }
void UserData::ClearOtomo() { Renew(Otomo); }
void UserData::ClearAlbum() { Renew(Album); }
void UserData::ClearCount() { Renew(Count); }
void UserData::ClearCollection() { Renew(Collection); }
void UserData::ClearQuest() { Renew(Quest); }
void UserData::ClearNotice(bool) { Renew(Notice); }
void UserData::ClearSend() { Renew(Send); }

void UserData::ClearPost() { Post = Make<UserPost>(); }
void UserData::ClearExterior() { Exterior = Make<UserExterior>(); }
void UserData::ClearVisitor() { Visitor = Make<OwnerVisitor>(); }
void UserData::ClearOwnerOtomo() { OwnerOtomo = Make<UserOtomos>(); }

// Replaces the visited player's profile, farm and companions together, so that no data of two
// players is mixed.
void UserData::ClearOwner() {
    OwnerProf = Make<OwnerProfile>();
    OwnerFarm = Make<UserFarm>();
    ClearOwnerOtomo();
}

std::string UserData::GetUpdateRequestParameter() const { return Send->GetRequestParameter(); }

bool UserData::IsExistSends() const { return Send->IsExistSends(); }

Ref<UserFarmInfo> UserData::GetUserFarmInfo(FarmNo farmNo, bool isOther) const {
    // The result is null when that farm does not exist.
    return GetUserFarm(isOther)->GetUserFarmInfo(farmNo);
}

std::vector<Ref<UserFarmItem>> UserData::GetAllItemsList() const { return Farm->GetAllItemsList(); }

int UserData::GetFarmItemAddDeny(int assetId) const {
    const auto item = Farm->GetItem(assetId);
    if (!item) return 0;
    const auto otomo = item->IsOtomo() ? Otomo->GetOtomo(item->objectId) : nullptr;
    // The amount depends on the companion's level; level 1 stands in when the item is no companion
    // or its record is not found.
    return item->addDeny(otomo ? otomo->lv : 1);
}

int UserData::GetFarmItemAddSellExp(int assetId) const {
    const auto item = Farm->GetItem(assetId);
    return item ? item->addSellExp() : 0;
}

int UserData::UpdateWarehouseNum(bool isForce) {
    const int count = Farm->GetWarehouseNum(isForce);
    // Exchange stores the new count and returns the old one. Going from 40 to 42 marks the
    // profile; 42 to 42 does not, which avoids a needless save.
    if (std::exchange(Profile->warehouseNum, count) != count) Profile->SetModify();
    return count;
}

void UserData::UpdateSeason(FarmNo farmNo) {
    const auto info = Farm->GetUserFarmInfo(farmNo);
    // Checked before anything is written, so a throw leaves the farm and its mark unchanged.
    if (!info) {
        throw ActionException(MirrelActionResultCode::NgCodeError,
                              Localize("メイン牧場の情報がありません:updateFarmItem.addDay"));
    }
    const Season season = Profile->season();
    // The farm is marked as a whole, and only when the season really differs.
    if (std::exchange(info->season, season) != season) Farm->SetModify();
}

bool UserData::IsNoticeAdd() const { return Notice->isNoticeAdd; }

void UserData::ClearNoticeAdd() { Notice->isNoticeAdd = false; }

void UserData::AddNotice(const Ref<UserNotice>& notice) { Notice->Add(notice); }

std::vector<Ref<PRBanner>> UserData::GetPRBannerList(BannerType type) const {
    // Filters a copy, so `banners` stays complete. The order is kept, the banner objects are
    // shared with the full list, and the result is empty when none match.
    auto matching = banners;
    std::erase_if(matching, [type](const Ref<PRBanner>& banner) { return banner->type != type; });
    return matching;
}

}  // namespace MrlApp::Types

/*
 * Answers questions about one owned item by combining its own state with its master data and, for
 * a companion's body, with the linked companion. The companion is looked up at first use and then
 * kept in the link, so Name, ExploreItemId, IsUseFood and IsGood are not const. Several getters
 * read `MItem` without a test, so SetMaster or a constructor must have supplied it before they are
 * called.
 */
#include "data/user/UserFarmItem.h"

#include "data/master/FarmItem.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserOtomo.h"

namespace MrlApp::Types {

// The companion link is not copied either, so the copy looks its companion up anew. Because the
// lists are shared, writing a counter through the copy changes the original too.
UserFarmItem::UserFarmItem(const UserFarmItem& other)
    : Object(),
      assetId(other.assetId),
      farmItemId(other.farmItemId),
      locate(other.locate),
      posX(other.posX),
      posY(other.posY),
      quantity(other.quantity),
      dir(other.dir),
      foldCts(other.foldCts),
      quadCts(other.quadCts),
      isPresent(other.isPresent),
      isLock(other.isLock),
      deletedFlg(other.deletedFlg),
      clickTime(other.clickTime),
      updateTime(other.updateTime),
      registTime(other.registTime),
      expireTime(other.expireTime),
      objectId(other.objectId),
      MItem(other.MItem) {}

void UserFarmItem::SetMaster(const Ref<FarmItem>& master, bool isForce) {
    if (!MItem || isForce) MItem = master;
}

void UserFarmItem::SetUpdate(int newObjectId) {
    if (objectId == 0) objectId = newObjectId;
}

bool UserFarmItem::IsExpire() {
    // An `expireTime` of 0 sets no limit of its own. With 100, the item expires once the clock
    // shows 101, not at 100.
    return Utility::IsItemExpire(this) || (expireTime >= 1 && expireTime < Utility::NowUT());
}

Ref<UserOtomo> UserFarmItem::UserOtomo() {
    if (!IsOtomo()) return nullptr;
    // A failed look-up leaves the link empty, so the next call tries again.
    if (!_userOtomo.Get()) {
        SetUserOtomo(isOther ? Utility::GetOwnerOtomo(this) : Utility::GetUserOtomo(this));
    }
    return _userOtomo.Get();
}

void UserFarmItem::SetUserOtomo(const Ref<Types::UserOtomo>& otomo) {
    _userOtomo.Set(otomo, otomo && otomo->_userFarmItem.Keeps(this));
}

std::string UserFarmItem::Name() {
    const auto otomo = UserOtomo();
    return otomo ? otomo->Name() : MItem->Info.CommonName();
}

int UserFarmItem::ExploreItemId() {
    const auto otomo = UserOtomo();
    return otomo ? otomo->exploreItemId : 0;
}

bool UserFarmItem::IsOtomoFoodCost() { return IsOtomo() && IsSubFoodCost() && IsUseFood(); }

bool UserFarmItem::IsUseFood() {
    const auto otomo = UserOtomo();
    if (!otomo) return true;
    if (otomo->condition == OtomoCondition::Anorexia) return false;
    // A companion refuses food only when its HP is full, its condition is good and its master data
    // marks it neither hungry nor in hunger.
    return !otomo->IsHpMax() || !IsGood() || IsHungry() || IsHunger();
}

bool UserFarmItem::IsGood() {
    const auto otomo = UserOtomo();
    return otomo && otomo->condition == OtomoCondition::Good;
}

int UserFarmItem::addDeny(int level) const {
    return IsOtomo() ? calcAddDeny(MItem->Market.addDeny, level) : MItem->Market.addDeny;
}

// Half the base price per level, rounded up: 5 at level 3 is 7.5 and gives 8. The cast comes first
// so that the division keeps the half.
int UserFarmItem::calcAddDeny(int addDeny, int level) { return CeilToInt(static_cast<double>(addDeny) * level / 2); }

int UserFarmItem::addSellExp() const { return MItem->Market.addExp; }

bool UserFarmItem::IsSetFarm() const { return MItem->Attribute.isShift; }

bool UserFarmItem::IsPresent() const {
    const std::uint8_t give = MItem->Attribute.give;
    return give == FarmItemType::AttrGiveFree || (give == FarmItemType::AttrGiveOnce && isPresent);
}

bool UserFarmItem::IsUsable() const { return MasterDataUtility::IsUsable(farmItemId); }

bool UserFarmItem::IsUseTo() const { return MasterDataUtility::IsUseTo(farmItemId); }

bool UserFarmItem::IsUseFarmOperation() const {
    return MasterDataUtility::IsExistFarmOperation(farmItemId, OperationType::Harvest);
}

bool UserFarmItem::IsHungry() const { return MItem && MItem->Attribute.isHungry; }

bool UserFarmItem::IsHunger() const { return MItem && MItem->Attribute.isHunger; }

bool UserFarmItem::IsWithered() const { return MItem && MItem->Attribute.isWithered; }

int UserFarmItem::FoodCost() const { return MItem->Info.foodCost; }

int UserFarmItem::ManagePeriodId() const { return MItem ? MItem->Info.managePeriodId : 0; }

}  // namespace MrlApp::Types

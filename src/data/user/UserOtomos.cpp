/*
 * Keeps one player's companions in a map by object id and applies local farm changes to it. An
 * insert gets a negative provisional id, which SetObjectId later swaps for the server's.
 * ConvertItems rebuilds the map from the saved list, so it must run after a load and before any
 * lookup.
 */
#include "data/user/UserOtomos.h"

#include "data/UpdateFarmItem.h"
#include "data/user/RecordLists.h"

namespace MrlApp::Types {

void UserOtomos::ConvertItems() { Items = IndexBy(userOtomos, &UserOtomo::objectId); }

int UserOtomos::GetMaxObjectId() const { return KeyRange(Items).max; }
int UserOtomos::GetMinObjectId() const { return KeyRange(Items).min; }
int UserOtomos::GetMaxAbsObjectId() const { return KeyRange(Items).MaxAbs(); }

std::vector<Ref<UserOtomo>> UserOtomos::GetOtomos() const { return HighestKeyFirst(Items); }

bool UserOtomos::Add(int objectId, const Ref<UserOtomo>& otomo) {
    // SetModify runs only when the map really gained an entry, so a repeated add does not mark the
    // data as changed.
    if (objectId == otomo->objectId && Items.TryAdd(objectId, otomo)) SetModify();
    return true;
}

bool UserOtomos::SetObjectId(int tmpObjectId, int newObjectId, int assetId) {
    const auto otomo = GetOtomo(tmpObjectId);
    if (!otomo || IsExist(newObjectId)) return false;
    // The id must change before Add, which files the companion under the id it carries; the local
    // reference keeps it alive through Remove.
    otomo->objectId = newObjectId;
    otomo->assetId = assetId;
    Remove(tmpObjectId);
    return Add(otomo);
}

bool UserOtomos::RemoveByAssetId(int assetId) {
    const auto found =
        std::ranges::find_if(Items, [assetId](const auto& entry) { return entry.second->assetId == assetId; });
    return found != Items.end() && Remove(found->first);
}

int UserOtomos::SetUpdate(const Ref<UpdateFarmItem>& itemUpdate) {
    using enum ActionFarmItemResultType;
    switch (itemUpdate->resultType) {
        case Insert: return SetUpdateInsert(itemUpdate);
        case Update:
        case Delete:
        case LocateInsert:
        case LocateDelete: return SetUpdateUpdate(itemUpdate);
        default: return -1;
    }
}

int UserOtomos::SetUpdateInsert(const Ref<UpdateFarmItem>& itemUpdate) {
    // With ids 5 and -7 the largest absolute value is 7, so the new id is ~7 = -8, which no entry
    // has.
    const int objectId = MakeNewObjectId();
    Add(objectId, UserOtomo::Create(objectId, itemUpdate->assetId, itemUpdate->exploreItemId.value()));
    return objectId;
}

int UserOtomos::SetUpdateUpdate(const Ref<UpdateFarmItem>& itemUpdate) {
    if (!itemUpdate->objectId) return 0;
    if (const auto otomo = GetOtomo(*itemUpdate->objectId)) otomo->SetUpdate(itemUpdate);
    // The id is returned even when no companion has it.
    return *itemUpdate->objectId;
}

}  // namespace MrlApp::Types

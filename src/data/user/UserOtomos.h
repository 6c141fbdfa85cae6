#pragma once

#include "common/Prelude.h"
#include "data/user/SaveDataBase.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomoDeck.h"

namespace MrlApp::Types {

// One player's companions.
struct UserOtomos : SaveDataBase {
    // The saved form of `Items`.
    std::vector<Ref<UserOtomo>> userOtomos;
    // Null until a reply brings the decks.
    Ref<UserOtomoDeck> OtomoDeck;
    FIELDS_AFTER(SaveDataBase, userOtomos, OtomoDeck);
    // By object id.
    OrderedMap<int, Ref<UserOtomo>> Items;
    std::vector<Ref<UserBattleOtomo>> BattleItems;

    void Reset() { Items.clear(); }
    void ConvertItems();
    void SaveItems() { userOtomos = Items.Values(); }

    int GetMaxObjectId() const;
    int GetMinObjectId() const;
    int GetMaxAbsObjectId() const;
    int MakeNewObjectId() const { return ~GetMaxAbsObjectId(); }
    static bool IsProvisionalObjectId(int id) { return id < 0; }

    bool IsExist(int objectId) const { return Items.contains(objectId); }
    Ref<UserOtomo> GetOtomo(int objectId) const { return Items.Get(objectId); }
    std::vector<Ref<UserOtomo>> Otomos() const { return Items.Values(); }
    // The highest object id first.
    std::vector<Ref<UserOtomo>> GetOtomos() const;

    // Always true: a wrong or known id is ignored.
    bool Add(const Ref<UserOtomo>& otomo) { return Add(otomo->objectId, otomo); }
    bool Add(int objectId, const Ref<UserOtomo>& otomo);
    // Replaces a provisional id with the server's.
    bool SetObjectId(int tmpObjectId, int newObjectId, int assetId);
    bool Remove(int objectId) { return Items.erase(objectId); }
    bool RemoveByAssetId(int assetId);

    // Apply a local change and return the object id: 0 when it names none, -1 for a kind that concerns no companion.
    int SetUpdate(const Ref<UpdateFarmItem>& itemUpdate);
    int SetUpdateInsert(const Ref<UpdateFarmItem>& itemUpdate);
    int SetUpdateUpdate(const Ref<UpdateFarmItem>& itemUpdate);
};

}  // namespace MrlApp::Types

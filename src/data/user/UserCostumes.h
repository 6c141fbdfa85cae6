/*
 * Holds an avatar's costumes in two forms: a plain list for saving and a map by closet id for
 * lookups. ConvertItems builds the map from the list, and SaveItems writes the map back, so
 * changes made through Add reach the list only after SaveItems.
 */
#pragma once

#include "common/Prelude.h"
#include "data/master/MasterFwd.h"
#include "data/user/SaveDataBase.h"

namespace MrlApp::Types {

struct UserCostume : Object {
    int closetId = 0;
    int closetType = 0;
    int costumeItemId = 0;
    int equipOrder = 0;
    int equipColor = 0;
    FIELDS(closetId, closetType, costumeItemId, equipOrder, equipColor);
    Ref<Costume> MItem;

    void SetMaster(const Ref<Costume>& master, bool isForce = false);
};

// An avatar: what it wears and where it stands.
struct UserCostumes : SaveDataBase {
    // The saved form of `Items`.
    std::vector<Ref<UserCostume>> userCostumes;
    std::string name;
    std::int16_t posX = 0;
    std::int16_t posY = 0;
    std::uint8_t dir = 0;
    FIELDS_AFTER(SaveDataBase, userCostumes, name, posX, posY, dir);
    // By closet id.
    OrderedMap<int, Ref<UserCostume>> Items;

    UserCostumes() { Reset(); }

    void Reset();
    // Replaces the whole map, so call it after loading the list and before any lookup; entries
    // added but not yet written back are lost.
    void ConvertItems();
    void SaveItems() { userCostumes = Items.Values(); }

    // In the map's own order, unlike GetCostumes.
    std::vector<Ref<UserCostume>> Costumes() const { return Items.Values(); }
    // The highest closet id first.
    std::vector<Ref<UserCostume>> GetCostumes() const;
    bool IsExist(int closetId) const { return Items.contains(closetId); }
    Ref<UserCostume> GetCostume(int closetId) const { return Items.Get(closetId); }
    bool Add(int closetId, const Ref<UserCostume>& costume);
    void SetMaster(const Ref<AvatarTable>& table, bool isForce = false);
};

}  // namespace MrlApp::Types

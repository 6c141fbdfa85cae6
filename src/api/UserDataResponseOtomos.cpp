/*
 * Writes companion records into the user's own list or into that of another farm's owner. A row of
 * the change log's answer is first turned into a plain record, so that both kinds share SetIds and
 * Fill. Own companions and farm items refer to each other by id, so a new object id has to reach
 * both the Otomo list and the Farm.
 */
#include "api/UserDataResponse.h"
#include "core/GameManager.h"
#include "data/master/GameMasterData.h"
#include "data/response/OtomoRecords.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"

namespace MrlApp::Parts::UserDataResponse {

namespace {

void Fill(UserOtomo& otomo, const Response::UserOtomo& row) {
    otomo.Import(row);
    // Follows Import, because SetMaster is given whole tables and has to pick the entries from
    // what the companion now holds.
    otomo.SetMaster(GameManager::MasterData->Otomos, GameManager::MasterData->OtomoSkills);
}

// Kept apart from Fill, which SetResponseOwnerOtomo uses alone for a companion already found by
// its object id.
void SetIds(UserOtomo& otomo, const Response::UserOtomo& row) {
    otomo.objectId = row.object_id;
    otomo.assetId = row.asset_id;
    otomo.exploreItemId = row.explore_item_id;
}

void AddNew(UserOtomos& otomos, const Response::UserOtomo& row) { otomos.Add(convertUserOtomo(row)); }

}  // namespace

Ref<UserOtomo> convertUserOtomo(const Response::UserOtomo& row) {
    const auto otomo = Make<UserOtomo>();
    SetIds(*otomo, row);
    Fill(*otomo, row);
    return otomo;
}

bool SetResponseOtomoUpdate(const Rows<Response::ResponseUpdateOtomo>& rows) {
    if (rows.empty()) return true;
    for (const auto& row : NonNull(rows)) {
        if (row->object_id == 0 || !SetResponseOtomoUpdate(*row)) return false;
    }
    GameManager::UserData->Farm->SetModify();
    GameManager::UserData->Otomo->SetModify();
    return true;
}

bool SetResponseOtomoUpdate(const Response::ResponseUpdateOtomo& row) {
    const auto otomos = GameManager::UserData->Otomo;
    // A companion held under its temporary id is renamed first, then its farm item is linked to
    // the new id. With `toid` 7 and object_id 900, the lookup at the end finds it under 900 only
    // because of that rename.
    if (row.toid != 0 && otomos->IsExist(row.toid)) {
        if (!otomos->SetObjectId(row.toid, row.object_id, row.asset_id)) return false;
        if (!GameManager::UserData->Farm->SetObjectId(row.asset_id, row.object_id)) return false;
    } else if (!otomos->IsExist(row.object_id)) {
        // Held under neither id, so it is added whole and needs no further update.
        AddNew(*otomos, *GetResponseUserOtomo(row));
        return true;
    }
    return SetResponseOtomoUpdate(otomos->GetOtomo(row.object_id), row);
}

bool SetResponseOtomoUpdate(const Ref<UserOtomo>& otomo, const Response::ResponseUpdateOtomo& row) {
    const auto plain = GetResponseUserOtomo(row);
    SetIds(*otomo, *plain);
    Fill(*otomo, *plain);
    return true;
}

Ref<Response::UserOtomo> GetResponseUserOtomo(const Response::ResponseUpdateOtomo& row) {
    // The two records have the same keys but for `toid`.
    const auto plain = Make<Response::UserOtomo>();
    // Copies by key name through JSON, so a field reaches the plain record only if both types give
    // it the same key.
    ReadJson(ToJsonValue(row), *plain);
    return plain;
}

void SetUserOtomo(const Rows<Response::UserOtomo>& rows) {
    for (const auto& row : NonNull(rows)) {
        const auto otomo = GameManager::UserData->Otomo->GetOtomo(row->object_id);
        // Companions that are not held are passed over, not added; SetUserOtomoAdd does that.
        if (!otomo) continue;
        otomo->condition = static_cast<OtomoCondition>(row->condition_state);
        otomo->vitCur = row->vit_cur;
    }
}

void SetUserOtomoAdd(const Rows<Response::UserOtomo>& rows) {
    if (rows.empty()) return;
    const auto otomos = GameManager::UserData->Otomo;
    for (const auto& row : NonNull(rows)) {
        // A held companion keeps its state. An id listed twice is added once, since the second row
        // already finds the first.
        if (!otomos->IsExist(row->object_id)) AddNew(*otomos, *row);
    }
    otomos->SetModify();
}

void SetResponseOwnerOtomo(const Rows<Response::UserOtomo>& rows) {
    const auto otomos = GameManager::UserData->OwnerOtomo;
    otomos->SetModify();
    for (const auto& row : NonNull(rows)) {
        if (const auto held = otomos->GetOtomo(row->object_id)) {
            Fill(*held, *row);
        } else {
            AddNew(*otomos, *row);
        }
        // Looked up again because AddNew returns nothing; this way held and new companions are
        // both marked as another player's.
        otomos->GetOtomo(row->object_id)->isOther = true;
    }
}

}  // namespace MrlApp::Parts::UserDataResponse

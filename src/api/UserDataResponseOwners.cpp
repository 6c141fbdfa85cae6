/*
 * Writes the reply's owner, visitor and costume rows into the shared GameManager::UserData. A
 * visitor and the farm owner go through the same field copy, SetResponseOwnerProfileTmp, and
 * differ only in the profile handed to it. Costumes of visitors and farm avatars both pass
 * SetResponseCostume, which resolves each row against the master data, so that must be loaded
 * first. An empty list clears the visitors, but leaves costumes and farm avatars as they were.
 */
#include "api/UserDataResponse.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/Costume.h"
#include "data/master/GameMasterData.h"
#include "data/response/MirrelException.h"
#include "data/response/OwnerFarmReplies.h"
#include "data/response/ProfileRecords.h"
#include "data/user/GameUserData.h"
#include "data/user/OwnerProfile.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"

namespace MrlApp::Parts::UserDataResponse {

namespace {

// Looks the item up before building anything, so an id without master data throws an
// ActionException that carries the id, and no costume leaves here without a master.
Ref<UserCostume> MakeCostume(const Response::ResponseUserCostume& row) {
    const auto master = GameManager::MasterData->Avatars->GetItem(row.costume_item_id);
    if (!master)
        throw ActionException(
            MirrelActionResultCode::NgMasterNotFound, 0,
            Format::Fill(Localize("対応する衣装アイテムマスターデータが存在しません:{0}"), row.costume_item_id));
    const auto costume = Make<UserCostume>();
    costume->closetId = row.closet_id;
    costume->closetType = row.closet_type;
    costume->costumeItemId = row.costume_item_id;
    costume->equipOrder = row.equip_order;
    costume->equipColor = row.equip_color;
    costume->SetMaster(master);
    return costume;
}

}  // namespace

void SetResponseVisitor(const Rows<Response::ResponseVisitor>& rows) {
    GameManager::UserData->ClearVisitor();
    for (const auto& row : NonNull(rows)) {
        // A visitor row without an owner is dropped, so each profile in the list has had its owner
        // fields filled.
        if (!row->owner) continue;
        const auto visitor = Make<OwnerProfile>();
        SetResponseOwnerProfileTmp(visitor, row->owner);
        SetResponseCostume(visitor->OwnerCostume, row->costumes);
        GameUserData::SaveCostume(visitor->OwnerCostume);
        GameManager::UserData->Visitor->OwnerProfiles.push_back(visitor);
    }
}

void SetResponseOwnerProfile(const Ref<Response::ResponseOwnerProfile>& row) {
    SetResponseOwnerProfileTmp(GameManager::UserData->OwnerProf, row);
}

void SetResponseOwnerProfileTmp(const Ref<OwnerProfile>& owner, const Ref<Response::ResponseOwnerProfile>& row) {
    // A missing row leaves the profile whole; a present one overwrites each field below, even with
    // zeros and empty texts.
    if (!row) return;
    owner->memberId = row->member_id;
    owner->memberPermit = row->member_permit;
    owner->nickname = row->nickname;
    owner->thumbnailUrl = row->thumbnail_url;
    owner->comment = row->comment;
    owner->profileUrl = row->profile_url;
    owner->day = row->total_day_count;
    owner->accessTime = row->access_time;
    owner->farmNos = row->sub_farm_nos;
    owner->farmLevel = row->farm_level;
    owner->equipMax = row->equip_block;
    owner->userRelation = static_cast<Relation>(row->user_relation);
    owner->guildRelation = row->guild_relation;
    owner->helpCountUser = row->help_count_user;
    owner->helpCountAll = row->help_count_all;
    owner->helpLeft = row->help_left;
    owner->presentLeft = row->present_left;
    owner->guildJoinTime = row->guild_join_time;
    owner->guildName = row->guild_name;
    // Just 1 counts as true; 0 or 2 gives false.
    owner->isPiyoCared = row->is_piyo_cared == 1;
    owner->isSendGift = row->is_send_gift == 1;
}

void SetResponseCostume(const Ref<UserCostumes>& costumes, const Rows<Response::ResponseUserCostume>& rows) {
    if (rows.empty()) return;
    costumes->Reset();
    for (const auto& row : NonNull(rows)) costumes->Add(row->closet_id, MakeCostume(*row));
}

void SetResponseFarmAvatars(const Rows<Response::ResponseFarmAvatar>& rows) {
    if (rows.empty()) return;
    auto& avatars = GameManager::UserData->OwnerProf->FarmCostumes;
    avatars.clear();
    for (const auto& row : NonNull(rows)) {
        // Skipped here because SetResponseCostume does nothing for an empty list, which would
        // leave an avatar that got no costumes from the reply.
        if (row->farm_avatar.empty()) continue;
        const auto avatar = Make<UserCostumes>();
        SetResponseCostume(avatar, row->farm_avatar);
        // Must follow SetResponseCostume: before it, Costumes() would lack the rows just added.
        avatar->userCostumes = avatar->Costumes();
        avatar->name = row->name;
        avatar->posX = static_cast<std::int16_t>(row->pos_x);
        avatar->posY = static_cast<std::int16_t>(row->pos_y);
        avatar->dir = static_cast<std::uint8_t>(row->dir);
        avatars.push_back(avatar);
    }
}

}  // namespace MrlApp::Parts::UserDataResponse

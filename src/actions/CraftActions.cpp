/*
 * Two shared coroutines, one listing recipes and one making them, serve the craft and exchange
 * actions. Both check the reply and then refresh the recipe list; making also passes on the
 * profile, warehouse, otomos and quests.
 */
#include "actions/CraftActions.h"

#include "actions/Command.h"
#include "actions/UserDataActions.h"
#include "data/response/CraftReplies.h"

namespace MrlApp::Parts {

// The command is taken by value because callers hand in a temporary, and a reference would dangle
// once the coroutine is suspended.
Routine ActionCraft::_List(Ref<MirrelOperation> operation, std::string command) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<Response::ResponseCraft>(command, {{"ids", JoinIds(idList)}});
    checkError(reply);
    SetCraft(reply->craft);
    Result->SetOk();
}

Routine ActionCraft::_Make(Ref<MirrelOperation> operation, std::string command, int id, int times, Otomos otomos) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<Response::ResponseCraftMake>(command, {{"id", id}, {"times", times}});
    checkError(reply);
    UserDataResponse::SetResponseProfile(reply->user_profile);
    UserDataResponse::SetUserWarehouse(reply->warehouse_update_items);
    // An empty list counts as not sent, so it cannot wipe the stored otomos.
    if (otomos == Otomos::Replace && !reply->otomos.empty())
        ActionUserOtomo::SetUserOtomo(reply->otomos, reply->otomo_decks);
    ReplaceQuests(reply);
    SetCraft(reply->craft);
    Result->SetOk();
}

void ActionCraft::SetCraft(const Ref<Response::Craft>& craft) {
    // Assigned in place, so a pointer from GetUserCraft stays current. Without a craft section the
    // old list remains.
    if (craft) *userCraft = UserCraft(*craft);
}

}  // namespace MrlApp::Parts

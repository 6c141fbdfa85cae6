// The steps that end an explore, mark what it found for sale and report items used outside battle.

#include "explore/actions/ActionExploreSubExit.h"

#include "api/UserDataResponse.h"
#include "common/Localize.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/response/ExploreReplies.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomos.h"
#include "explore/actions/ExplorePost.h"

namespace MrlApp::Parts::ExploreSub {

using Code = MirrelActionResultCode;
using UseType = Master::FarmItemUseType;

namespace {

// Zero for an item without a use.
UseType UseTypeOf(const UserFarmItem& item) {
    // Goes from the farm item to its master record, then to the use that record names. If either
    // lookup finds nothing the result is Unknown, which callers treat as an ordinary, non-escape
    // item.
    const auto master = GameManager::MasterData->FarmItems->GetItem(item.farmItemId);
    const auto use = master ? GameManager::MasterData->FarmItemUses->GetItem(master->Info.farmItemUseId) : nullptr;
    return use ? use->type : UseType::Unknown;
}

// Used to hold escape items back from the use report. The exit check tests the same three types
// one by one, because the last of them also concerns the party.
bool IsEscape(UseType type) {
    return type == UseType::ExploreEscape || type == UseType::BattleAndExploreEscape ||
           type == UseType::ExploreEscapeFromBattle;
}

void TakeProfile(const Ref<Response::ResponseUserProfile>& profile) {
    UserDataResponse::SetResponse(GameManager::UserData->Profile, profile);
    GameManager::UserData->Profile->SetModify();
}

}  // namespace

// ---- Exit

void ActionExploreSubExit::_CheckInput() {
    const auto facade = ExParent();
    const auto em = facade->ExMan();
    // A party id above zero counts as being in battle. The battle-out step sets it back to zero,
    // so its reply must be applied before an exit can pass.
    if (em->BtProgress->enemyPartyId > 0)
        throw ActionException(Code::NgInputError, 0, Localize("戦闘中では呼べません"));

    // The loop derives two separate facts: whether an escape item was used, and whether the
    // party's state must be sent. ExploreEscape alone sets only the first, ExploreEscapeFromBattle
    // sets both, and one ExploreEscape beside an item of another type also sets both.
    bool isEscape = false;
    for (const auto& item : em->UseItems) {
        const UseType type = UseTypeOf(*item);
        if (type == UseType::ExploreEscape || type == UseType::BattleAndExploreEscape) {
            isEscape = true;
        } else if (type == UseType::ExploreEscapeFromBattle) {
            isEscape = _isUseItemToOtomo = true;
        } else {
            // Items whose use is Unknown land here too, so the party's state is sent for them.
            _isUseItemToOtomo = true;
        }
    }
    // An escape works from any position, so the place checks below are skipped. It cannot be
    // combined with a check point clear.
    if (isEscape) {
        if (_isCheckPointClear)
            throw ActionException(Code::NgInputError, 0,
                                  Localize("アイテム使用でのチェックポイントクリアはできません"));
        return;
    }

    // The party stands at the end of an area when the event order equals the event count. At event
    // 5 of 5 in area 2 of 3, a plain exit passes but a check point clear is refused, since that
    // also needs the last area.
    const bool isAreaEnd = facade->GetEventOrder() == facade->GetEventNum();
    if (_isCheckPointClear) {
        if (facade->GetAreaNo() != facade->GetAreaNum() || !isAreaEnd)
            throw ActionException(Code::NgNotMached, 0, Localize("チェックポイントクリア条件外の位置です"));
    } else if (!isAreaEnd) {
        throw ActionException(Code::NgNotMached, 0, Localize("エリアクリア条件外の位置です"));
    }
}

// Must run after _CheckInput, which sets _isUseItemToOtomo; without it the party's state would be
// left out.
Ref<ActionExploreSubExit::RequestData> ActionExploreSubExit::_CreateForm() {
    const auto em = ExParent()->ExMan();
    const auto request = Make<RequestData>();
    request->isCheckPointClear = _isCheckPointClear;
    request->use_items = Request::GetUseItemRequest(em->UseItems);
    if (_isUseItemToOtomo) request->update_otomos = Request::GetUpdateOtomoRequest(em->Otomos());
    for (const auto& item : em->Sells) {
        // The price is one sum over all marked items: two items worth 50 and 30 give a deny of 80.
        // Each item is also listed by itself, so type 3, value 120 and quantity 2 become
        // "3_120_2".
        request->sell_item->deny += ActionExplore::GetSaleDeny(item);
        request->sell_item->items.push_back(fmt::format("{}_{}_{}", ToInt(item->type), item->value, item->quantity));
    }
    return request;
}

Routine ActionExploreSubExit::UpdateAction(Ref<MirrelOperation>) {
    _CheckInput();
    const auto form = ExploreForm("explore_exit", *_CreateForm());
    const auto reply = co_await PostExplore<Response::Explore::ExploreExit>("sm_explore_exit.php", form);

    const auto facade = ExParent();
    const auto em = facade->ExMan();
    // Local state changes only after the reply has come. If the request raises, the marked sales
    // and used items are still in place.
    TakeProfile(reply->user_profile);
    facade->ImportUserExplore(reply->explore_progress);
    em->Sells.clear();
    Utility::ServerResponseUpdateItemMultipleCase(reply->update_data, false);
    em->UseItems.clear();
    facade->ExploreToFarm();
    // Saved last, so that the profile, the item updates and the return to the farm are all done
    // before the save.
    GameManager::SaveUserData();
}

// ---- Retire

Routine ActionExploreSubRetire::UpdateAction(Ref<MirrelOperation>) {
    const auto facade = ExParent();
    const auto em = facade->ExMan();
    const auto request = Make<RequestData>();
    // Outside a battle the list stays empty. Unlike the exit, retiring checks neither position nor
    // battle state.
    if (em->BtProgress->isBattle) request->update_otomos = Request::GetUpdateOtomoRequest(em->Otomos());
    request->use_items = Request::GetUseItemRequest(em->UseItems);
    const auto form = ExploreForm("retire", *request);
    const auto reply = co_await PostExplore<Response::Explore::ExploreRetire>("sm_explore_retire.php", form);

    TakeProfile(reply->user_profile);
    em->UseItems.clear();
    Utility::ServerResponseUpdateItemMultipleCase(reply->update_data, false);
    facade->ExploreToFarm();
    GameManager::SaveUserData();
}

// ---- Selling

void ActionExploreSubSelling::AddItem(const Ref<ExploreTreasureItem>& item) {
    const auto& sells = ExParent()->ExMan()->Sells;
    // Only checks and collects: the item's state and the shared sale list stay untouched until
    // UpdateAction runs.
    if (std::ranges::count(sells, item) > 0) throw ActionException(Code::NgInputError, 0, Localize("既に売却済み"));
    // A price of zero is what marks an item as unsellable.
    if (ActionExplore::GetSaleDeny(item) == 0)
        throw ActionException(Code::NgInputError, 1, Localize("売却できないアイテム"));
    _items.push_back(item);
}

Routine ActionExploreSubSelling::UpdateAction(Ref<MirrelOperation>) {
    if (_items.empty()) throw ActionException(Code::NgInputError, 0, Localize("売却するアイテムが設定されてません"));
    auto& sells = ExParent()->ExMan()->Sells;
    // Another sale queued in the same run may have moved it already: it is sold once.
    for (const auto& item : _items)
        if (std::ranges::count(sells, item) > 0) throw ActionException(Code::NgInputError, 0, Localize("既に売却済み"));
    // Starts only after the loop above has passed every item, so a refusal leaves none of them
    // marked as sold.
    for (const auto& item : _items) {
        item->state = ExploreTreasureState::Sold;
        sells.push_back(item);
    }
    // This step sends no request. The wait ends it one frame later and is also what makes the
    // function a coroutine.
    co_await NextFrame();
}

// ---- Item use report

Routine ActionExploreSubUseItem::UpdateAction(Ref<MirrelOperation>) {
    const auto facade = ExParent();
    const auto em = facade->ExMan();
    if (em->UseItems.empty())
        throw ActionException(Code::NgNotMached, 0, Localize("アイテムを使用してないので、呼び出せません"));

    // Escape items are left for the exit.
    std::vector<Ref<UserFarmItem>> reported;
    for (const auto& item : em->UseItems)
        if (!IsEscape(UseTypeOf(*item))) reported.push_back(item);
    // With only escape items used there is nothing to report. They stay in UseItems, where the
    // exit reads them.
    if (reported.empty()) co_return;

    const auto request = Make<RequestData>();
    request->use_items = Request::GetUseItemRequest(reported);
    // Sends the units gathered in UpdateOtomos, not the whole party as the exit does. The list is
    // cleared once the reply has been taken.
    request->update_otomos = Request::GetUpdateOtomoRequest(em->UpdateOtomos);
    const auto form = ExploreForm("use_item", *request);
    const auto reply = co_await PostExplore<Response::Explore::UseItem>("sm_explore_use_item.php", form);

    facade->ImportUserExplore(reply->explore_progress);
    Utility::ServerResponseUpdateItemMultipleCase(reply->update_data, false);
    // Only items that the reply names by asset id leave the list. If assets 11 and 12 were
    // reported and the reply names 11, then 12 stays in UseItems.
    if (reply->update_data) {
        for (const auto* changed : NonNull(reply->update_data->items))
            std::erase_if(em->UseItems, [&](const auto& item) { return item->assetId == changed->asset_id; });
    }
    em->UpdateOtomos.clear();
    em->SetModify();
    GameManager::UserData->Farm->SetModify();
    GameManager::SaveUserData();
}

}  // namespace MrlApp::Parts::ExploreSub

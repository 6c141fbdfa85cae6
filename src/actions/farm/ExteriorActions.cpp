/*
 * Sends the house's commands and brings the replies into the user data. Each command builds its
 * form with PageFields, checks the reply before it uses any of it, and hands the returned page to
 * SetExterior. Picking and storing also move items, so they queue result rows, update the profile
 * and farm items from the reply and save the farm before they set the page. Extending and picking
 * await _ASyncUpdateExecuteCoroutine before they send.
 */
#include "actions/farm/ExteriorActions.h"

#include "actions/Command.h"
#include "common/Localize.h"
#include "data/response/ExteriorReplies.h"
#include "data/rules/Utility.h"
#include "data/user/UserExterior.h"

namespace MrlApp::Parts {

namespace {

using Locate = UserFarmItemLocate;
using ResultType = ActionFarmItemResultType;

// The member names listed in FIELDS serve the JSON request, so renaming one changes what is sent.
// uid is the entry in the house and fid the master id.
struct RequestItem {
    int uid, fid, x, y, d;
    FIELDS(uid, fid, x, y, d);
};

struct RequestItemSell {
    int uid, fid, num;
    FIELDS(uid, fid, num);
};

struct RequestItemStore {
    int uid;
    FIELDS(uid);
};

template <class Item>
struct RequestItems {
    std::vector<Item> items;
    FIELDS(items);
};

using RequestExteriorPick = RequestItems<RequestItem>;
using RequestExteriorSell = RequestItems<RequestItemSell>;
using RequestExteriorStore = RequestItems<RequestItemStore>;

}  // namespace

ActionExterior::ActionExterior(Categories categories, int page, int pageNum, SortType sort,
                               const Ref<ActionFarmParam>& param)
    : ActionFarm(GameManager::UserData->Profile, param),
      category(std::move(categories)),
      page(page),
      pageNum(pageNum),
      sort(sort) {
    // The list is never empty after this, so a request always names a category.
    if (category.empty()) category.push_back(ExteriorCategory::None);
}

FormFields ActionExterior::PageFields(const FormFields& more) const {
    FormFields fields{{"page", page}, {"categories", Utility::EnumJoin(category)}, {"sort", sort}};
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// Builds a new UserExterior rather than changing the old one, so nothing of the former page or its
// categories remains. A reply without a page leaves the old one in place.
void ActionExterior::SetExterior(const Ref<Response::ResponseExterior>& exterior) {
    if (!exterior) return;
    const auto shown = GameManager::UserData->Exterior = Make<UserExterior>();
    for (const ExteriorCategory chosen : exterior->category) shown->categories[chosen] = true;
    // One value goes to two places, the page and the profile, which have to agree.
    GameManager::UserData->Profile->exteriorMax = shown->max = exterior->max;
    shown->quantity = exterior->quantity;
    shown->num = exterior->num;
    shown->page = exterior->page;
    shown->pageNum = exterior->page_num;
    shown->pageAll = exterior->page_all;
    shown->sort = exterior->sort;
    for (const auto* row : NonNull(exterior->items))
        shown->Items.push_back(Make<UserExteriorItem>(row->id, row->fid, row->category, row->quantity));
    UserDataResponse::SetResponseStoreExtendInfo(exterior->extend_info, extendInfo);
}

Routine ActionExterior::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    FormFields fields = PageFields({});
    // PageFields always gives at least three fields, so the position exists. The order becomes
    // page, num, categories, sort; the other commands do not send num.
    fields.emplace(fields.begin() + 1, "num", pageNum);
    const auto reply = co_await Send<Response::ResponseExteriorHouse>("sm_exterior.php", fields);
    if (!checkServerError(reply)) SetExterior(reply->exterior);
}

Routine ActionExteriorExtend::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<Response::ResponseExteriorHouse>("sm_exterior_extend.php", PageFields({}));
    if (!checkError(reply)) SetExterior(reply->exterior);
}

Routine ActionExteriorPick::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    RequestExteriorPick request;
    for (const auto& record : actionFarmParam->actionHistories) {
        // The destination is not read from the record: the action's own locate is sent once, for
        // all items.
        request.items.push_back({record->userExteriorId, record->farmItemId, record->posX.value_or(0),
                                 record->posY.value_or(0), record->dir.value_or(0)});
    }
    const FormFields fields = PageFields({{"src", Locate::Exterior}, {"dst", locate}, {"items", ToJson(request)}});
    const auto reply = co_await Send<Response::ResponseExteriorPick>("sm_exterior_pick.php", fields);
    if (checkError(reply)) co_return;

    for (const auto* item : NonNull(reply->farm_items))
        Queue(Make<UpdateFarmItem>(item->id, LogActionPlace::ExteriorPick, item->x, item->y, item->d, locate,
                                   ResultType::LocateInsert));
    // SetResponseUserFarm below puts the same items into the user data, so the rows must serve for
    // display only.
    actionFarmResult->SetResultOnly();
    UserDataResponse::SetResponseProfile(reply->user_profile);
    UserDataResponse::SetResponseUserFarm(reply->farm_items, locate);
    SaveFarm();
    // Comes after SetResponseProfile, so that exteriorMax is written to the profile the reply has
    // already updated.
    SetExterior(reply->exterior);
}

Routine ActionExteriorSell::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    RequestExteriorSell request;
    for (const auto& record : actionFarmParam->actionHistories) {
        // The whole list is checked before anything is sent, so one record with a 0 stops the
        // entire sale.
        if (record->userExteriorId == 0 || record->farmItemId == 0 || record->quantity == 0)
            throw ActionException(MirrelActionResultCode::NgExteriorSell, Localize("売却指定が不正です。"));
        request.items.push_back({record->userExteriorId, record->farmItemId, record->quantity});
    }
    const FormFields fields = PageFields({{"items", ToJson(request)}});
    const auto reply = co_await Send<Response::ResponseExteriorSell>("sm_exterior_sell.php", fields);
    if (checkServerError(reply)) co_return;
    SetExterior(reply->exterior);
    // No price is worked out here: the profile gets the deny of the reply, if it was sent.
    TakeIfSent(GameManager::UserData->Profile->deny, *reply, reply->deny);
}

bool ActionExteriorStore::checkServerError(const Ref<Response::ResponseBase>& response) {
    const ResponseCode code = ErrorCodeOf(response);
    // The test relies on the order of the codes: whatever is numbered between these two, both
    // included, goes to checkError.
    if (code >= ResponseCode::NgExteriorFull && code <= ResponseCode::NgExteriorStore) return checkError(response);
    return ActionExterior::checkServerError(response);
}

Routine ActionExteriorStore::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    RequestExteriorStore request;
    // These items are still the player's own, so uid carries the asset id here, not an entry of
    // the house.
    for (const auto& record : actionFarmParam->actionHistories) request.items.push_back({record->assetId});
    const FormFields fields = PageFields({{"src", locate}, {"dst", Locate::Exterior}, {"items", ToJson(request)}});
    const auto reply = co_await Send<Response::ResponseExteriorStore>("sm_exterior_store.php", fields);
    if (checkServerError(reply)) co_return;

    // Follows the ids in the reply, not those requested: if three were sent and two come back, two
    // rows are queued and two items removed.
    for (const int assetId : reply->asset_ids)
        Queue(Make<UpdateFarmItem>(assetId, LogActionPlace::ExteriorStore, Locate::Exterior, ResultType::LocateDelete));
    actionFarmResult->SetResultOnly();
    UserDataResponse::SetResponseProfile(reply->user_profile);
    UserDataResponse::SetResponseFarmItemRemove(reply->asset_ids);
    SaveFarm();
    SetExterior(reply->exterior);
}

}  // namespace MrlApp::Parts

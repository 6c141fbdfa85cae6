// The steps that list, move, rename and sell companions.

#include "actions/Command.h"
#include "actions/companions/ActionOtomo.h"
#include "common/Localize.h"
#include "data/master/Otomo.h"
#include "data/response/OtomoReplies.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/StoreExtendInfo.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserSkill.h"

namespace MrlApp::Parts {

namespace OtomoSub {

namespace {

using ListType = ActionOtomo::ListType;
using UserItems = ActionOtomo::UserItems;

// Requests are written when their step runs: only the flush before it gives new items their real ids.
template <class Reply>
PendingReply<Reply> Post(const char* command, const char* field, Json::Members request) {
    // The whole request travels as one field whose value is JSON text, so `field` has to match the
    // command that it is sent with.
    return Send<Reply>(command, {{field, Json(std::move(request)).Dump()}});
}

// Both callers run this after ThrowIfRefused, so a refused reply changes nothing locally. The save
// comes last so that it follows the profile, the item changes and the modified mark.
void TakeItemChanges(const Ref<Response::ResponseUserProfile>& profile, const Ref<Response::UpdateExploreItem>& items) {
    ActionOtomo::UpdateProfile(profile);
    Utility::ServerResponseUpdateItemMultipleCase(items, false);
    GameManager::UserData->Otomo->SetModify();
    GameManager::SaveUserData();
}

// Decides from local data alone whether a companion belongs in a list. Deposit has no case because
// UpdateAction lists it by another path; here it would fall to the default and list nothing.
bool IsListed(ListType listType, const Ref<UserOtomo>& otomo) {
    switch (listType) {
        case ListType::All: return true;
        // Both conditions must hold: the master item allows strengthening, and the companion is
        // still below its top level.
        case ListType::Strengthen: return !otomo->MItem->isNoStrengthen && !OtomoUtility::IsGetOtomoLvMax(otomo);
        case ListType::Rankup: return OtomoUtility::IsOtomoRankupMax(otomo);
        case ListType::SkillRankup:
            // One skill below its top rank is enough. A companion without skills is left out,
            // since all_of is true for an empty list.
            return !std::ranges::all_of(otomo->Skills, [](const auto& skill) { return skill->IsRankMax(); });
        case ListType::Sell: return otomo->SellDeny() > 0;
        default: return false;
    }
}

// Each step puts its own empty result in place first, so that a failure is not written into the step's before it.

class ActionOtomoSubGetOtomos : public MirrelActionMany::SubAction {
public:
    using Result = ActionOtomo::OtomosResult;

    explicit ActionOtomoSubGetOtomos(ListType listType) : _listType(listType) {}

    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        const auto result = Make<Result>();
        // The operation and this step share one result object, so the entries added below show up
        // in the operation without setting it again.
        operation->Result = result;
        // Only the deposit needs a request. The other lists are filtered from data already on the
        // device.
        if (_listType == ListType::Deposit) {
            co_await _ListDeposit(result);
        } else {
            for (const auto& otomo : GetParent<ActionOtomo>()->Otomos()) {
                if (IsListed(_listType, otomo)) result->ItemAdd(otomo->UserFarmItem(), otomo);
            }
        }
        // Gives up a frame on either path, so the step does not finish in the frame it began, even
        // when no request was made.
        co_await NextFrame();
    }

private:
    // Takes the Ref by value so that the coroutine holds its own share of the result while it
    // waits for the reply.
    static Routine _ListDeposit(Ref<Result> result) {
        const auto reply =
            co_await Post<Response::ResponseOtomoDepositExtend>("sm_otomo_deposit_extend.php", "otomo_param", {});
        ThrowIfRefused(reply);
        // The entries come from the local farm data, paired with their companions through
        // objectId. The reply supplies only the extension details, but a refusal still leaves the
        // list empty because it throws before this loop.
        for (const auto& item : GameManager::UserData->Farm->GetDepositItems())
            result->ItemAdd(item, GameManager::UserData->Otomo->GetOtomo(item->objectId));
        // Filled for the deposit list only, so a reader of another list type must not count on it.
        result->extendInfo = Make<StoreExtendInfo>();
        UserDataResponse::SetResponseStoreExtendInfo(reply->extend_info, result->extendInfo);
    }

    ListType _listType;
};

class ActionOtomoSubChangeLocate : public MirrelActionMany::SubAction {
public:
    using Result = ActionOtomo::ChangeLocateResult;

    ActionOtomoSubChangeLocate(UserFarmItemLocate locate, UserItems items)
        : _locate(locate), _materials(std::move(items)) {}

    // Moves the items on the server first and changes local data only once the reply has passed
    // both checks. A throw from either check leaves the empty result in place and the local items
    // where they were.
    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        operation->Result = Make<Result>();
        const auto reply =
            co_await Post<Response::ResponseOtomoChangeLocate>("sm_otomo_change_locate.php", "pick", _RequestData());
        // A full store gets its own result code, so this test must stand before the general
        // ThrowIfRefused. A null reply skips it and goes on to that call.
        if (reply && reply->ErrorCode() == ResponseCode::NgOtomoStoreFull)
            throw ActionException(MirrelActionResultCode::NgOtomoStoreFull, reply->ErrorCode(), reply->Message());
        ThrowIfRefused(reply);
        TakeItemChanges(reply->user_profile, reply->update_data);
    }

private:
    // An item with asset id 12 at cell (3, 4) and direction 1 gives asset_id 12, x 3, y 4, d 1. An
    // empty selection is still sent, with no materials.
    Json::Members _RequestData() const {
        std::vector<Json> materials;
        for (const auto& item : _materials)
            materials.emplace_back(
                Json::Members{{"asset_id", item->assetId}, {"x", item->posX}, {"y", item->posY}, {"d", item->dir}});
        return {{"locate", ToInt(_locate)}, {"materials", materials}};
    }

    UserFarmItemLocate _locate;
    // The list is the step's own but its items are shared, so the request takes the ids and cells
    // they have when the step runs, not when it was queued.
    UserItems _materials;
};

class ActionOtomoSubChangeName : public MirrelActionMany::SubAction {
public:
    using Result = ActionOtomo::ChangeNameResult;

    ActionOtomoSubChangeName(Ref<UserOtomo> otomo, std::optional<std::string> name)
        : _targetOtomo(std::move(otomo)), _changeName(std::move(name)) {}

    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        operation->Result = Make<Result>();
        // Both input checks come before the request, so bad input never reaches the server. The
        // error number is 0 because no reply exists to take one from.
        if (!_targetOtomo)
            throw ActionException(MirrelActionResultCode::NgInputError, 0, Localize("おともが選択されていません"));
        // Only an absent name is stopped here. An empty string counts as given and is sent.
        if (!_changeName)
            throw ActionException(MirrelActionResultCode::NgInputError, 0, Localize("おとも名が指定されていません"));

        const Json::Members request{{"target", _targetOtomo->UserFarmItem()->assetId}, {"name", *_changeName}};
        const auto reply =
            co_await Post<Response::ResponseOtomoChangeName>("sm_otomo_change_name.php", "name_change", request);
        ThrowIfRefused(reply);
        ActionOtomo::UpdateProfile(reply->user_profile);
        const auto otomos = GameManager::UserData->Otomo;
        // The companion is looked up by the id in the reply, and its new name is the reply's, not
        // the one typed in. OrBlank lets the id be read when after_otomo is missing. Without a
        // match or without changes, the local name stays as it was.
        if (const auto renamed = otomos->GetOtomo(OrBlank(reply->after_otomo)->object_id); renamed && reply->changes)
            renamed->SetOtomoName(reply->changes->after);
        otomos->SetModify();
    }

private:
    Ref<UserOtomo> _targetOtomo;
    std::optional<std::string> _changeName;
};

class ActionOtomoSubSelling : public MirrelActionMany::SubAction {
public:
    using Result = ActionOtomo::SellingResult;

    explicit ActionOtomoSubSelling(UserItems items) : _materials(std::move(items)) {}

    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        operation->Result = Make<Result>();
        const auto reply =
            co_await Post<Response::ResponseOtomoSelling>("sm_otomo_sell.php", "selling", _RequestData());
        ThrowIfRefused(reply);
        TakeItemChanges(reply->user_profile, reply->update_data);
    }

private:
    // add_deny is one total for the whole sale: companions with a SellDeny of 300 and 500 send
    // 800. It is not multiplied by quantity.
    Json::Members _RequestData() const {
        int addDeny = 0;
        std::vector<Json> materials;
        for (const auto& item : _materials) {
            // Each item must belong to a companion, because UserOtomo() is used without a null
            // check.
            addDeny += item->UserOtomo()->SellDeny();
            materials.emplace_back(Json::Members{{"asset_id", item->assetId}, {"quantity", item->quantity}});
        }
        return {{"add_deny", addDeny}, {"materials", materials}};
    }

    UserItems _materials;
};

}  // namespace

}  // namespace OtomoSub

// This and the three methods below only queue a step. Input checks, requests and changes to data
// happen when its UpdateAction runs, so errors surface there and not at the call.
void ActionOtomo::GetOtomos(ListType listType) { _AddSubAction(Make<OtomoSub::ActionOtomoSubGetOtomos>(listType)); }

void ActionOtomo::ChangeLocate(UserFarmItemLocate locate, const UserItems& items) {
    // The step gets its own copy of the list, so the caller may alter its list afterwards.
    _AddSubAction(Make<OtomoSub::ActionOtomoSubChangeLocate>(locate, items));
}

void ActionOtomo::ChangeName(const Ref<UserOtomo>& targetOtomo, std::optional<std::string> otomoName) {
    _AddSubAction(Make<OtomoSub::ActionOtomoSubChangeName>(targetOtomo, std::move(otomoName)));
}

void ActionOtomo::Selling(const UserItems& sellItems) {
    _AddSubAction(Make<OtomoSub::ActionOtomoSubSelling>(sellItems));
}

}  // namespace MrlApp::Parts

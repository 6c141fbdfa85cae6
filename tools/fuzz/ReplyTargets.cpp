/*
 * Feeds one JSON document to the record types of many replies, then to the code that writes
 * replies into the user data. Replies is the entry point: it sets up a fresh player, parses the
 * input once, lets ReadOnly read a long list of types back, and then pairs ReadBack with Apply for
 * the records that change the player. The writers share GameManager::UserData, so a later one
 * works on whatever the earlier ones left there. Their order is therefore part of what an input
 * tests, and moving a call changes what a saved input does.
 */
#include "actions/UserDataActions.h"
#include "api/ActionUpdate.h"
#include "api/UserDataResponse.h"
#include "core/GameManager.h"
#include "data/response/AccountReplies.h"
#include "data/response/BoardReplies.h"
#include "data/response/BonusReplies.h"
#include "data/response/BookReplies.h"
#include "data/response/CraftReplies.h"
#include "data/response/EventReplies.h"
#include "data/response/FarmReplies.h"
#include "data/response/GuildReplies.h"
#include "data/response/JewelReplies.h"
#include "data/response/MarketReplies.h"
#include "data/response/MirrelException.h"
#include "data/response/OceanReplies.h"
#include "data/response/OtomoReplies.h"
#include "data/response/OwnerFarmReplies.h"
#include "data/response/PostReplies.h"
#include "data/response/ProfileReplies.h"
#include "data/response/QuestReplies.h"
#include "data/response/RaidReplies.h"
#include "data/response/UpdateReplies.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GameSetup.h"
#include "fuzz/ReadBack.h"
#include "platform/storage/LocalStore.h"

namespace Fuzz {

namespace {

using namespace MrlApp;
using namespace MrlApp::Types::Response;
using namespace MrlApp::Parts::UserDataResponse;
using Locate = UserFarmItemLocate;

// The reply to a flush, taken as every action takes it.
class Flush : public ActionUpdate {
public:
    // Lets a free function such as Replies reach the inherited SetUpdateResponse. Replies drops
    // the result, since either outcome is an acceptable answer to arbitrary data.
    bool Take(const Ref<ResponseUpdateUser>& reply) { return SetUpdateResponse(reply); }
};

// A refusal of the data, as the writers report it, is an answer too.
template <class Step>
void Apply(Step step) {
    // An ActionException that gets out of Tolerate ends this step alone. The next Apply still
    // runs, on whatever the step had written before it threw. Any other exception that Tolerate
    // lets through leaves the target.
    try {
        Tolerate(step);
    } catch (const ActionException&) {
    }
}

// Folds over the comma operator, so the types are read strictly from left to right and each record
// is dropped at once. ReadBack is not wrapped in Apply here: if one type throws, the types after
// it are not read and Replies ends.
template <class... Replies>
void ReadOnly(const Json& json) {
    (ReadBack<Replies>(json), ...);
}

// Writes the part that a reply of any kind can carry. Each list has an Apply of its own, so a
// refused list does not keep the following ones from being written.
void ApplyCommon(const ResponseBase& reply) {
    Apply([&] { SetResponseNotices(reply.notices); });
    // Notices stand outside this block and have been handled already. A reply without the block
    // changes nothing else, and the steps below would have no lists to read.
    const auto data = reply.update_user_data;
    if (!data) return;
    Apply([&] { SetResponseProfile(data->user_profile); });
    Apply([&] { SetResponseUserFarmInfo(data->farm_infos); });
    Apply([&] { SetResponseFarmItemUpdate(data->farm_items); });
    Apply([&] { SetResponseOtomoUpdate(data->otomos); });
    Apply([&] { SetResponseAlbumUpdate(data->albums); });
    Apply([&] { SetResponseAlbumCount(data->counts); });
    Apply([&] { SetResponseCollection(data->collections); });
    Apply([&] { SetResponseQuest(data->quests, data->tasks); });
    Apply([&] { SetResponseVisitor(data->visitors); });
}

// Writes a visit to another player's farm. The owner's parts are cleared first, so that the lists
// of this reply do not mix with an owner set earlier in the run.
void ApplyOwnerFarm(const ResponseOwnerFarm& reply) {
    const auto user = GameManager::UserData;
    Apply([&] { user->ClearOwner(); });
    Apply([&] { SetResponseOwnerProfile(reply.owner_profile); });
    // The path to the costume is followed inside the lambda, so an exception thrown on the way
    // there is handled like one from the writer itself.
    Apply([&] { SetResponseCostume(user->OwnerProf->OwnerCostume, reply.owner_avatar); });
    Apply([&] { SetResponseFarmAvatars(reply.farm_avatars); });
    Apply([&] { SetResponseOwnerFarmInfo(reply.owner_farm_infos); });
    // The two item lists go through the same writer, and only the locate value tells it which of
    // the two farms the rows belong to.
    Apply([&] { SetResponseOwnerFarm(reply.owner_farm_items, Locate::Farm); });
    Apply([&] { SetResponseOwnerFarm(reply.owner_farm_sub_items, Locate::Farm2); });
    Apply([&] { SetResponseOwnerOtomo(reply.owner_otomos); });
}

// The rows of single commands: a flush of items, a purchase, a help, a present, the post and a craft.
void ApplyChanges(const Json& json) {
    // ReadBack stays outside Apply throughout this function: a refused write is tolerated, but a
    // record that does not read back as it was written must still be reported.
    const auto items = ReadBack<ResponseUpdateItem>(json);
    if (const auto data = items->update_item_data) {
        Apply([&] { SetResponseFarmItemUpdate(data->farm_items); });
        Apply([&] { SetResponseOtomoUpdate(data->otomos); });
    }
    const auto attached = ReadBack<ResponseMarketBuyFarmAttach>(json);
    Apply([&] { SetUserProfile(attached->user); });
    Apply([&] { SetUserFarmItems(attached->farm_update_items); });
    // One reply feeds four writers, each in its own step, so refused help rows do not hide the
    // warehouse, otomo and album rows.
    const auto helped = ReadBack<ResponseFarmHelpReply>(json);
    Apply([&] { SetUserFarmItemHelps(helped->farm_items); });
    Apply([&] { SetUserWarehouse(helped->warehouse_items); });
    Apply([&] { SetUserOtomo(helped->otomos); });
    Apply([&] { SetUserAlbum(helped->albums); });
    const auto present = ReadBack<ResponsePresentSend>(json);
    Apply([&] { SetResponseFarmItemRemove(present->farm_items); });
    const auto received = ReadBack<ResponsePostReceive>(json);
    Apply([&] { SetUserWarehouse(received->warehouse_insert_items); });
    Apply([&] { SetUserOtomoAdd(received->otomos); });
    const auto made = ReadBack<ResponseCraftMake>(json);
    Apply([&] { SetUserWarehouse(made->warehouse_update_items); });
    // Unlike the call in ApplyCommon, this one passes a third argument.
    Apply([&] { SetResponseQuest(made->quests, made->tasks, true); });
}

// The input is the JSON of a reply. Every kind of reply reads it, and the ones that change the user data
// write it into a fresh player, one after the other.
void Replies(std::string_view input) {
    // Tables, store and player are put in place before the input is parsed, so each run starts
    // with a new UserData and not with the rows of the input before it.
    LoadTablesOnce();
    LocalStore::Close();
    GameManager::UserData = Make<UserData>();
    // Runs on every way out, including an exception from ParseObject or ReadBack, so no player
    // outlives its input.
    const ScopeExit dropUser([] { GameManager::UserData = nullptr; });

    // Parsed once and shared by all the types below. It is not inside an Apply, so text that the
    // parser rejects by throwing ends the run before any record is read.
    const Json json = Detail::ParseObject(input);
    // These records are only read back and then dropped. A type such as ResponseCraftMake comes up
    // again in ApplyChanges, where its rows are also written.
    ReadOnly<ResponseCheck, ResponseLoginCheck, ResponseLogin, ResponseAccount, ResponseBoard, ResponseActionMessage,
             ResponseLoginBonuses, ResponseComebackBonuse, ResponseBookAlbum, ResponseBookCollection,
             ResponseBookCollectionDetail, ResponseCraft, ResponseCraftMake, ResponseEvent, ResponseEventState,
             ResponseEventRanking, ResponseEventReward, ResponseJewelHistoryIncome, ResponseJewelHistoryOutgo,
             ResponseJewelExpireList, ResponseMarket, ResponseMarketBuyFarmPick, ResponseMarketBuyFarmAttach,
             ResponseShop, ResponseShopBuy, ResponseGetOcean, ResponseSearchIsland, ResponseFarmSeasonChange,
             ResponseOwnerFarmEdit, ResponseOtherFavoriteEdit, ResponseOwnerProfileDetail, ResponsePost,
             ResponsePostSell, ResponsePostHistory, ResponseUserProfileBirth, ResponseUserProfileImageList,
             ResponseUserProfileImageSet, ResponseUserProfilePlayNotice, ResponseUserProfileRankHistoryGet,
             ResponseUserProfileUpdate, ResponseQuestList, ResponseQuestClear, ResponseQuestReceive,
             ResponseQuestEventList, ResponseTaskList, ResponseTaskSkip, ResponseTaskSupply, ResponseComicList,
             ResponseRaidEntryList, ResponseRaidBattleReady, ResponseRaidBattleEnter, ResponseRaidBattleCallhelp,
             ResponseRaidBattleResult, ResponseRaidBattleMultipleResult, ResponseRaidBattleReport>(json);
    ReadOnly<ResponseGuildOnce, ResponseGuildInfo, ResponseNoneGuildInfo, ResponseGuildBoard, ResponseGetGuilds,
             ResponseNonUsers, ResponseInvitedUsers, ResponseInvitedGuilds>(json);

    // The Ref that ReadBack returns is a temporary. It lives to the end of the full statement,
    // which keeps the reference valid for the whole call.
    ApplyCommon(*ReadBack<ResponseBase>(json));
    const auto flush = ReadBack<ResponseUpdateUser>(json);
    Apply([&] { Make<Flush>()->Take(flush); });
    // Both farm actions get the same record, so the second one sees anything that the first
    // changes in it.
    const auto farm = ReadBack<ResponseFarm>(json);
    Apply([&] { ActionUserFarm::SetUserData(farm); });
    Apply([&] { ActionUserFarmSub::SetUserData(farm); });
    const auto otomos = ReadBack<ResponseUserOtomo>(json);
    Apply([&] { ActionUserOtomo::SetUserOtomo(otomos); });
    const auto quests = ReadBack<ResponseUserQuests>(json);
    Apply([&] { ActionUserQuest::SetUserData(quests); });
    const auto profile = ReadBack<ResponseUserProfileGet>(json);
    Apply([&] { SetResponseProfile(profile->user_profile); });
    const auto bought = ReadBack<ResponseMarketBuy>(json);
    // ApplyChanges calls this writer again with three other lists, on top of the rows left here.
    Apply([&] { SetUserWarehouse(bought->warehouse_insert_items); });
    ApplyOwnerFarm(*ReadBack<ResponseOwnerFarm>(json));
    ApplyChanges(json);
}

const FuzzTarget RepliesTarget('R', "reply", Replies);

}  // namespace

}  // namespace Fuzz

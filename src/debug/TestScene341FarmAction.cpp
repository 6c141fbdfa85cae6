/*
 * Runs one named test routine against the game's API and reads through what comes back. OnBegin
 * starts _Start, which waits for the game manager, takes a name from the settings or the default,
 * and looks it up first among the coroutines and then among the plain methods. A typical routine
 * builds an action, awaits it through _Send, tests it with _IsOk and then reads the action's reply
 * or the shared user data. Walk reads the records and drops them, so such a routine exercises the
 * path to the data and does not judge its content.
 */
#include "debug/TestScene341FarmAction.h"

#include "actions/AccountActions.h"
#include "actions/BoardActions.h"
#include "actions/BonusActions.h"
#include "actions/BookActions.h"
#include "actions/CraftActions.h"
#include "actions/EventActions.h"
#include "actions/JewelActions.h"
#include "actions/PostActions.h"
#include "actions/ProfileActions.h"
#include "actions/QuestActions.h"
#include "actions/UserDataActions.h"
#include "actions/VersionActions.h"
#include "actions/farm/MarketActions.h"
#include "actions/farm/ShopActions.h"
#include "actions/farm/VisitActions.h"
#include "api/GameAPIOperation.h"
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "data/enums/ListEnums.h"
#include "data/response/AccountReplies.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserNotices.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserPost.h"
#include "data/user/UserProfile.h"
#include "data/user/UserQuests.h"
#include "platform/device/Settings.h"
#include "platform/net/WebForm.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene341FarmAction);

namespace {

// Reads each record, and does nothing with it.
template <class List>
void Walk(const List& list, int max = 0) {
    int count = 0;
    for (const auto& record : list) {
        // Assigning to std::ignore counts as a use of the record, so the loop variable raises no
        // unused warning.
        std::ignore = record;
        // A max of 0 or less means no limit, since the left test fails before count is raised.
        // With max 2 the second record brings count to 2 and ends the loop, so two records are
        // read.
        if (max >= 1 && ++count >= max) break;
    }
}

// Bound by reference to the manager's own variable and not copied, so each call reads what it
// holds at that moment, also after a reply has changed it.
const auto& UserDataOf() { return GameManager::UserData; }

// Ev, EventState and EventRank ask for this event; the two reward routines use the id below.
constexpr int TestEventId = 70;
constexpr int TestRewardEventId = 71;

}  // namespace

// Picks one member id from the comma-separated developer setting and trims it. For "a, b" index 1
// gives "b", and index 2 gives an empty string, which the callers take as a reason to stop before
// any request. Only the upper end is checked, so index must be 0 or more.
std::string TestScene341FarmAction::TestMember(int index) {
    const auto members = Strings::Split(Settings::Current().developerMembers, ',');
    return index < CountOf(members) ? std::string(Strings::Trim(members[index])) : std::string();
}

// Maps the names that the developer setting may hold to coroutine members. The table is built on
// the first call and kept until the program ends, so the reference returned stays valid. The keys
// are plain text: renaming a method does not change its key, and a new routine can be chosen only
// once it has a line here.
const TestScene341FarmAction::Catalogue& TestScene341FarmAction::Routines() {
    using T = TestScene341FarmAction;
    static const Catalogue catalogue = [] {
        Catalogue table;
        // The array needs one exact pointer type. A name with overloads, such as PostReceive with
        // and without a post id, is therefore cast to pick the version that takes no arguments.
        const std::pair<const char*, Routine (T::*)()> entries[] = {
            {"_SyncLoading", &T::_SyncLoading},
            {"TestWork", &T::TestWork},
            {"FirstStart", &T::FirstStart},
            {"LoginCheck", &T::LoginCheck},
            {"VersionCheck", &T::VersionCheck},
            {"VersionCheckUpdate", static_cast<Routine (T::*)()>(&T::VersionCheckUpdate)},
            {"GetURL", &T::GetURL},
            {"UserFarm", &T::UserFarm},
            {"UserProfile", &T::UserProfile},
            {"UpdateProfileComment", &T::UpdateProfileComment},
            {"BirthdaySet", &T::BirthdaySet},
            {"UserProfileImageListGet", &T::UserProfileImageListGet},
            {"PlayNoticeGet", &T::PlayNoticeGet},
            {"RankHistoryGet", &T::RankHistoryGet},
            {"OwnerProfile", &T::OwnerProfile},
            {"MessageGet", &T::MessageGet},
            {"AnnounceRead", &T::AnnounceRead},
            {"ComebackBonusGet", &T::ComebackBonusGet},
            {"LoginBonus", &T::LoginBonus},
            {"JewelExpireList", &T::JewelExpireList},
            {"JewelHistoryOutgo", &T::JewelHistoryOutgo},
            {"JewelHistoryIncome", &T::JewelHistoryIncome},
            {"BookAlbum", &T::BookAlbum},
            {"BookAlbumRead", static_cast<Routine (T::*)()>(&T::BookAlbumRead)},
            {"BookCollection", &T::BookCollection},
            {"BookCollectionDetail", static_cast<Routine (T::*)()>(&T::BookCollectionDetail)},
            {"Ev", &T::Ev},
            {"EventState", &T::EventState},
            {"EventRank", &T::EventRank},
            {"EventRewardPoint", &T::EventRewardPoint},
            {"EventRewardRank", &T::EventRewardRank},
            {"MissionList", &T::MissionList},
            {"Post", &T::Post},
            {"PostHistory", &T::PostHistory},
            {"PostReceive", static_cast<Routine (T::*)()>(&T::PostReceive)},
            {"PostSell", static_cast<Routine (T::*)()>(&T::PostSell)},
            {"Market", &T::Market},
            {"MarketRead", &T::MarketRead},
            {"MarketBuy", &T::MarketBuy},
            {"MarketBuyFarmPick", &T::MarketBuyFarmPick},
            {"Shop", &T::Shop},
            {"ShopRead", &T::ShopRead},
            {"ShopBuy", &T::ShopBuy},
            {"CraftMake", &T::CraftMake},
            {"ExchangeItemForPoint", &T::ExchangeItemForPoint},
            {"ExchangeItemForPointExe", &T::ExchangeItemForPointExe},
            {"ExchangePointForItem", &T::ExchangePointForItem},
            {"ExchangePointForItemExe", &T::ExchangePointForItemExe},
            {"OtherFarm", static_cast<Routine (T::*)()>(&T::OtherFarm)},
            {"OtherFavoriteEdit", &T::OtherFavoriteEdit},
            {"PresentSend", &T::PresentSend},
            {"OtherFarmEdit", &T::OtherFarmEdit},
            {"Watering", &T::Watering},
            {"FarmSell", &T::FarmSell},
            {"FarmMove", &T::FarmMove},
            {"Exterior", &T::Exterior},
            {"ExteriorPickStore", &T::ExteriorPickStore},
            {"ExteriorSell", static_cast<Routine (T::*)()>(&T::ExteriorSell)},
            {"ExteriorSell2", &T::ExteriorSell2},
            {"OtomoChangeLocate", &T::OtomoChangeLocate},
            {"ExtendWarehouse", &T::ExtendWarehouse},
            {"ExtendExterior", &T::ExtendExterior},
            {"ExtendOtomo", &T::ExtendOtomo},
            {"ExtendOtomo2", &T::ExtendOtomo2},
            {"FarmUseItemRecoveryAP", &T::FarmUseItemRecoveryAP},
            {"FarmUseItemRecovery", &T::FarmUseItemRecovery},
            {"AdRecoveryAP", &T::AdRecoveryAP},
            {"HelpCheck", &T::HelpCheck},
            {"HelpPreview", &T::HelpPreview},
            {"HelpReply", &T::HelpReply},
            {"HelpPreviewPlay", &T::HelpPreviewPlay},
        };
        for (const auto& [name, routine] : entries) table.Add(name, routine);
        return table;
    }();
    return catalogue;
}

// The second table, for methods that return void and so finish within the call, with nothing to
// await. _Start turns to it only when Routines has no entry, so a name present in both would run
// the coroutine.
const TestScene341FarmAction::SyncCatalogue& TestScene341FarmAction::SyncRoutines() {
    using T = TestScene341FarmAction;
    static const SyncCatalogue catalogue = [] {
        SyncCatalogue table;
        const std::pair<const char*, void (T::*)()> entries[] = {
            {"Delete", &T::Delete},
            {"Store", &T::Store},
            {"Attach", &T::Attach},
            {"UseItemToOtomo", &T::UseItemToOtomo},
            {"RecoverOtomo", &T::RecoverOtomo},
            {"Moveday", &T::Moveday},
            {"Operate", &T::Operate},
            {"Pick", &T::Pick},
        };
        for (const auto& [name, routine] : entries) table.Add(name, routine);
        return table;
    }();
    return catalogue;
}

// The work has to wait for the manager and for replies, which a plain void function cannot do, so
// it is handed to a routine started on this component.
void TestScene341FarmAction::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene341FarmAction::_Start() {
    // User data is reached through the manager, so this wait has to come before FirstLogs, which
    // already reads the visitor's profiles.
    co_await GameManager::Ready();
    FirstLogs();
    const std::string& chosen = Settings::Current().developerRoutine;
    // An empty setting means DefaultRoutine; other text is passed to the lookup as it stands,
    // without trimming.
    const std::string name = chosen.empty() ? DefaultRoutine : chosen;
    if (const auto routine = Routines().Find(name)) {
        // Find yields a pointer to the stored member pointer: the inner star reads the table
        // entry, and ->* binds it to this object. Awaiting the call holds LastLogs back until the
        // routine has ended.
        co_await (this->**routine)();
    } else if (const auto method = SyncRoutines().Find(name)) {
        (this->**method)();
    } else {
        // An unknown name does not end the run early: after the warning LastLogs is still called.
        Log::Warning("There is no farm action test routine " + name);
    }
    LastLogs();
}

// Starts the action's request and waits until its operation ends. The action is held by a Ref in
// this coroutine's frame, so it lives through the wait, and a caller that kept its own Ref reads
// Result and the reply fields from the same object afterwards. Failure is not reported from here;
// callers find it out with _IsOk.
Routine TestScene341FarmAction::_Send(Ref<MirrelActionBase> action) {
    const auto operation = action->ASyncExecute();
    co_await operation;
}

// The null test comes first, so an action that has no Result gives false instead of being
// dereferenced.
bool TestScene341FarmAction::_IsOk(const Ref<MirrelActionBase>& action) const {
    return action->Result && action->Result->IsOk();
}

// ---- Dumps

void TestScene341FarmAction::FirstLogs() { Walk(UserDataOf()->Visitor->OwnerProfiles); }
void TestScene341FarmAction::LogFarmItems() { Walk(UserDataOf()->Farm->GetFarmItems()); }
void TestScene341FarmAction::LogWarehouseItems(int max) { Walk(UserDataOf()->Farm->GetWarehouseItems(), max); }
void TestScene341FarmAction::LogDepositItems(int max) { Walk(UserDataOf()->Farm->GetDepositItems(), max); }
void TestScene341FarmAction::LogEquipItems() { Walk(UserDataOf()->Farm->GetEquipItems()); }
void TestScene341FarmAction::LogFarmSubItems() { Walk(UserDataOf()->Farm->GetItems(UserFarmItemLocate::Farm2)); }

void TestScene341FarmAction::LogOwnerFarmItems() {
    // The owner's farm and the owner's otomos may each be null. They are tested apart, so one can
    // be read when the other is absent.
    if (UserDataOf()->OwnerFarm) Walk(UserDataOf()->OwnerFarm->GetFarmItems());
    if (UserDataOf()->OwnerOtomo) Walk(UserDataOf()->OwnerOtomo->userOtomos);
}

void TestScene341FarmAction::LogFarm() {
    // Each farm holds its own areas and, where extend is set, the areas of its extension as well.
    // A farm without an extension is still read for its own areas.
    for (const auto& farm : UserDataOf()->Farm->userFarmInfos) {
        Walk(farm->farmAreas);
        if (farm->extend) Walk(farm->extend->farmAreas);
    }
}

void TestScene341FarmAction::LogOtomos() { Walk(UserDataOf()->Otomo->userOtomos); }
void TestScene341FarmAction::LogCostumes() { Walk(UserDataOf()->Costume->GetCostumes()); }

void TestScene341FarmAction::LogUserAlbums() {
    // The album's farm records come as pairs of id and entry, so the loop unpacks each pair to
    // reach the entry itself.
    for (const auto& [id, entry] : UserDataOf()->Album->farm) std::ignore = entry;
}

void TestScene341FarmAction::LogPosts() { Walk(UserDataOf()->Post->Items); }

void TestScene341FarmAction::LogUserQuests() {
    Walk(UserDataOf()->Quest->GetQuests());
    Walk(UserDataOf()->Quest->GetTasks());
}

void TestScene341FarmAction::LogUserNotices() { Walk(UserDataOf()->Notice->notices); }

// Looks at the loader once a frame until its loading display is gone. When none is showing, the
// loop body does not run and the routine ends without waiting a frame.
Routine TestScene341FarmAction::_SyncLoading() {
    while (GameManager::Loader()->IsDispLoading()) co_await NextFrame();
}

// ---- Account and start-up

Routine TestScene341FarmAction::FirstStart() { co_await _Send(Make<ActionInit>("NICKNAME", "")); }
Routine TestScene341FarmAction::LoginCheck() { co_await _Send(Make<ActionLoginCheck>()); }

// The strings are taken by value because a coroutine keeps its parameters in its frame, where they
// outlast the caller's temporaries; a reference might not. From there they are moved into the
// action.
Routine TestScene341FarmAction::Regist(std::string username, std::string password) {
    co_await _Send(Make<ActionRegist>(std::move(username), std::move(password)));
}

Routine TestScene341FarmAction::VersionCheck() { co_await _Send(Make<ActionVersionCheck>()); }

// The number is cast without a check, so it must be the value of a VersionAgreeType member. The
// overload below gets it with ToInt.
Routine TestScene341FarmAction::VersionCheckUpdate(int type) {
    co_await _Send(Make<ActionVersionAgree>(static_cast<VersionAgreeType>(type)));
}

// Sends three updates in turn, Reset, TermsOfService and PrivacyPolicy, with a version check
// before the first and after each: seven requests in all. Each update is thus followed by a fresh
// answer from the server. Reset has to stay ahead of the two agreements, or they would not start
// from the reset state.
Routine TestScene341FarmAction::VersionCheckUpdate() {
    co_await VersionCheck();
    co_await VersionCheckUpdate(ToInt(VersionAgreeType::Reset));
    co_await VersionCheck();
    co_await VersionCheckUpdate(ToInt(VersionAgreeType::TermsOfService));
    co_await VersionCheck();
    co_await VersionCheckUpdate(ToInt(VersionAgreeType::PrivacyPolicy));
    co_await VersionCheck();
}

Routine TestScene341FarmAction::GetURL() {
    // Asks the API directly, with an empty form and no action. The reply is read from the
    // operation itself after the wait, so _Send and _IsOk have no part here.
    const auto operation = GameManager::GetAPI<Response::ResponseURL>("sm_url.php", WebForm(), true);
    co_await operation;
    std::ignore = operation->GetResponse();
    LogFarm();
}

Routine TestScene341FarmAction::UserFarm() {
    const auto action = Make<ActionUserFarm>();
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->GetPRBannerList());
}

// ---- Profile

Routine TestScene341FarmAction::UserProfile() { co_await _Send(Make<ActionUserProfileGet>()); }

Routine TestScene341FarmAction::UpdateProfileComment() {
    co_await _Send(Make<ActionUserProfileUpdate>("あいうえお🍣🍺🚀"));  // sent as a player types it: never shown
}

Routine TestScene341FarmAction::BirthdaySet() { co_await _Send(Make<ActionUserProfileBirthdaySet>(1991, 3, 2)); }

Routine TestScene341FarmAction::UserProfileImageSet(int no) { co_await _Send(Make<ActionUserProfileImageSet>(no)); }

Routine TestScene341FarmAction::UserProfileImageListGet() {
    const auto action = Make<ActionUserProfileImageListGet>();
    co_await _Send(action);
    // The list is reached through a pointer in the action, so it is followed only after _IsOk; a
    // failed request gives no promise that it was filled.
    if (_IsOk(action)) Walk(action->profileImageList->images);
}

Routine TestScene341FarmAction::PlayNoticeGet() {
    const auto action = Make<ActionUserProfilePlayNoticeGet>(0, 13);
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->playNotices->notices);
}

Routine TestScene341FarmAction::RankHistoryGet() {
    const auto action = Make<ActionUserProfileRankHistoryGet>();
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->RankHistories);
}

Routine TestScene341FarmAction::OwnerProfile() {
    const std::string member = TestMember(0);
    // Without the setting there is nobody to ask for.
    if (member.empty()) co_return;
    const auto action = Make<ActionOtherProfileGet>(member);
    co_await _Send(action);
    if (!_IsOk(action)) co_return;
    // The decks come through OtomoUtility by deck number and not from the action, while the
    // equipment lists below are the action's own. Both are read only after the reply was accepted.
    Walk(OtomoUtility::GetDeckToOtomos(OtomoDeckNoType::Normal1, true));
    Walk(OtomoUtility::GetDeckToOtomos(OtomoDeckNoType::Raid1, true));
    Walk(action->accessoryEquips);
    Walk(action->otomoEquips);
}

// ---- Notices, bonuses and gem histories

Routine TestScene341FarmAction::MessageGet() {
    const auto action = Make<ActionMessage>();
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->messages);
}

Routine TestScene341FarmAction::AnnounceRead() { co_await _Send(Make<ActionAnnounceRead>()); }

Routine TestScene341FarmAction::ComebackBonusGet() {
    const auto action = Make<ActionComebackBonusGet>();
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->items);
}

Routine TestScene341FarmAction::LoginBonus() {
    const auto action = Make<ActionLoginBonusGet>();
    co_await _Send(action);
    if (!_IsOk(action) || !action->loginBonuses) co_return;
    // Refers into the object that the action holds. The action is a local of this coroutine, so it
    // keeps that object for the reads below.
    const auto& bonuses = *action->loginBonuses;
    // The server's index is read only where it points into the list.
    if (const auto& random = bonuses.random; random && random->index >= 0 && random->index < CountOf(random->items)) {
        // With three items an index from 0 to 2 gets here, while -1 or 3 skips the read.
        std::ignore = random->items[random->index];
    }
    // The daily and serial bonuses may each be absent, independently of the random one, so each
    // has its own test.
    if (bonuses.daily) Walk(bonuses.daily->items);
    if (bonuses.serial) Walk(bonuses.serial->items);
}

Routine TestScene341FarmAction::JewelExpireList() {
    const auto action = Make<ActionJewelExpireList>(0, 20);
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->Items);
}

Routine TestScene341FarmAction::JewelHistoryOutgo() {
    const auto action = Make<ActionJewelHistoryOutgo>(0, 20);
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->Items);
}

Routine TestScene341FarmAction::JewelHistoryIncome() {
    const auto action = Make<ActionJewelHistoryIncome>(2, 5);
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->Items);
}

// ---- Board, album and collection

Routine TestScene341FarmAction::BoardMessage(std::string ownerMemberId) {
    const auto action = Make<ActionBoard>(0, 10, std::move(ownerMemberId));
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->messages->messages);
}

Routine TestScene341FarmAction::BoardMessageAdd(std::string addmessage, std::string ownerMemberId) {
    // The owner's id is copied into this call because it is needed again below, where its last use
    // moves it.
    co_await BoardMessage(ownerMemberId);
    const auto action = Make<ActionBoardAdd>(std::move(addmessage), 0, 10, std::move(ownerMemberId));
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->messages->messages);
}

// Reads the owner's board to find a message, then hands its id to the overload that deletes by id.
// It takes the last message of the reply, or 0 when the reply holds none: for ids 31, 30 and 29
// the id passed on is 29. When the board cannot be read, nothing is deleted.
Routine TestScene341FarmAction::BoardMessageDelete(std::string ownerMemberId) {
    const auto action = Make<ActionBoard>(0, 10, ownerMemberId);
    co_await _Send(action);
    if (!_IsOk(action)) co_return;
    const auto& messages = action->messages->messages;
    co_await BoardMessageDelete(messages.empty() ? 0 : messages.back()->id, std::move(ownerMemberId));
}

Routine TestScene341FarmAction::BoardMessageDelete(int id, std::string ownerMemberId) {
    const auto action = Make<ActionBoardDelete>(id, 0, 10, std::move(ownerMemberId));
    co_await _Send(action);
    Walk(action->messages->messages);
}

Routine TestScene341FarmAction::BookAlbum() {
    const auto action = Make<ActionBookAlbum>();
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->bookAlbum->Items);
}

// Collects the ids of up to two new entries, sends them as read, then fetches the album again and
// looks for them in the fresh list. When the first fetch fails or nothing is new, the id list is
// empty; the two later requests are sent all the same.
Routine TestScene341FarmAction::BookAlbumRead() {
    const auto album = Make<ActionBookAlbum>();
    co_await _Send(album);
    const bool isOk = _IsOk(album);
    std::vector<int> ids;
    if (isOk) {
        for (const auto& item : album->bookAlbum->Items) {
            // Tested before the next push, so with new entries 5, 8 and 9 the loop ends with 5 and
            // 8.
            if (CountOf(ids) == 2) break;
            if (item->isNew) ids.push_back(item->id);
        }
    }
    // Passed by copy and not moved, because the ids are needed again for the comparison at the
    // end.
    co_await BookAlbumRead(ids);
    const auto again = Make<ActionBookAlbum>();
    co_await _Send(again);
    if (!isOk) co_return;
    // The count is above 0 for an entry that was just sent as read, and 0 for the others.
    for (const auto& item : again->bookAlbum->Items) std::ignore = std::ranges::count(ids, item->id);
}

Routine TestScene341FarmAction::BookAlbumRead(std::vector<int> ids) {
    co_await _Send(Make<ActionBookAlbumRead>(std::move(ids)));
}

Routine TestScene341FarmAction::BookCollection() {
    const auto action = Make<ActionBookCollection>();
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->bookCollection->Items);
}

// Opens the detail of the first entry in the Limited category and stops there. Without such an
// entry the routine ends after the list request.
Routine TestScene341FarmAction::BookCollectionDetail() {
    const auto action = Make<ActionBookCollection>();
    co_await _Send(action);
    if (!_IsOk(action)) co_return;
    for (const auto& item : action->bookCollection->Items) {
        if (item->category != BookCollectionCategory::Limited) continue;
        co_await BookCollectionDetail(item->id);
        co_return;
    }
}

Routine TestScene341FarmAction::BookCollectionDetail(int id) {
    const auto action = Make<ActionBookCollectionDetail>(id);
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->bookCollectionDetail->parts);
}

// ---- Events and missions

Routine TestScene341FarmAction::Ev() { co_await _Send(Make<ActionEvent>(UserDataOf()->Profile, TestEventId)); }

Routine TestScene341FarmAction::EventState() {
    const auto action = Make<ActionEventState>(UserDataOf()->Profile, TestEventId);
    co_await _Send(action);
    Walk(action->eventState->nextEvpReward);
}

Routine TestScene341FarmAction::EventRank() {
    const auto action =
        Make<ActionEventRank>(UserDataOf()->Profile, TestEventId, EventRankingViewType::One, 4, 2, 0, "", 0);
    co_await _Send(action);
    Walk(action->eventRanking->rankList);
}

Routine TestScene341FarmAction::EventRewardPoint() {
    const auto rewards = MasterDataUtility::GetRewardPointList(TestRewardEventId);
    // Gives the first reward's id, or 0 when the event has no rewards or the first one is null.
    // The empty test must stay in front, since front on an empty list is undefined.
    const int rewardId = rewards.empty() || !rewards.front() ? 0 : rewards.front()->id;
    const auto action = Make<ActionEventRewardPoint>(UserDataOf()->Profile, TestRewardEventId, rewardId);
    co_await _Send(action);
    Walk(action->eventResult->reward);
}

Routine TestScene341FarmAction::EventRewardRank() {
    const auto action = Make<ActionEventRewardRank>(UserDataOf()->Profile, TestRewardEventId);
    co_await _Send(action);
    Walk(action->eventResult->reward);
}

Routine TestScene341FarmAction::MissionList() {
    const auto action = Make<ActionMissionList>();
    co_await _Send(action);
    if (!_IsOk(action)) co_return;
    for (const auto& mission : action->GetMissionList()->quests) {
        if (mission->status != QuestStatus::Cleared) continue;
        co_await MissionClear(mission->questId);
        // Ends after the first cleared mission, so one run claims at most one. It also means the
        // loop does not go on over a list that the claim may have changed.
        co_return;
    }
}

Routine TestScene341FarmAction::MissionClear(int questId) {
    const auto action = Make<ActionMissionClear>(questId);
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->questResult->reward);
}

// ---- Post box

namespace {

// Builds the request but does not send it. The sort order and the three restrictions are fixed
// here, so Post, PostReceive and PostSell ask alike and differ only in the two page numbers.
Ref<ActionUserPost> PostPage(int page, int pageNum) {
    return Make<ActionUserPost>(GameManager::UserData->Profile, page, pageNum, PostSort::New, RestrictPeriod::All,
                                RestrictCategory::All, RestrictRoute::All);
}

// The first parcel from the farm, or 0.
int FirstFarmParcel() {
    // Searches the shared user data and not an action, so a post page has to be fetched
    // successfully first. Both callers check that with _IsOk.
    for (const auto& item : GameManager::UserData->Post->Items) {
        if (item->type == DataType::Farm) return item->id;
    }
    return 0;
}

}  // namespace

Routine TestScene341FarmAction::Post() {
    const auto action = PostPage(2, 3);
    co_await _Send(action);
    if (_IsOk(action)) LogPosts();
}

Routine TestScene341FarmAction::PostHistory() {
    const auto action = Make<ActionUserPostHistory>(UserDataOf()->Profile, 2, 3);
    co_await _Send(action);
    if (_IsOk(action)) Walk(action->userPostHistory->Items);
}

Routine TestScene341FarmAction::PostReceive() {
    const auto action = PostPage(1, 1);
    co_await _Send(action);
    if (!_IsOk(action)) co_return;
    // The condition declares the id and tests it at once: 0 means that no farm parcel was found,
    // and then no receive request is sent.
    if (const int postId = FirstFarmParcel()) co_await PostReceive(postId);
}

Routine TestScene341FarmAction::PostReceive(int postId) {
    // The braces make a vector that holds the one id; with round brackets it would hold postId
    // zeros.
    const auto action = Make<ActionUserPostReceive>(std::vector{postId}, false, 1, 3, PostSort::New,
                                                    RestrictPeriod::All, RestrictCategory::All, RestrictRoute::All);
    co_await _Send(action);
    if (!_IsOk(action)) co_return;
    // Looked up after the reply, so the search runs on the box as the receipt left it.
    std::ignore = UserDataOf()->Post->GetItem(postId);
    LogPosts();
}

// Finds its parcel the same way as PostReceive, from a freshly fetched page, and then sells it
// instead. Without a farm parcel no sale is sent.
Routine TestScene341FarmAction::PostSell() {
    const auto action = PostPage(1, 1);
    co_await _Send(action);
    if (!_IsOk(action)) co_return;
    if (const int postId = FirstFarmParcel()) co_await PostSell(postId);
}

Routine TestScene341FarmAction::PostSell(int postId) {
    const auto action = Make<ActionUserPostSell>(UserDataOf()->Profile, std::vector{postId}, false, 1, 2, PostSort::New,
                                                 RestrictPeriod::All, RestrictCategory::All, RestrictRoute::All);
    co_await _Send(action);
    if (_IsOk(action)) std::ignore = UserDataOf()->Post->GetItem(postId);
}

// ---- Market, shop, crafting and exchange

namespace {

// The first new entry's id, or 0.
int FirstNew(const Ref<UserMarket>& market) {
    // Returns BuyId, because that is what the market and shop read requests take. The first match
    // in list order wins: for 4 (seen), 7 (new) and 9 (new) the result is 7.
    for (const auto& item : market->Items) {
        if (item->isNew) return item->BuyId;
    }
    return 0;
}

}  // namespace

Routine TestScene341FarmAction::Market() {
    const auto action = Make<ActionMarket>();
    co_await _Send(action);
    Walk(action->userMarket->Items);
}

Routine TestScene341FarmAction::MarketRead() {
    const auto market = Make<ActionMarket>();
    co_await _Send(market);
    const int buyId = FirstNew(market->userMarket);
    const auto read = Make<ActionMarketRead>(std::vector<int>{buyId});
    co_await _Send(read);
    // The read action carries a market list of its own, so the entry is searched again there by
    // the same BuyId and the loop stops at the match.
    for (const auto& item : read->userMarket->Items) {
        if (item->BuyId == buyId) break;
    }
}

Routine TestScene341FarmAction::MarketBuy() {
    const auto action = Make<ActionMarketBuy>(6, 3);
    co_await _Send(action);
    Walk(action->GetBuyItems());
}

Routine TestScene341FarmAction::MarketBuyFarmPick() {
    const auto action =
        Make<ActionMarketBuyFarmPick>(2, ActionMarketBuyFarmPick::Grid{{96, 102, 0}}, UserFarmItemLocate::Farm);
    co_await _Send(action);
    const auto& changed = action->GetResult()->updateFarmItems;
    // Takes the asset id of the first farm item that the purchase changed, or 0 when it changed
    // none. The lookup below then goes to the shared farm data, not to the reply.
    const int bought = changed.empty() ? 0 : changed.front()->assetId;
    std::ignore = UserDataOf()->Farm->GetItem(bought);
}

Routine TestScene341FarmAction::Shop() {
    const auto action = Make<ActionShop>();
    co_await _Send(action);
    Walk(action->userMarket->Items);
    Walk(action->GetPRBannerList());
}

// Takes the same steps as MarketRead on the shop's own list: find the first new entry, send its id
// as read, and search for it in the second reply.
Routine TestScene341FarmAction::ShopRead() {
    const auto shop = Make<ActionShop>();
    co_await _Send(shop);
    const int buyId = FirstNew(shop->userMarket);
    const auto read = Make<ActionShopRead>(std::vector<int>{buyId});
    co_await _Send(read);
    for (const auto& item : read->userMarket->Items) {
        if (item->BuyId == buyId) break;
    }
}

Routine TestScene341FarmAction::ShopBuy() {
    const auto action = Make<ActionShopBuy>(386, 2);
    co_await _Send(action);
    Walk(action->GetBuyItems());
}

// The parameter has no name because the request does not depend on it.
Routine TestScene341FarmAction::Craft(int) {
    const auto action = Make<ActionCraft>();
    co_await _Send(action);
    Walk(action->userCraft->Normals);
}

Routine TestScene341FarmAction::CraftMake() {
    const auto action = Make<ActionCraftMake>(59, 1);
    co_await _Send(action);
    Walk(action->userCraft->Normals);
}

Routine TestScene341FarmAction::ExchangeItemForPoint() {
    const auto action = Make<ActionExchangeItemForPoint>();
    co_await _Send(action);
    // Each exchange entry has its own list of materials, so this goes one level deeper than Craft,
    // which stops at the entries.
    for (const auto& entry : action->userCraft->Normals) Walk(entry->Materials);
}

Routine TestScene341FarmAction::ExchangeItemForPointExe() {
    const auto list = Make<ActionExchangeItemForPoint>();
    co_await _Send(list);
    // Refers into the list action's reply. That action is a local, so it stays alive until the
    // exchange below has been sent.
    const auto& entries = list->userCraft->Normals;
    const int opusId = entries.empty() ? 0 : entries.front()->OpusId;
    if (!entries.empty()) Walk(entries.front()->Materials);
    co_await _Send(Make<ActionExchangeItemForPointExe>(opusId, 1));
}

Routine TestScene341FarmAction::ExchangePointForItem() {
    const auto action = Make<ActionExchangePointForItem>();
    co_await _Send(action);
    for (const auto& entry : action->userCraft->Normals) Walk(entry->Materials);
}

Routine TestScene341FarmAction::ExchangePointForItemExe() {
    const auto list = Make<ActionExchangePointForItem>();
    co_await _Send(list);
    int opusId = 0;
    // Read after the list request has ended, so a balance updated by that reply would be the one
    // used. The copy lets the lambda capture a plain number.
    const int points = UserDataOf()->Profile->point;
    for (const auto& entry : list->userCraft->Normals) {
        // Entries that do not give a farm item are passed over before prices are compared.
        if (entry->type != DataType::Farm) continue;
        const bool affordable = std::ranges::any_of(
            entry->Materials, [points](const auto& material) { return material->quantity <= points; });
        if (affordable) {
            opusId = entry->OpusId;
            // Keeps the first entry that fits; later ones are not looked at.
            break;
        }
    }
    co_await _Send(Make<ActionExchangePointForItemExe>(opusId, 1));
}

// ---- Visits, presents and favourites

Routine TestScene341FarmAction::OtherFarm(std::string ownerMemberId) {
    co_await _Send(Make<ActionOtherFarm>(UserDataOf()->Profile, std::move(ownerMemberId)));
}

// Visits the first member of the developer setting. When there is none, no request is sent.
Routine TestScene341FarmAction::OtherFarm() {
    const std::string member = TestMember(0);
    if (member.empty()) co_return;
    co_await OtherFarm(member);
}

// Uses the second member of the developer setting and stops without one. After the visit it sends
// the favourite edit with true and then with false, so the last state sent is false, whatever it
// was before the run.
Routine TestScene341FarmAction::OtherFavoriteEdit() {
    const std::string member = TestMember(1);
    if (member.empty()) co_return;
    co_await _Send(Make<ActionOtherFarm>(UserDataOf()->Profile, member));
    co_await _Send(Make<ActionOtherFavoriteEdit>(member, true));
    co_await _Send(Make<ActionOtherFavoriteEdit>(member, false));
}

Routine TestScene341FarmAction::PresentSend() {
    const std::string member = TestMember(0);
    if (member.empty()) co_return;
    co_await OtherFarm(member);
    // The number is a farm item id, which names a kind of item, while assetId names the single
    // item held. The search goes by kind, and the present request takes the asset id.
    const auto present = UserDataOf()->Farm->GetWarehouseItemByFarmItemId(814);
    // The present needs an item of its kind in the warehouse.
    if (!present) co_return;
    std::ignore = UserDataOf()->Farm->GetWarehouseItem(present->assetId);
    co_await _Send(Make<ActionPresentSend>(member, present->assetId));
    // Repeats the lookup made before the send, now on the warehouse as it stands after the reply.
    std::ignore = UserDataOf()->Farm->GetWarehouseItem(present->assetId);
}

}  // namespace MrlApp::Tests

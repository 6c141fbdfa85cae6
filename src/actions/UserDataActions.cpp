/*
 * Brings the player's state into GameManager::UserData, either from the local save or from the
 * server, and reloads single parts of it later. A server load goes through
 * ActionUserFarm::SetUserData, which stores every part of the reply and then saves them together.
 * The start-up load leaves isLoad behind as a signal, so that the first farm reload does not fetch
 * the same state twice. Master data must be loaded before either route touches the player's items.
 * The tutorial functions at the end read and report progress with requests of their own.
 */
#include "actions/UserDataActions.h"

#include "actions/Command.h"
#include "data/VolatilityKey.h"
#include "data/master/GameMasterData.h"
#include "data/response/FarmReplies.h"
#include "data/response/OtomoReplies.h"
#include "data/response/QuestReplies.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserExplore.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserSend.h"
#include "data/user/UserTutorial.h"

namespace MrlApp::Parts {

using Response::ResponseBase;
using Response::ResponseFarm;

namespace {

// All three must hold: local saving is on, no clearing of the save is pending, and the loaded data
// is valid. The validity check runs last, only when the first two pass.
bool CanUseLocalSave() {
    return GameUserData::IsUserDataSave && !GameManager::GetVolatilityData<bool>(VolatilityKey::SaveDataClear) &&
           GameUserData::IsSaveDataValid(GameManager::UserData);
}

// Suspends until the Global masters are loaded, and has no time limit of its own.
Routine WaitForMasters() {
    co_await Until([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Global); });
}

// Joins saved data to the master tables, so WaitForMasters has to finish first. The server route
// does not need this step.
void LinkLocalSave(UserData& data) {
    data.Costume->SetMaster(GameManager::MasterData->Avatars, true);
    data.Farm->SetMaster(GameManager::MasterData->FarmItems, true);
    data.Album->ConvertItems();
    OtomoUtility::SetupUserOtomoMaster(data.Otomo->Otomos());
}

// Covers the eight parts that a full server load refreshes. Tutorial, Explore and Send are not
// among them.
void SaveWholeState(const UserData& data) {
    GameUserData::SaveUser(data.Profile);
    GameUserData::SaveCostume(data.Costume);
    GameUserData::SaveFarm(data.Farm);
    GameUserData::SaveOtomo(data.Otomo);
    GameUserData::SaveAlbum(data.Album);
    GameUserData::SaveCount(data.Count);
    GameUserData::SaveCollection(data.Collection);
    GameUserData::SaveQuest(data.Quest);
}

void FillSlot(UserOtomoDeck::Deck& slot, const Response::OtomoDeckUnit& row) {
    slot.no = row.no;
    slot.objectId = row.object_id;
}

// Nested conversion: FillEach runs this for each deck, and the inner FillEach runs FillSlot for
// each slot of that deck.
void FillDeck(UserOtomoDeck::DeckList& deck, const Response::OtomoDeck& row) {
    deck.deckNo = row.deck_no;
    deck.decks = FillEach(row.decks, FillSlot);
}

}  // namespace

Routine ActionUserDataLoad::_ASyncExecuteCoroutine(Ref<MirrelOperation>) {
    const auto data = GameManager::UserData;
    if (CanUseLocalSave()) {
        co_await WaitForMasters();
        LinkLocalSave(*data);
        data->Tutorial->IsTutorialManagerOk = true;
        co_return;
    }
    // Rows that no upload has posted, as after a failure that emptied the loader's queue, are the player's own
    // doings: they go to the server before its state is read, which would otherwise forget them.
    if (!data->Send->SendData.empty()) co_await StartUpdateUser();
    // Has to stay below the upload: cleared earlier, the waiting rows would be gone before they
    // could be posted.
    GameUserData::ClearSend(data->Send);
    co_await WaitForMasters();
    const auto reply = co_await PendingReply(ActionUserFarm::StartUserFarm());
    // Stopping here leaves isLoad, the tutorial flag and SaveDataClear untouched, so nothing later
    // takes the load for a finished one.
    if (checkError(reply)) co_return;
    ActionUserFarm::SetUserData(reply);
    // Picked up by the next ActionUserFarm run, which then skips its request. Of the two routes
    // here, only this one sets it.
    data->isLoad = true;
    // SetUserData stores nothing for Explore, so what is held from before is marked invalid.
    data->Explore->isValid = false;

    const auto tutorial = data->Tutorial;
    co_await ActionTutorial::GetUserTutorial();
    tutorial->IsTutorialManagerOk = true;
    // Comes last on purpose of order: GetUserTutorial throws on a refusal, and a pending clear
    // then stays set, so the next load still avoids the local save.
    GameManager::SetVolatilityData<bool>(VolatilityKey::SaveDataClear, false);
}

ActionUserFarm::ActionUserFarm() : MirrelAction(GameManager::UserData->Profile) {}

Ref<GameAPIOperation<ResponseFarm>> ActionUserFarm::StartUserFarm() {
    return GameManager::GetAPI<ResponseFarm>("sm_user_farm.php", MakeKeyedForm());
}

void ActionUserFarm::SetUserData(const Ref<ResponseFarm>& reply) {
    using namespace UserDataResponse;
    const auto data = GameManager::UserData;
    // The old owner goes before the new owner profile is stored; the other way round, the new one
    // would be cleared too.
    data->ClearOwner();
    SetBanner(reply->banners);
    SetResponseProfile(reply->user_profile);
    SetResponseOwnerProfile(reply->owner_profile);
    SetResponseCostume(data->Costume, reply->user_avatar);
    SetResponseUserFarm(reply);
    SetResponseAlbum(reply->albums);
    SetResponseAlbumCount(reply->counts);
    SetResponseCollection(reply->collections);
    SetResponseVisitor(reply->visitors);
    ReplaceQuests(reply);
    ActionUserOtomo::SetUserOtomo(reply->otomos, reply->otomo_decks);
    // Saves once, after every part is stored, so that the saved parts all come from the same
    // reply.
    SaveWholeState(*data);
}

std::vector<Ref<PRBanner>> ActionUserFarm::GetPRBannerList() const {
    return GameManager::UserData->GetPRBannerList(BannerType::Farm);
}

Routine ActionUserFarm::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    // Reads the flag and resets it in one step. If isLoad is true, this run returns without a
    // request; the next run finds false and fetches.
    if (std::exchange(GameManager::UserData->isLoad, false)) co_return;
    const auto reply = co_await PendingReply(StartUserFarm());
    if (checkError(reply)) co_return;
    SetUserData(reply);
    Result->SetOk();
}

void ActionUserFarmSub::SetUserData(const Ref<ResponseFarm>& reply) {
    UserDataResponse::SetResponseUserFarm(reply);
    SaveFarm();
}

Routine ActionUserFarmSub::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<ResponseFarm>("sm_user_farm_sub.php");
    // On an error nothing is stored or saved, so the farm keeps its former state.
    if (!checkError(reply)) SetUserData(reply);
}

Ref<GameAPIOperation<Response::ResponseUserOtomo>> ActionUserOtomo::StartUserOtomo() {
    return GameManager::GetAPI<Response::ResponseUserOtomo>("sm_user_otomo.php", MakeKeyedForm());
}

void ActionUserOtomo::SetUserOtomo(const Ref<Response::ResponseUserOtomo>& reply) {
    SetUserOtomo(reply->otomos, reply->otomo_decks);
}

void ActionUserOtomo::SetUserOtomo(const std::vector<Ref<Response::UserOtomo>>& otomos,
                                   const Ref<Response::UserOtomoDecks>& decks) {
    const auto data = GameManager::UserData;
    // Fetched before ClearOtomo, because the decks may have to be put back afterwards.
    const auto decksBefore = data->Otomo->OtomoDeck;
    data->ClearOtomo();
    UserDataResponse::SetUserOtomoAdd(otomos);
    // A reply without decks keeps the former ones: the companions are replaced, but the player's
    // deck setup survives.
    data->Otomo->OtomoDeck = decks ? ConvertDecks(decks) : OrBlank(decksBefore);
}

Ref<UserOtomo> ActionUserOtomo::SetUserOtomo(const Ref<Response::UserOtomo>& row) {
    return row ? UserDataResponse::convertUserOtomo(*row) : nullptr;
}

// Gives an empty deck set for null, never null itself.
Ref<UserOtomoDeck> ActionUserOtomo::ConvertDecks(const Ref<Response::UserOtomoDecks>& decks) {
    const auto converted = Make<UserOtomoDeck>();
    if (!decks) return converted;
    converted->normals = FillEach(decks->normals, FillDeck);
    converted->raids = FillEach(decks->raids, FillDeck);
    return converted;
}

Routine ActionUserOtomo::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await PendingReply(StartUserOtomo());
    if (checkError(reply)) co_return;
    SetUserOtomo(reply);
    SaveOtomos();
}

Ref<GameAPIOperation<Response::ResponseUserQuests>> ActionUserQuest::StartUserQuest() {
    return GameManager::GetAPI<Response::ResponseUserQuests>("sm_user_quest.php", MakeKeyedForm());
}

void ActionUserQuest::SetUserData(const Ref<Response::ResponseUserQuests>& reply) {
    UserDataResponse::SetResponseQuest(reply->quests, reply->tasks);
    SaveQuests();
}

Routine ActionUserQuest::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await PendingReply(StartUserQuest());
    if (!checkError(reply)) SetUserData(reply);
}

namespace ActionTutorial {

struct GetResponse : ResponseBase {
    std::vector<Ref<UserTutorial::SvPack>> result;
    std::vector<std::int16_t> pc_tuto_ids;
    FIELDS_AFTER(ResponseBase, result, pc_tuto_ids);
};

struct UpdateResponse : ResponseBase {
    int result = 0;
    bool tutorial_end = false;
    FIELDS_AFTER(ResponseBase, result, tutorial_end);
};

Routine GetUserTutorial() {
    const auto reply = co_await Send<GetResponse>("sm_user_tutorial.php");
    ThrowIfRefused(reply);
    const auto tutorial = GameManager::UserData->Tutorial;
    // IsReCheck is set only when there is at least one pack. The numeric is_clear becomes a bool:
    // 0 gives false, 1 gives true.
    for (const auto* pack : NonNull(reply->result)) {
        tutorial->IsReCheck = true;
        tutorial->AddPack(pack->pack_id, pack->advance_id, pack->is_clear > 0);
        tutorial->SetModify();
    }
    // Replaced as a whole, even when the reply held no packs.
    tutorial->pcTutoIds = reply->pc_tuto_ids;
}

Routine UpTutorial() {
    // The progress itself travels in a field that every request has.
    const auto reply = co_await Send<UpdateResponse>("sm_update_tutorial.php", {{"updates", "{}"}});
    // Goes on only if the request was accepted, result is 0 and the tutorial has ended. A refusal
    // ends quietly here, whereas GetUserTutorial throws.
    if (IsRefused(reply) || reply->result != 0 || !reply->tutorial_end) co_return;
    GameManager::UserData->Profile->SetIsTutorialEnd(true);
    GameManager::UserData->Profile->SetModify();
    GameManager::SaveUserData();
}

}  // namespace ActionTutorial

}  // namespace MrlApp::Parts

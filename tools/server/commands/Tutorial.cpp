/*
 * Remembers how far the player has come in each tutorial and gives it back on request. Reports
 * arrive through a reply hook, not a command of their own, and Merge folds them into the stored
 * TutorialProgress. A set-up action writes to the same place to mark tutorials as done beforehand.
 * Whether the tutorial as a whole has ended is a separate flag in the profile, which EndTutorial
 * sets.
 */
#include "api/GameAPIUtility.h"
#include "data/master/GameMasterData.h"
#include "data/master/MasterTutorials.h"
#include "data/user/UserTutorial.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "server/game/Masters.h"
#include "server/game/Player.h"

namespace Server {

namespace {

using Pack = UserTutorial::SvPack;

struct TutorialProgress : Object {
    static constexpr auto PartName = "tutorial";

    std::vector<Ref<Pack>> packs;
    // Each point is kept once, in the order in which it was first reached.
    std::vector<std::int16_t> resumePoints;
    FIELDS(packs, resumePoints);
};

struct ProgressReply : ResponseBase {
    std::vector<Ref<Pack>> result;
    std::vector<std::int16_t> pc_tuto_ids;
    FIELDS_AFTER(ResponseBase, result, pc_tuto_ids);
};

struct EndReply : ResponseBase {
    int result = 0;
    bool tutorial_end = false;
    FIELDS_AFTER(ResponseBase, result, tutorial_end);
};

// There is one pack for each pack_id. An unknown one is stored as sent, and a known one is updated
// field by field.
void Merge(TutorialProgress& progress, const Ref<Pack>& sent) {
    const auto known =
        std::ranges::find(progress.packs, sent->pack_id, [](const Ref<Pack>& pack) { return pack->pack_id; });
    if (known == progress.packs.end()) return progress.packs.push_back(sent);
    // A zero means that the field has no news. After a report of step 5, one with step 0 and
    // is_clear 1 leaves the pack at step 5 and cleared. A cleared pack is not reopened by a later
    // report.
    if (sent->advance_id > 0) (*known)->advance_id = sent->advance_id;
    if (sent->is_clear > 0) (*known)->is_clear = 1;
}

// Progress rides on whatever request comes next.
void TakeProgress(Request& request, ResponseBase& reply) {
    // Most requests may carry no progress, and their replies are then left as they were.
    if (request.TextOr(GameAPIUtility::RequestKeyUpdateTutorial).empty()) return;
    const auto sent = request.Record<UserTutorial::Request>(GameAPIUtility::RequestKeyUpdateTutorial);
    auto& progress = request.Part<TutorialProgress>();
    for (const auto& pack : sent->packs) {
        if (pack) Merge(progress, pack);
    }
    const auto point = static_cast<std::int16_t>(sent->pcTutoId);
    // Zero and below stand for no point, and a point already known is not added again.
    if (point > 0 && std::ranges::count(progress.resumePoints, point) == 0) progress.resumePoints.push_back(point);

    // This part is present in the reply only when progress was sent, so it also tells the client
    // that its report was taken.
    reply.update_tutorial = Make<UpdateTutorial>();
    reply.update_tutorial->tutorial_end = request.Part<Profile>().isTutorialEnd;
}

Ref<ProgressReply> GetProgress(Request& request) {
    const auto reply = Make<ProgressReply>();
    reply->result = request.Part<TutorialProgress>().packs;
    reply->pc_tuto_ids = request.Part<TutorialProgress>().resumePoints;
    return reply;
}

// Only the tutorial's last step sends this.
Ref<EndReply> EndTutorial(Request& request) {
    const auto reply = Make<EndReply>();
    // Sets the stored flag and the reply's in one go.
    reply->tutorial_end = request.Part<Profile>().isTutorialEnd = true;
    return reply;
}

// For journeys that begin after the tutorial: its required packs are done, but it has not ended, so no login
// bonus has come yet.
void SkipTutorial(Request& request, const std::vector<std::string>&) {
    const auto bundle = Resources::OpenPacked(GameMasterData::TutorialBundle, ContentFolder());
    const auto text = bundle->Load<TextAsset>(GameMasterData::TutorialAsset);
    if (!text) throw DataError(fmt::format("{} lacks {}", bundle->Name(), GameMasterData::TutorialAsset));
    const auto master = FromJson<MasterTutorials>(text->text);
    auto& progress = request.Part<TutorialProgress>();
    for (const auto& tutorial : master->tutorials) {
        // Optional tutorials stay open, so the player still meets them later.
        if (!tutorial->isRequire) continue;
        const auto pack = Make<Pack>();
        pack->pack_id = tutorial->packId;
        // Stored at its last step as well as cleared, just as if the player had gone through it.
        pack->advance_id = tutorial->advanceLastId;
        pack->is_clear = 1;
        Merge(progress, pack);
    }
}

const Command ProgressCommand("sm_user_tutorial.php", GetProgress);
const Command EndCommand("sm_update_tutorial.php", EndTutorial);
const ReplyHook ProgressHook(TakeProgress);
const SetUpAction SkipAction("skip-tutorial", SkipTutorial);

}  // namespace

}  // namespace Server

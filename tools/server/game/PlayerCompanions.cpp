// Companions, costumes and quests.

#include "api/QuestManager.h"
#include "data/master/Costume.h"
#include "data/master/Quest.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserSkill.h"
#include "server/game/Masters.h"
#include "server/game/Player.h"

namespace Server {

namespace {

// Narrows the rules' figures to the widths that the stored row has. The row's locate, name and
// times are not set here, so whoever calls this must fill them in or carry them over.
Ref<Companion> RowOf(const Types::UserOtomo& otomo) {
    const auto row = Make<Companion>();
    row->object_id = otomo.objectId;
    row->asset_id = otomo.assetId;
    row->explore_item_id = otomo.exploreItemId;
    row->lvl_cur = static_cast<std::int16_t>(otomo.lv);
    row->otomo_rank = otomo.rank;
    row->vit_cur = otomo.vitCur;
    row->vit_max = otomo.vitMax;
    row->spw_cur = static_cast<std::int16_t>(otomo.spdCur);
    row->atk_cur = static_cast<std::int16_t>(otomo.atkCur);
    row->def_cur = static_cast<std::int16_t>(otomo.defCur);
    row->exp = otomo.exp;
    for (const auto& skill : otomo.Skills) {
        const auto learned = row->skills.emplace_back(Make<UserOtomoSkill>());
        learned->is_have = skill->isHave;
        learned->skill_id = skill->skillId;
        learned->lv = skill->lv;
    }
    return row;
}

constexpr int DeckCount = 5;
constexpr int NormalSlots = 3, RaidSlots = 5;

// The slot stays: a party keeps its size.
void LeaveDecks(const std::vector<Ref<OtomoDeck>>& decks, int objectId) {
    for (const auto& deck : decks) {
        for (const auto& unit : deck->decks) {
            // Object id 0 stands for an empty slot, the same value that RemoveCompanion reads as
            // no companion.
            if (unit->object_id == objectId) unit->object_id = 0;
        }
    }
}

// Rebuilds the list as exactly DeckCount parties numbered from firstNo. A party with a number
// outside that range, or a second one with the same number, is dropped. Calling it again on a
// complete list changes nothing.
void Complete(std::vector<Ref<OtomoDeck>>& decks, int firstNo, int slots) {
    std::vector<Ref<OtomoDeck>> complete;
    for (int no = firstNo; no < firstNo + DeckCount; ++no) {
        auto deck = Master::Lookup::First(decks, &OtomoDeck::deck_no, static_cast<std::uint8_t>(no));
        if (!deck) {
            deck = Make<OtomoDeck>();
            deck->deck_no = static_cast<std::uint8_t>(no);
        }
        // Adds just the missing slots at the end: a party with 2 units and 3 slots wanted starts
        // at slot 3 and gains one unit. Units already there keep their companions.
        for (int slot = CountOf(deck->decks) + 1; slot <= slots; ++slot) {
            const auto unit = deck->decks.emplace_back(Make<OtomoDeckUnit>());
            unit->no = static_cast<std::uint8_t>(slot);
        }
        complete.push_back(deck);
    }
    decks = std::move(complete);
}

}  // namespace

Ref<Companion> Player::FindCompanion(int objectId) const {
    return Master::Lookup::First(Part<Companions>().all, &Companion::object_id, objectId);
}

Ref<Companion> Player::AddCompanion(const Ref<OwnedItem>& body, int exploreItemId) const {
    const ClientRules rules;
    auto& companions = Part<Companions>();
    // The counter goes up and does not come back down when a companion is removed, so a later
    // companion does not get an id that an old one had.
    const auto created = OtomoUtility::CreateOtomo(++companions.lastObjectId, body->assetId, exploreItemId);
    if (!created) Refuse(ResponseCode::NgIdInvalid, fmt::format("There is no companion {}.", exploreItemId));

    // Comes after the check, so that an unknown id refuses while the old companion is still there,
    // and before the body gets its new objectId, which is the link that RemoveCompanion follows
    // and clears.
    RemoveCompanion(body);
    const auto companion = companions.all.emplace_back(RowOf(*created));
    companion->locate = static_cast<std::uint8_t>(body->locate);
    companion->regist_time = companion->update_time = request.now;
    // This link from body to companion is how RemoveCompanion later finds what to delete, so the
    // two must change together.
    body->objectId = companion->object_id;
    MarkChanged(body);
    return companion;
}

// Builds a fresh companion under the same ids, raises that one by the client's rules and copies
// the result over the stored row. The row object itself stays, so references to it see the new
// figures.
void Player::RaiseCompanion(const Ref<Companion>& companion, int level, int rank) const {
    const ClientRules rules;
    const auto raised =
        OtomoUtility::CreateOtomo(companion->object_id, companion->asset_id, companion->explore_item_id);
    if (!raised) return;
    // The cap depends on the requested rank, counted as at least 1: with a cap of 30, a level of
    // 45 becomes 30 and a level of 0 becomes 1.
    raised->lv = std::clamp(level, 1, OtomoUtility::GetOtomoLvMax(raised->MItem, std::max(rank, 1)));
    // The rank does not fall below the one it is created with: asking for 1 where it starts at 3
    // leaves 3.
    raised->rank = static_cast<std::uint8_t>(std::max<int>(rank, raised->rank));
    int levelStart = 0, nextStart = 0;
    // The level has to be set by now, as the experience is made to match it: exp ends at the
    // levelStart that GetLevelExp hands back.
    raised->exp = 0;
    OtomoUtility::GetLevelExp(raised, levelStart, nextStart);
    raised->exp = levelStart;
    OtomoUtility::UpdateOtomoLvParam(raised);
    // After UpdateOtomoLvParam, so that it fills to the maximum of the new level and not to the
    // one it was created with.
    raised->vitCur = raised->vitMax;
    const auto row = RowOf(*raised);
    // The whole row is overwritten below, so what RowOf leaves out is carried over here. A field
    // added to Companion later would fall back to its default unless it is copied too.
    row->locate = companion->locate;
    row->otomo_name = companion->otomo_name;
    row->regist_time = companion->regist_time;
    row->update_time = request.now;
    *companion = *row;
}

// Cuts the link first, then deletes the companion and empties its party slots. Marking the body as
// changed is left to the caller, as AddCompanion and RemoveItem do.
void Player::RemoveCompanion(const Ref<OwnedItem>& body) const {
    const int objectId = std::exchange(body->objectId, 0);
    if (objectId == 0) return;
    auto& companions = Part<Companions>();
    std::erase(companions.all, FindCompanion(objectId));
    LeaveDecks(companions.decks->normals, objectId);
    LeaveDecks(companions.decks->raids, objectId);
}

// Completes the parties on every call, so callers can count on all numbers and slots being there.
// What it returns is the stored object, and changes to it are kept.
const Ref<UserOtomoDecks>& Player::Decks() const {
    auto& decks = Part<Companions>().decks;
    if (!decks) decks = Make<UserOtomoDecks>();
    Complete(decks->normals, ToInt(OtomoDeckNoType::Normal1), NormalSlots);
    Complete(decks->raids, ToInt(OtomoDeckNoType::Raid1), RaidSlots);
    return decks;
}

// The closet id is the position in costumeIds plus one. With {7, 12} owned, 12 gives 2, and a new
// 20 is appended and gives 3. Removing or reordering entries would therefore change the ids of
// other costumes.
int Player::AddCostume(int costumeId) const {
    if (!Masters().Avatars->IsExist(costumeId))
        Refuse(ResponseCode::NgIdInvalid, fmt::format("There is no costume {}.", costumeId));
    auto& owned = Part<Closet>().costumeIds;
    const int position = static_cast<int>(std::ranges::find(owned, costumeId) - owned.begin());
    // Not found, so this is a new costume. One already owned skips this and is not counted in the
    // album again.
    if (position == CountOf(owned)) {
        owned.push_back(costumeId);
        _CountInAlbum(AlbumType::Costume, costumeId, 1);
    }
    return position + 1;
}

void Player::Wear(int closetId, int color) const {
    auto& closet = Part<Closet>();
    if (closetId < 1 || closetId > CountOf(closet.costumeIds))
        Refuse(ResponseCode::Ng_not_have_item, "That costume is not in your closet.");
    const int costumeId = closet.costumeIds[closetId - 1];
    if (!Masters().Avatars->GetItem(costumeId)->GetColor(color))
        Refuse(ResponseCode::NgIdInvalid, fmt::format("Costume {} has no colour {}.", costumeId, color));

    // Nothing is taken off here. The order is the outfit's size after the new entry is in, so the
    // first piece gets 1.
    const auto worn = closet.outfit.emplace_back(Make<ResponseUserCostume>());
    worn->closet_id = closetId;
    worn->costume_item_id = costumeId;
    worn->equip_order = static_cast<std::int16_t>(closet.outfit.size());
    worn->equip_color = static_cast<std::int16_t>(color);
}

void Player::StartQuest(int questId) const {
    const ClientRules rules;
    const auto master = QuestManager::GetQuest(questId);
    if (!master) Refuse(ResponseCode::NgQuestNotExist, fmt::format("There is no quest {}.", questId));
    auto& log = Part<QuestLog>();
    const auto isOfQuest = [questId](const auto& row) { return row->quest_id == questId; };
    // Starting a quest again begins it anew: the old rows go, so that a quest has one row and one
    // set of tasks. An unknown quest was refused above, before the log is touched.
    std::erase_if(log.quests, isOfQuest);
    std::erase_if(log.tasks, isOfQuest);

    const auto quest = log.quests.emplace_back(Make<ResponseUserQuest>());
    quest->quest_id = questId;
    quest->status = QuestStatus::Received;
    quest->r_time = request.now;
    // The limit is in hours: 24 ends the quest 86,400 seconds from now. Without a limit, e_time
    // keeps its default.
    if (master->limitTime > 0) quest->e_time = request.now + master->limitTime * 3600;
    for (const auto& taskMaster : master->Task) {
        const auto task = log.tasks.emplace_back(Make<ResponseUserTask>());
        task->task_id = taskMaster->taskId;
        task->quest_id = questId;
        task->status = TaskStatus::Received;
    }
}

}  // namespace Server

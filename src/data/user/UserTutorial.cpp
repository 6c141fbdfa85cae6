/*
 * Tracks which tutorial packs the player has reached and cleared, which tutorial locks are set,
 * and which pack changes still have to be sent. AddPack returns a pack that changed, SendAddPack
 * queues it, and the queue is turned into wire rows only when a request is built. Those rows are
 * later given to RemoveSent, which takes out what they cover.
 */
#include "data/user/UserTutorial.h"

#include "data/user/RecordLists.h"

namespace MrlApp::Types {

void UserTutorial::Lock(LockNo lockNo) {
    if (!IsLock(lockNo)) Locks.push_back(lockNo);
}

bool UserTutorial::IsLock(LockNo lockNo) const { return std::ranges::count(Locks, lockNo) > 0; }

bool UserTutorial::UnLock(LockNo lockNo) { return std::erase(Locks, lockNo) > 0; }

Ref<UserTutorial::Pack> UserTutorial::GetPack(int packId) const {
    return FirstWhere(Packs, [packId](const Pack& pack) { return pack.packId == packId; });
}

// With a pack stored at step 2, step 3 is taken and the pack returned; the same call again returns
// null. A lower step from 1 up also replaces the stored one.
Ref<UserTutorial::Pack> UserTutorial::AddPack(int packId, int advanceId, bool isClear) {
    const auto pack = GetPack(packId);
    if (!pack) return Packs.emplace_back(Make<Pack>(packId, advanceId, isClear));

    const bool advances = advanceId >= 1 && advanceId != pack->advanceId;
    const bool clears = isClear && !pack->isClear;
    if (advances) pack->advanceId = static_cast<std::int16_t>(advanceId);
    if (clears) pack->isClear = true;
    return advances || clears ? pack : nullptr;
}

void UserTutorial::SendAddPack(const Ref<Pack>& pack, int pcTutoId) {
    if (std::ranges::count(sendTutorials, pack) == 0) sendTutorials.push_back(pack);
    if (pcTutoId > 0) sendPcTutoId = pcTutoId;
}

// An id in sendPcTutoId travels only along with a pack: without one the result is empty.
std::string UserTutorial::GetSendParameter() const {
    if (sendTutorials.empty()) return {};
    const auto request = Make<Request>();
    request->packs = SendPacks();
    request->pcTutoId = sendPcTutoId;
    return ToJson(request);
}

std::vector<Ref<UserTutorial::SvPack>> UserTutorial::SendPacks() const { return MakeEach<SvPack>(sendTutorials); }

void UserTutorial::RemoveSent(const std::vector<Ref<SvPack>>& sent) {
    for (const auto& row : sent) {
        std::erase_if(sendTutorials, [&](const Ref<Pack>& pack) {
            // All three values must match. If step 2 was sent and the pack has since moved to step
            // 3, the row no longer matches and the pack stays queued.
            return pack->packId == row->pack_id && pack->advanceId == row->advance_id &&
                   pack->isClear == (row->is_clear > 0);
        });
    }
}

}  // namespace MrlApp::Types

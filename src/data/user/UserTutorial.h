#pragma once

#include "common/Prelude.h"
#include "data/enums/TutorialEnums.h"
#include "data/user/SaveDataBase.h"

namespace MrlApp::Types {

struct UserTutorial : SaveDataBase {
    using LockNo = Parts::Tutorial::LockNo;

    struct Pack : Object {
        std::int16_t packId = 0;
        // The step reached.
        std::int16_t advanceId = 0;
        bool isClear = false;
        FIELDS(packId, advanceId, isClear);

        explicit Pack(int packId = 0, int advanceId = 0, bool isClear = false)
            : packId(static_cast<std::int16_t>(packId)),
              advanceId(static_cast<std::int16_t>(advanceId)),
              isClear(isClear) {}
    };

    // A pack on the wire.
    struct SvPack : Object {
        std::int16_t pack_id = 0;
        std::int16_t is_clear = 0;
        std::int16_t advance_id = 0;
        FIELDS(pack_id, is_clear, advance_id);

        SvPack() = default;
        explicit SvPack(const Pack& pack) : pack_id(pack.packId), is_clear(pack.isClear), advance_id(pack.advanceId) {}
    };

    // The form field "update_tutorial".
    struct Request : Object {
        std::vector<Ref<SvPack>> packs;
        int pcTutoId = 0;
        FIELDS(packs, pcTutoId);
    };

    std::vector<LockNo> Locks;
    std::vector<Ref<Pack>> Packs;
    FIELDS_AFTER(SaveDataBase, Locks, Packs);
    bool IsTutorialManagerOk = false;
    bool IsReCheck = false;
    std::vector<std::int16_t> pcTutoIds;
    // These ride on every request until a reply is accepted.
    std::vector<Ref<Pack>> sendTutorials;
    int sendPcTutoId = 0;

    void Lock(LockNo lockNo);
    bool IsLock(LockNo lockNo) const;
    bool UnLock(LockNo lockNo);

    Ref<Pack> GetPack(int packId) const;
    // The pack, or null when nothing changed. Step 0 keeps the step, and a cleared pack stays cleared.
    Ref<Pack> AddPack(int packId, int advanceId, bool isClear);

    void SendAddPack(const Ref<Pack>& pack, int pcTutoId);
    // Empty when nothing is queued.
    std::string GetSendParameter() const;
    // The queue as it stands, for a request that leaves now.
    std::vector<Ref<SvPack>> SendPacks() const;
    // That request has arrived. What has been queued or has moved on since stays.
    void RemoveSent(const std::vector<Ref<SvPack>>& sent);
    void ClearSendParameter() { sendTutorials.clear(); }
};

}  // namespace MrlApp::Types

/*
 * Holds the state that the companion's movement and raid playback share: the guard flag, an
 * optional raid position and the raid status. The guard flag redirects the position getters, and
 * the raid position overrides the walk-in target once it is set. The raid status moves from good
 * to out to end, and the last step is what makes a companion inactive.
 */
#pragma once

#include "explore/view/PartsBattleFighter.h"

namespace MrlApp::Scenes::Explore {

// A party companion in battle: its slot for every party size, the guard position it toggles to when tapped, its
// entries, poses, revives, special and form change, and its state in a raid's playback.
class PartsBattlePartner : public PartsBattleFighter {
public:
    // [party size - 1][slot]; 9999 beyond the party.
    static const float _pos_main_x[5][5];
    static const float _pos_main_y[5][5];
    static const float _pos_raid_x[5][5];
    static const float _pos_raid_y[5][5];
    // One spot for the whole party, whatever its size; the companion's own slot plays no part in
    // it.
    static constexpr Vec2 GardPos{-90, -100};
    // GardPos shifted 880 to the left, the same entry distance as for the table slots. Change the
    // two together.
    static constexpr Vec2 GardStartPos{-970, -100};
    // Marks RaidPos as not set. ActionWalkIn compares x with it, so no real raid position may use
    // this x.
    static constexpr float RaidPosUnset = 5000;

    // Raid display states (RaidCharStatus of the director).
    static constexpr int RaidGood = 0, RaidOut = 1, RaidEnd = 2;

    static Handle<PartsBattlePartner> CreateInstancePartner(const Handle<ExploreEventManager>& manager, int charNo,
                                                            const Ref<UserBattleOtomo>& otomoData, float size);

    Ref<UserBattleOtomo> GetUsrBtOtomo() override { return otomoData; }
    void DestroyOtomo();
    void SetOtomoTapFunc();
    void OtomoTapFunc();
    // Turns the 1-based _charNo into a table column: 4 gives 3. Anything outside 1 to 5 gives 0,
    // so the result can index the position tables directly.
    int GetOtomoNo() const { return _charNo >= 1 && _charNo <= 5 ? _charNo - 1 : 0; }

    Vec2 GetMainPos() const;
    Vec2 GetMainPos_Return() const;
    Vec2 GetStartPos() const;
    void SetStartPos();
    void InitCharDisplay();
    void ResizeCharDisplay(float size);

    void MoveGardPos();
    bool SetDefencePos();
    void ClearDefencePos();
    void ReturnWaitPos();
    void SetOtomoTapOK();
    bool CheckGardPos() const { return gardPosflg; }

    void ActionJumpIn(Callback<> endAction = {});
    void ActionWalkIn(float time);
    void ActionWalkInWait();

    void ApealAnimation();
    void YellAnimation();
    void WaitAnimation();
    void ReviveAnimation();
    void RevieRecoverAnimation();
    void EscapeAnimation() override;
    void RecoverOtomoApraxia() { _NoActive = false; }
    void SpecialAnimation(const std::string& effectAnime);
    bool CheckGoSpecial(const std::vector<std::string>& labels);
    void SpecialEnd();
    void FormChangeAnimation(const Ref<UserBattleOtomo>& toOtomo, bool isRescission);
    void InitExp();

    void InitRaidPos() { RaidPos = {RaidPosUnset, RaidPosUnset}; }
    void RaidStatus_Clear() { _raidStatus = RaidGood; }
    // A companion that is out still counts as active until RaidStatus_SetStatusEnd has run.
    bool RaidStatus_CheckActive() const { return _raidStatus != RaidEnd; }
    // True for a Good companion, as the raid playback expects.
    bool RaidStatus_NG() const { return _raidStatus == RaidGood; }
    void RaidSatus_SetStatus(int status) { _raidStatus = status; }
    void RaidStatus_SetStatusEnd() {
        // A good companion is left as it is, so this can be called without checking the status
        // first.
        if (_raidStatus == RaidOut) _raidStatus = RaidEnd;
    }
    void RaidStatus_CheckAlive(const std::vector<int>& aliveList);
    void RaidAttacklAnimation();
    void RaidDamegeAnimation();

    Ref<UserBattleOtomo> otomoData;
    // Set from the manager's answer in MoveGardPos and dropped in ClearDefencePos. It has to agree
    // with the manager's guard id.
    bool gardPosflg = false;
    Vec2 RaidPos{RaidPosUnset, RaidPosUnset};
    // Filled by InitExp, relative to the current level; both stay as they were when there is no
    // user data.
    int startExp = 0;
    int gaugeExp = 0;

private:
    Vec2 _TablePos() const;
    std::string _AppealLabel() const;
    void _ShowShadow(bool shown) override;
    Routine _FormChange(Ref<UserBattleOtomo> toOtomo, bool isRescission);

    int _raidStatus = RaidGood;
    // Set while a special waits for its effect to finish, and empty for the one-shot form, which
    // calls SpecialEnd directly.
    Callback<> _specialEnd;
};

}  // namespace MrlApp::Scenes::Explore

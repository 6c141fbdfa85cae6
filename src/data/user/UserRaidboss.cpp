/*
 * Builds the client's raid boss and party totals from server rows. The constructor copies the
 * plain fields, then the weak points and treasure box, and last attaches the master data, which
 * SetMaster can replace later.
 */
#include "data/user/UserRaidboss.h"

#include "data/response/ExploreRecords.h"

namespace MrlApp::Types {

UserRaidboss::UserRaidboss(const Response::UserRaidboss& row, const Ref<RaidBoss>& master)
    : memberRaidBossId(row.member_raid_boss_data_id),
      raidbossName(row.raidboss_name),
      vitCur(row.raidboss_cur_hp),
      eventId(row.event_id),
      raidBossId(row.raidboss_id),
      raidBossLv(row.raidboss_level),
      discoveryState(static_cast<DiscoveryState>(row.discovery_state)),
      discoverMemberName(row.discover_nickname),
      comboLastMemberName(row.combo_last_nickname),
      entryNum(row.entry_num),
      comboNum(row.combo_num),
      emptyCallNum(row.empty_call_num),
      comboEndTime(row.unix_combo_end_time),
      escapeTime(row.unix_expect_escape_time),
      discoverTime(row.unix_discover_time),
      isAttack(row.is_attack),
      isLockStatus(row.is_lock_status),
      lockTime(row.lock_time),
      resultState(static_cast<ResultState>(row.result)),
      bgName(row.cp_bg_name) {
    for (const auto& point : row.weak_points) {
        // The reference is to the weak point itself, not to its slot in the vector, so it stays
        // valid as `weaks` grows.
        WeakPoint& weak = *weaks.emplace_back(Make<WeakPoint>());
        weak.state = static_cast<WeakPoint::State>(point->state);
        weak.no = point->no;
        weak.reward = Make<DataTypeValue>(*point);
    }
    // Only the first entry is used; with none the default, empty value stays.
    if (!row.treasure_box.empty()) treasureBox = Make<DataTypeValue>(*row.treasure_box.front());
    // Has to follow the loop above, since it walks `weaks` to link each point.
    SetMaster(master);
}

void UserRaidboss::SetMaster(const Ref<RaidBoss>& master) {
    MstRaidboss = master;
    // Points are matched by position, not by `no`: with three points and two master entries, the
    // third gets null.
    for (int i = 0; i < CountOf(weaks); ++i)
        weaks[i]->MstWeakData = master ? Lookup::Direct(master->Weaks, i) : nullptr;
}

UserRaidOtomo::UserRaidOtomo(const Response::UserRaidParams& sums)
    : totalHp(sums.sum_hp),
      totalAtk(sums.sum_atk),
      totalDef(sums.sum_def),
      baseHp(sums.base_vit),
      baseAtk(sums.base_atk),
      baseDef(sums.base_def) {}

}  // namespace MrlApp::Types

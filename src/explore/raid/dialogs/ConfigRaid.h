#pragma once

namespace MrlApp::Scenes::Explore {

// The raid's fixed numbers: its screens', the BP of the three powers, and a raid battle's outcomes as the playback
// counts them.
struct ConfigRaid {
    // The own list's touch keys are 0 to 2; the call list's start at 3.
    static constexpr int RAID_MYLIST_MAX = 3;
    static constexpr int RAID_ENDLIST_MAX = 6;
    static constexpr float TIME_RELOAD_WAIT = 3.0f;
    static constexpr int RAID_USEBP_L = 1, RAID_USEBP_M = 3, RAID_USEBP_H = 6;
    static constexpr int CALLHELP_ALL = 0, CALLHELP_GUILD = 1;
    static constexpr int CALLHELP_MEMBER_MAX = 5;
    static constexpr int RESULT_DRAW = 0, RESULT_WIN = 1, RESULT_LOSE = 2;
};

}  // namespace MrlApp::Scenes::Explore

#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {
struct UserProfileEvent;
}

namespace MrlApp::Scenes::Farm {

// Which timed events are running. The id of one that has ended stays.
class FarmEvent : public Object {
public:
    // For the gauge timer's tick; it looks once a minute.
    void EventCheck(int cur, int max, int remainCount);
    // Has the next tick look.
    void ResetCheckCount() { _count = 0; }

    bool IsRaidEvent = false;
    bool IsEvpEvent = false;
    bool IsFarmEvent = false;
    int RaidEventId = -1;
    int EvpEventId = -1;
    int FarmEventId = -1;
    int CpEventId = -1;
    // The player's progress, if there is any.
    Ref<UserProfileEvent> RaidEventData;
    Ref<UserProfileEvent> FarmEventData;

private:
    int _count = 0;
};

}  // namespace MrlApp::Scenes::Farm

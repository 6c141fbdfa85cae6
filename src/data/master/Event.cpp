/*
 * Picks an event's rewards of one type for one platform, and the events whose term includes a
 * given time.
 */
#include "data/master/Event.h"

namespace MrlApp::Types::Master {

std::vector<Ref<Event::RewardData>> Event::GetRewardTypeList(RewardType type, int platform) const {
    if (!IsRewardType(type)) return {};
    const int start = typeIndexes.at(ToInt(type));
    std::vector<Ref<RewardData>> offered;
    // The rewards of a type lie side by side. A start of 3 and a count of 2 read Rewards 3 and 4;
    // a range past the end makes at() throw.
    for (int i = 0; i < typeNums.at(ToInt(type)); ++i) {
        const auto& reward = Rewards.at(start + i);
        // One shared bit is enough, so a reward can be offered on several platforms.
        if (reward->platformFlags & PlatformCode::GetFlag(platform)) offered.push_back(reward);
    }
    return offered;
}

std::vector<Ref<Event>> EventTable::GetValidEvents(int now) const {
    return Lookup::Where(Items, [now](const Event& event) { return event.IsExistTerm(now); });
}

}  // namespace MrlApp::Types::Master

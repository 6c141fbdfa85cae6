/*
 * Looks through the event list on the first timer tick and then on every sixtieth, unless the
 * profile flag holds it back, and copies what is open to the public fields, where an ended event's
 * flag falls but its id and progress stay.
 */
#include "farm/world/FarmEvent.h"

#include "core/GameManager.h"
#include "data/rules/MasterDataUtility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr int TicksBetweenChecks = 60;

struct OpenEvents {
    std::optional<int> raid, evp, farm, campaign;
};

OpenEvents FindOpenEvents() {
    using enum Master::Event::EventType;
    OpenEvents open;
    for (const auto& event : MasterDataUtility::GetEvents()) {
        const int id = event->eventId;
        if (!MasterDataUtility::IsEventOpening(id)) continue;
        if (event->eventType == Quest && !open.evp) open.evp = id;
        if (event->eventType == ExploreRaid && !open.raid) open.raid = id;
        // Consecutive ids shift along: with 40 and then 41 open, 40 is first taken as the farm
        // event, then 41 replaces it and 40 becomes the campaign. A lone 40 leaves the campaign
        // empty.
        if (event->eventType != NoQuest) continue;
        // A campaign is listed just before its farm event.
        if (!open.farm || id == *open.farm + 1) open.campaign = std::exchange(open.farm, id);
    }
    return open;
}

Ref<UserProfileEvent> ProgressIn(int eventId) {
    return Master::Lookup::First(GameManager::UserData->Profile->events, &UserProfileEvent::eventId, eventId);
}

}  // namespace

void FarmEvent::EventCheck(int, int, int) {
    if (--_count > 0) return;
    // Set before the profile is tested, so a player who may not receive start quests yet is asked
    // about again only 60 ticks later.
    _count = TicksBetweenChecks;
    if (!GameManager::UserData->Profile->isStartQuestReceivable) return;

    const OpenEvents open = FindOpenEvents();
    IsRaidEvent = open.raid.has_value();
    IsEvpEvent = open.evp.has_value();
    IsFarmEvent = open.farm.has_value();
    RaidEventId = open.raid.value_or(RaidEventId);
    EvpEventId = open.evp.value_or(EvpEventId);
    FarmEventId = open.farm.value_or(FarmEventId);
    CpEventId = open.campaign.value_or(CpEventId);
    if (IsRaidEvent) RaidEventData = ProgressIn(RaidEventId);
    if (IsFarmEvent) FarmEventData = ProgressIn(FarmEventId);
}

}  // namespace MrlApp::Scenes::Farm

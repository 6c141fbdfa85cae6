/*
 * Holds small rules shared by the sea's screens. The raid check reads the master's events against
 * the current time, the colour is worked out from two numbers, and the rest reads or clears
 * volatile data that remembers the voyage and the event it started from.
 */
#include "explore/ocean/OceanRules.h"

#include "core/GameManager.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/master/Event.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "quests/events/ModalEventSituation.h"

namespace MrlApp::Parts::UI {

bool OceanRules::IsRaidEventOpen() {
    const auto& events = GameManager::MasterData->Events;
    if (!events) return false;
    const int now = Utility::NowUT();
    return std::ranges::any_of(events->Items, [now](const Ref<Event>& event) {
        return event && event->eventType == Event::EventType::ExploreRaid && event->IsOpening(now);
    });
}

Color OceanRules::CostColor(int cost, int useEp) {
    if (cost > useEp) return Color(1, 0, 0, 1);
    if (cost < useEp) return Color(0, 0, 1, 1);
    // Equal costs end here: against a useEp of 10, a cost of 12 is red, 8 is blue and 10 is brown.
    return Color(113 / 255.0f, 60 / 255.0f, 44 / 255.0f, 1);
}

Routine OceanRules::ShowEventOnLeaving() {
    const int eventId = GameManager::GetVolatilityData<int>(VolatilityKey::ExpFromEvModal, 0);
    if (eventId <= 0) co_return;
    // Removed before the dialog is awaited, so a second call finds 0 and shows nothing.
    GameManager::RemoveVolatilityData(VolatilityKey::ExpFromEvModal);
    co_await Scenes::Quest::ModalEventSituation::CreateCoroutine(eventId, {}, {}, Types::UISortOrder::MainMenuOnModal,
                                                                 {}, {});
}

void OceanRules::ForgetVoyage() {
    GameManager::RemoveVolatilityData(VolatilityKey::ExpOceanId);
    GameManager::RemoveVolatilityData(VolatilityKey::ExpIslandId);
    GameManager::RemoveVolatilityData(VolatilityKey::ExpPointId);
}

}  // namespace MrlApp::Parts::UI

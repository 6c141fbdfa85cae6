/*
 * Opens the rewards dialog for a notice and returns the routine to wait on, an empty one without
 * rewards.
 */
#include "quests/NoticeDialogs.h"

namespace MrlApp::Scenes::Quest::NoticeDialogs {

Routine ShowRewards(std::vector<Ref<DataTypeValue>> rewards, ModalGetItem::InfoType type, std::string message) {
    if (rewards.empty()) return {};
    // Captures by copy, so the opener does not depend on this call's parameters.
    return ShowDialog([=](EndHandler end) { ModalGetItem::Create(rewards, type, end, message); });
}

}  // namespace MrlApp::Scenes::Quest::NoticeDialogs

#include "quests/NoticeDialogs.h"

#include "core/dialogs/UIUtility.h"

namespace MrlApp::Scenes::Quest::NoticeDialogs {

Routine ShowDialog(Callback<void(EndHandler)> open) {
    const auto closed = UI::UIUtility::CreateWaitProcedure();
    open(closed->EndModal());
    co_await closed;
}

Routine ShowRewards(std::vector<Ref<DataTypeValue>> rewards, ModalGetItem::InfoType type, std::string message) {
    if (rewards.empty()) return {};
    return ShowDialog([=](EndHandler end) { ModalGetItem::Create(rewards, type, end, message); });
}

}  // namespace MrlApp::Scenes::Quest::NoticeDialogs

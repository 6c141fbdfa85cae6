#pragma once

#include "common/Prelude.h"
#include "core/notice/NoticeDialog.h"
#include "quests/ModalGetItem.h"

// The rewards dialog that the features' notice openers share.
namespace MrlApp::Scenes::Quest::NoticeDialogs {

using Notice::EndHandler;
using Notice::ShowDialog;

// Shows nothing for no rewards.
Routine ShowRewards(std::vector<Ref<DataTypeValue>> rewards, ModalGetItem::InfoType type, std::string message);

}  // namespace MrlApp::Scenes::Quest::NoticeDialogs

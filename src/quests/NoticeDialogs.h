#pragma once

#include "common/Prelude.h"
#include "quests/ModalGetItem.h"

// What the features' notice openers share: a dialog shown and waited for until it closes.
namespace MrlApp::Scenes::Quest::NoticeDialogs {

using EndHandler = const SceneArgument::Handler&;

// `open` gets the end callback for its dialog.
Routine ShowDialog(Callback<void(EndHandler)> open);

// Shows nothing for no rewards.
Routine ShowRewards(std::vector<Ref<DataTypeValue>> rewards, ModalGetItem::InfoType type, std::string message);

}  // namespace MrlApp::Scenes::Quest::NoticeDialogs

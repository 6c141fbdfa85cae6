/*
 * Follows a search's Before links and appends them in reverse as steps.
 */
#include "farm/world/map/RootList.h"

#include "farm/world/map/RootInfoList.h"

namespace MrlApp::Scenes::Farm {

void RootList::AddRootInfo(const RootInfo& info) {
    if (!info.Checked) return;
    std::vector<Ref<RootData>> backwards;
    for (const RootInfo* node = &info; node; node = node->Before)
        backwards.push_back(Make<RootData>(node->GridX, node->GridY, node->Flip));
    // The list is still reversed, so its last entry is the first step appended.
    if (!Root.empty()) backwards.back()->onWarp();
    Root.insert(Root.end(), backwards.rbegin(), backwards.rend());
}

}  // namespace MrlApp::Scenes::Farm

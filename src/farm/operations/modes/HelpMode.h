#pragma once

#include "farm/operations/ModifyList.h"
#include "farm/operations/modes/FarmModeBase.h"

namespace MrlApp::Scenes::Farm {

// Shows what a guest did on the farm and asks whether to accept it. The server applies accepted help, and the
// guest then acts it out. However it ends, the guest leaves.
class HelpMode : public FarmModeBase {
public:
    using FarmModeBase::FarmModeBase;

    void Start(const Handle<PartsAvatar>& guest);

private:
    void _OnButton(PartsType button) override;
    Routine _Preview();
    Routine _Answer(bool isApprove);
    Routine _Replay(UpdateFarmItemList help);
    Routine _ReplayHelpExec(Ref<ModifyRequestData> request, Ref<UpdateFarmItem> row);
    void _EndPreviewHelp();

    Handle<PartsAvatar> _helpAvatar;
    std::optional<NoticeHold> _hold;
};

}  // namespace MrlApp::Scenes::Farm

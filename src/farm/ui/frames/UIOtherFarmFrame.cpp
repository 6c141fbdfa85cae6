#include "farm/ui/frames/UIOtherFarmFrame.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Farm {

void UIOtherFarmFrame::Create(const Handle<FarmManager>&, const SceneArgument::Handler&, const FlagAction&,
                              const FlagAction&) {
    NotYet("UIOtherFarmFrame");
    MoveToFarm(false);
}

}  // namespace MrlApp::Scenes::Farm

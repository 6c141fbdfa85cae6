#pragma once

#include "farm/ui/frames/UIOwnFrameBase.h"

namespace MrlApp::Scenes::Farm {

// The head-up frame of the player's sub farm, where no days pass and the season is a matter of choice.
class UIMyFarmSubFrame : public UIOwnFrameBase {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/farm_ui_01.ab";
    static constexpr auto SceneName = "farm_ui_01";
    static constexpr auto CanvasName = "CV_FarmUI_01";

    static void Create(const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionBegin,
                       const FlagAction& actionSelect, const FlagAction& actionHome);
    static Handle<UIMyFarmSubFrame> GetComponent() { return FindLoaded<UIMyFarmSubFrame>(); }

    void UpdateSeason(Season season) override;

private:
    void _OnStart() override;
    Routine _OnMyProfile();
    Routine _OnSeasonChange();
    Routine _OnToMainFarm();
};

}  // namespace MrlApp::Scenes::Farm

#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/Season.h"
#include "farm/world/FarmFwd.h"

namespace MrlApp::Parts {
class ClickEvents;
}

namespace MrlApp::Scenes::Farm {

// Changes the season of the player's sub farm, for money.
class ModalSelectSeason : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_seasonselect_ui_00.ab";
    static constexpr auto SceneName = "modal_seasonSelect_ui_00";
    static constexpr auto CanvasName = "CV_modal_seasonSelect_ui_00";
    // The layer of the farm's click router that it takes while it is open.
    static constexpr int ClickEventLayerNo = 10;

    struct SceneArgument : Scenes::SceneArgument {
        // 0 from an item on the farm, 1 from the head-up frame.
        int CallType = 0;
        Handle<FarmManager> FarmMgr;
        // Unknown unless the season was changed.
        Season ResultSeason = Season::Unknown;
    };

    // `actionEnd` gets the argument above.
    static void Create(int callType, const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionEnd);

private:
    struct SeasonData;

    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    void _SetupSeasonButton(const SeasonData& data);
    Routine _ActionSeasonSelect(std::any seasonData);
    Routine _ActionClose();
    void _SceneDelete();

    Ref<SceneArgument> _sceneArgument;
    Ref<ClickEvents> _clickEvents;
    int _prevClickEventLayerNo = 0;
};

}  // namespace MrlApp::Scenes::Farm

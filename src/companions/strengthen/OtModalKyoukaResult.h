#pragma once

#include "companions/actions/GrowthResults.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Otomo {

// After a strengthening: the grade, the level and figures before and after, and whether to go on.
class OtModalKyoukaResult : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/modal_otomo_ui_result_kyouka.ab";
    static constexpr auto SceneName = "modal_otomo_ui_result_kyouka";
    static constexpr auto CanvasName = "CV_modal_otomo_ui_result_kyouka";
    static constexpr int ThisModalOrder = 909;

    // `actionEnd` is true to go on.
    static void Create(const Ref<Parts::OtomoSub::StrengthenResult>& newData, const Callback<void(bool)>& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void SetOtomoDetail();
    void BtnFuncEnd(bool isGoOn);

    static inline Ref<Parts::OtomoSub::StrengthenResult> _newData;
    static inline Callback<void(bool)> _actionEnd;
    bool _isMaxLv = false;
};

}  // namespace MrlApp::Scenes::Otomo

#pragma once

#include "actions/companions/GrowthResults.h"
#include "companions/strengthen/GrowthResultDialog.h"
#include "data/UISortOrder.h"

namespace MrlApp::Scenes::Otomo {

// After a strengthening: the grade, the level and figures before and after, and whether to go on.
class OtModalKyoukaResult : public GrowthResultDialog<OtModalKyoukaResult> {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/modal_otomo_ui_result_kyouka.ab";
    static constexpr auto SceneName = "modal_otomo_ui_result_kyouka";
    static constexpr auto CanvasName = "CV_modal_otomo_ui_result_kyouka";
    static constexpr int ThisModalOrder = UISortOrder::OverNestedModal;

    // `actionEnd` is true to go on.
    static void Create(const Ref<Parts::OtomoSub::StrengthenResult>& newData, const Callback<void(bool)>& actionEnd);

private:
    void _ShowResult() override { SetOtomoDetail(); }
    void SetOtomoDetail();

    static inline Ref<Parts::OtomoSub::StrengthenResult> _newData;
};

}  // namespace MrlApp::Scenes::Otomo

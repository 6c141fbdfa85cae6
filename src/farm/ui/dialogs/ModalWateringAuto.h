/*
 * Declares the dialog for watering everything at once and the argument it shares with its caller.
 * The caller's counts and AP go in through Create, CostOf turns them into the price for the
 * current premium state and toggle, and SetResult puts the answer into the same object.
 */
#pragma once

#include "common/Prelude.h"
#include "core/ClickEvents.h"
#include "core/scenes/SceneModal.h"

namespace MrlApp::Types {
struct TextList;
}

namespace MrlApp::Scenes::Farm {

struct ModalWarteringAutoArgment : SceneArgument {
    struct Cost {
        int count = 0;
        // After the discount.
        int ap = 0;
        // Already taken off ap; kept apart only so that it can be shown.
        int discount = 0;
    };

    // Only a premium period brings the harvest and the discount.
    Cost CostOf(bool isPremium, bool isHarvest) const;
    void SetResult(bool isOk, bool isHarvest, int dispAp);

    int WaterNum = 0;
    int WaterAp = 0;
    int HarvestNum = 0;
    int HarvestAp = 0;
    int SortOrder = 0;

    // The answer, with the cost that was shown.
    bool IsOk = false;
    // True only if the harvest was ticked during a premium period.
    bool IsHarvest = false;
    int DispAp = 0;
};

// Asks whether to water everything at once. The caller does the work.
class ModalWateringAuto : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_auto_watering_ui_00.ab";
    static constexpr auto SceneName = "modal_auto_watering_ui_00";
    static constexpr auto CanvasName = "CV_modal_auto_watering_ui_00";

    static Ref<ModalWarteringAutoArgment> Create(int waterNum, int waterAp, int harvestNum, int harvestAp,
                                                 const SceneArgument::Handler& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    std::string _GetText(int id, std::string_view placeholder = {}, int number = 0) const;
    void _SetupContents();
    void _SetupButtons();
    void _OnHarvestChanged(bool isOn);
    void _UpdateContents();
    void _UpdatePremium();
    void _UpdateLimitTime();
    void _UpdateUseAp();
    void _UpdateBottomBtn();
    Routine _OnClose();
    Routine _OnYes();
    Routine _OnPremium();

    Ref<ModalWarteringAutoArgment> _sceneArg;
    // Empty until OnStart has loaded the farm texts; _GetText needs it.
    Ref<TextList> _textList;
    Ref<ClickEvents> _clickEvents = Make<ClickEvents>();
    Ref<Job> _countDown;
    bool _isHarvest = false;
    // As of the last _UpdateContents, not read from the clock at each use.
    bool _isPremium = false;
    // The ap last shown, handed to SetResult by _OnYes.
    int _dispAp = 0;
};

}  // namespace MrlApp::Scenes::Farm
